// The Qt objects behind a Toolkit, for the Qt window's tests: what the
// toolkit-neutral door deliberately does not show.
#pragma once

#include <QAction>
#include <QWidget>

#include "toolkit.hpp"

namespace kestrova::window {

// The top-level window, with its menu bar.
QWidget* qtWindow(const Toolkit& toolkit);
// The widget under the menu bar that Form1's colour and the controls are on.
QWidget* qtClientArea(const Toolkit& toolkit);
// Form1 gives the window; the menu item has no widget (null).
QWidget* qtWidget(const Toolkit& toolkit, ControlId id);
QAction* qtMenuItem(const Toolkit& toolkit);

}  // namespace kestrova::window

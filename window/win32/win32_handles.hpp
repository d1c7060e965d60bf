// The Win32 windows behind a Toolkit, for the Win32 window's tests and its
// message loop: what the toolkit-neutral door deliberately does not show.
#pragma once

#include <windows.h>

#include "toolkit.hpp"

namespace kestrova::window {

HWND win32Window(const Toolkit& toolkit);
// Form1 gives the window itself.
HWND win32Control(const Toolkit& toolkit, ControlId id);
// What WM_COMMAND carries for a control or for the menu item.
int win32CommandId(ControlId id);

// Hands a message of one of the program's forms to the dialog manager:
// Tab, the arrows, Enter as the default button, Esc. False when the message
// is no form's or the dialog manager left it alone.
bool win32DialogMessage(MSG& message);

}  // namespace kestrova::window

// The option buttons' handlers that recolour the window for turf and dirt.
#pragma once

#include "form_design.hpp"
#include "themes.hpp"

namespace kestrova::window {

class Toolkit;

// Sets all thirteen colours every time; the screen is the only record of
// the theme.
void applyTheme(Toolkit& toolkit, const SurfaceTheme& theme);

void Option1_Click(Toolkit& toolkit);  // turf
void Option2_Click(Toolkit& toolkit);  // dirt

}  // namespace kestrova::window

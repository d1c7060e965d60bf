// The colours of the window for turf and for dirt, and the option buttons'
// handlers that apply them.
#pragma once

#include <array>

#include "form_design.hpp"

namespace kestrova::window {

class Toolkit;

inline constexpr SurfaceTheme kTurfTheme{rgb(0, 192, 0), rgb(0, 255, 0)};
inline constexpr SurfaceTheme kDirtTheme{rgb(192, 192, 0), rgb(255, 255, 0)};

// The one list of the themed controls, in the order a theme is applied;
// the form design takes its themed controls from here. The text and combo
// boxes are no targets: they keep the platform's window colour.
inline constexpr std::array<ThemeTarget, 13> kThemeTargets{{
    {ControlId::Form1, ThemeColour::Surface},
    {ControlId::Frame1, ThemeColour::Surface},
    {ControlId::Frame2, ThemeColour::Surface},
    {ControlId::Frame3, ThemeColour::Surface},
    {ControlId::Frame4, ThemeColour::Surface},
    {ControlId::Frame5, ThemeColour::Surface},
    {ControlId::Command1, ThemeColour::Button},
    {ControlId::Option1, ThemeColour::Surface},
    {ControlId::Option2, ThemeColour::Surface},
    {ControlId::Label1, ThemeColour::Surface},
    {ControlId::Label2, ThemeColour::Surface},
    {ControlId::Label3, ThemeColour::Surface},
    {ControlId::Label6, ThemeColour::Surface},
}};

// Sets all thirteen colours every time; the screen is the only record of
// the theme.
void applyTheme(Toolkit& toolkit, const SurfaceTheme& theme);

void Option1_Click(Toolkit& toolkit);  // turf
void Option2_Click(Toolkit& toolkit);  // dirt

}  // namespace kestrova::window

// The colours of the window for turf and for dirt, and the controls that
// take them, in the order a theme is applied. Plain data: the toolkits, the
// page and the tests all read it from here.
#pragma once

#include <array>

#include "form_design.hpp"
#include "kestrova/race_keys.hpp"

namespace kestrova::window {

inline constexpr SurfaceTheme kTurfTheme{rgb(0, 192, 0), rgb(0, 255, 0)};
inline constexpr SurfaceTheme kDirtTheme{rgb(192, 192, 0), rgb(255, 255, 0)};

constexpr const SurfaceTheme& themeFor(Surface surface) noexcept {
    return surface == Surface::Turf ? kTurfTheme : kDirtTheme;
}

// The text and combo boxes are no targets: they keep the platform's window
// colour.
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

}  // namespace kestrova::window

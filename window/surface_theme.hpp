// The colours of the window for turf and for dirt, and the option buttons'
// handlers that apply them.
#pragma once

#include <array>
#include <string_view>

#include "form_design.hpp"

namespace kestrova::window {

class Toolkit;

struct SurfaceTheme {
    Colour surface;  // the window and the themed controls
    Colour button;   // the face of Command1
};

inline constexpr SurfaceTheme kTurfTheme{rgb(0, 192, 0), rgb(0, 255, 0)};
inline constexpr SurfaceTheme kDirtTheme{rgb(192, 192, 0), rgb(255, 255, 0)};

enum class ThemeColour { Surface, Button };

struct ThemeTarget {
    std::string_view control;
    ThemeColour colour;
};

// In the order a theme is applied. The text and combo boxes are no targets:
// they keep the platform's window colour.
inline constexpr std::array<ThemeTarget, 13> kThemeTargets{{
    {"Form1", ThemeColour::Surface},
    {"Frame1", ThemeColour::Surface},
    {"Frame2", ThemeColour::Surface},
    {"Frame3", ThemeColour::Surface},
    {"Frame4", ThemeColour::Surface},
    {"Frame5", ThemeColour::Surface},
    {"Command1", ThemeColour::Button},
    {"Option1", ThemeColour::Surface},
    {"Option2", ThemeColour::Surface},
    {"Label1", ThemeColour::Surface},
    {"Label2", ThemeColour::Surface},
    {"Label3", ThemeColour::Surface},
    {"Label6", ThemeColour::Surface},
}};

// Sets all thirteen colours every time; the screen is the only record of
// the theme.
void applyTheme(Toolkit& toolkit, const SurfaceTheme& theme);

void Option1_Click(Toolkit& toolkit);  // turf
void Option2_Click(Toolkit& toolkit);  // dirt

}  // namespace kestrova::window

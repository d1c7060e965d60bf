/*
 * A click picks one of two constant themes, and its colours reach the controls one by one in the
 * table's order, with no state kept here.
 */
#include "surface_theme.hpp"

#include "toolkit.hpp"

namespace kestrova::window {

void applyTheme(Toolkit& toolkit, const SurfaceTheme& theme) {
    for (const ThemeTarget& target : kThemeTargets)
        toolkit.setBackColour(target.control, theme.colourFor(target.colour));
}

void Option1_Click(Toolkit& toolkit) {
    applyTheme(toolkit, themeFor(Surface::Turf));
}

void Option2_Click(Toolkit& toolkit) {
    applyTheme(toolkit, themeFor(Surface::Dirt));
}

}  // namespace kestrova::window

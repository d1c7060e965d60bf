/*
 * Compares the whole text with the Japanese and English words for turf, then dirt, then with 障, so
 * a blank at either end gives Unknown.
 */
#include "common/ascii_case.hpp"
#include "lib/text/names.hpp"

namespace kestrova::names {

SurfaceName readSurface(std::string_view text) noexcept {
    if (text == surfaceText(Surface::Turf) || tools::equalsIgnoringAsciiCase(text, "turf")) return SurfaceName::Turf;
    if (text == surfaceText(Surface::Dirt) || text == "ダ" || tools::equalsIgnoringAsciiCase(text, "dirt")) {
        return SurfaceName::Dirt;
    }
    if (text == "障") return SurfaceName::Jump;
    return SurfaceName::Unknown;
}

}  // namespace kestrova::names

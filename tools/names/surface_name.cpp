/*
 * Sorts a surface text into turf, dirt, jump or unknown by comparing it whole with the accepted
 * spellings, and maps turf and dirt back to the table's own texts.
 */
#include "common/ascii_case.hpp"
#include "names/names.hpp"

namespace kestrova::names {

SurfaceName readSurface(std::string_view text) noexcept {
    if (text == surfaceText(Surface::Turf) || tools::equalsIgnoringAsciiCase(text, "turf")) return SurfaceName::Turf;
    if (text == surfaceText(Surface::Dirt) || text == "ダ" || tools::equalsIgnoringAsciiCase(text, "dirt")) {
        return SurfaceName::Dirt;
    }
    if (text == "障") return SurfaceName::Jump;
    return SurfaceName::Unknown;
}

std::string_view surfaceTextOf(std::string_view text) noexcept {
    // With no default label, a compiler that warns of unhandled enumerators points here when
    // SurfaceName grows.
    switch (readSurface(text)) {
        case SurfaceName::Turf: return surfaceText(Surface::Turf);
        case SurfaceName::Dirt: return surfaceText(Surface::Dirt);
        case SurfaceName::Jump:
        case SurfaceName::Unknown: break;
    }
    return kUnknown;
}

}  // namespace kestrova::names

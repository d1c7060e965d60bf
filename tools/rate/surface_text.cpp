#include "rate/surface_text.hpp"

namespace kestrova::rate {
namespace {

bool equalsIgnoringAsciiCase(std::string_view text, std::string_view lower) noexcept {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char folded = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (folded != lower[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<Surface> readSurfaceText(std::string_view text) noexcept {
    if (text == surfaceText(Surface::Turf) || equalsIgnoringAsciiCase(text, "turf")) return Surface::Turf;
    if (text == surfaceText(Surface::Dirt) || equalsIgnoringAsciiCase(text, "dirt")) return Surface::Dirt;
    return std::nullopt;
}

}  // namespace kestrova::rate

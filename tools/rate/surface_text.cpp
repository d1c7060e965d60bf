/*
 * Recognises turf and dirt without copying the text: the Japanese names byte for byte, the English
 * ones through a comparison that folds case.
 */
#include "rate/surface_text.hpp"

namespace kestrova::rate {
namespace {

// lower must already be in small letters, since only text is folded; bytes outside A to Z, those
// of UTF-8 kana among them, are compared as they are.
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

// Asked once a record: the length picks the one or two texts worth comparing.
std::optional<Surface> readSurfaceText(std::string_view text) noexcept {
    constexpr std::string_view turf = surfaceText(Surface::Turf);
    constexpr std::string_view dirt = surfaceText(Surface::Dirt);
    // Both sizes are case labels next to 4, and two equal labels would not compile; in UTF-8, 芝 is
    // 3 bytes and ダート 9.
    static_assert(turf.size() != dirt.size() && turf.size() != 4 && dirt.size() != 4);
    switch (text.size()) {
        case turf.size(): return text == turf ? std::optional(Surface::Turf) : std::nullopt;
        case dirt.size(): return text == dirt ? std::optional(Surface::Dirt) : std::nullopt;
        case 4:
            if (equalsIgnoringAsciiCase(text, "turf")) return Surface::Turf;
            if (equalsIgnoringAsciiCase(text, "dirt")) return Surface::Dirt;
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace kestrova::rate

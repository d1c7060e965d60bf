#include "lib/table/encoding/converter.hpp"

namespace kestrova::encoding {
namespace {

bool cp932Lead(unsigned char c) noexcept {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}
bool cp932Trail(unsigned char c) noexcept {
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

// The bytes of the character that starts text, as far as they can be told
// without decoding it. A stray lead byte counts alone, so a comma, quote or
// line end after it is never taken into a character.
std::size_t characterLength(Encoding e, std::string_view text) noexcept {
    std::size_t n = 1;
    if (e == Encoding::Utf8) {
        while (n < text.size() && n < 4 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
    } else if (cp932Lead(static_cast<unsigned char>(text[0])) && text.size() > 1 &&
               cp932Trail(static_cast<unsigned char>(text[1]))) {
        n = 2;
    }
    return n;
}

}  // namespace

// Texts that convert cost one call; only a faulty one is walked a character
// at a time to find the fault, so no platform need say where it is.
std::optional<std::size_t> Converter::convert(std::string_view text, std::string& out) {
    const std::size_t start = out.size();
    if (run(text, out)) return std::nullopt;
    out.resize(start);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t n = characterLength(from_, text.substr(at));
        const bool ok = run(text.substr(at, n), out);
        out.resize(start);
        if (!ok) break;
        at += n;
    }
    return at;
}

std::size_t Converter::convertReplacing(std::string_view text, std::string& out) {
    std::size_t replaced = 0;
    while (!text.empty()) {
        const auto fault = convert(text, out);
        if (!fault) break;
        convert(text.substr(0, *fault), out);  // what comes before the fault converts
        out.push_back('?');
        ++replaced;
        text.remove_prefix(*fault + characterLength(from_, text.substr(*fault)));
    }
    return replaced;
}

}  // namespace kestrova::encoding

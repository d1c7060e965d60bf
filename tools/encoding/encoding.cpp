#include "encoding/encoding.hpp"

#include <array>

namespace kestrova::encoding {
namespace {

bool sameIgnoringAsciiCase(std::string_view a, std::string_view lower) noexcept {
    if (a.size() != lower.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char c = a[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lower[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<Encoding> encodingNamed(std::string_view name) noexcept {
    if (sameIgnoringAsciiCase(name, "utf-8")) return Encoding::Utf8;
    if (sameIgnoringAsciiCase(name, "cp932")) return Encoding::Cp932;
    return std::nullopt;
}

std::string_view encodingName(Encoding e) noexcept {
    return e == Encoding::Utf8 ? "UTF-8" : "CP932";
}

}  // namespace kestrova::encoding

/*
 * Maps the names utf-8 and cp932, in any ASCII case, to Encoding values and back; any other name
 * gives nullopt, not an error.
 */
#include "encoding/encoding.hpp"

#include "common/ascii_case.hpp"

namespace kestrova::encoding {

std::optional<Encoding> encodingNamed(std::string_view name) noexcept {
    if (tools::equalsIgnoringAsciiCase(name, "utf-8")) return Encoding::Utf8;
    if (tools::equalsIgnoringAsciiCase(name, "cp932")) return Encoding::Cp932;
    return std::nullopt;
}

std::string_view encodingName(Encoding e) noexcept {
    return e == Encoding::Utf8 ? "UTF-8" : "CP932";
}

}  // namespace kestrova::encoding

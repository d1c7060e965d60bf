/*
 * Turns the spellings a user may type into an encoding by walking one small table, and an encoding
 * back into one fixed spelling.
 */
#include "lib/table/encoding/encoding.hpp"

#include <array>

#include "common/ascii_case.hpp"

namespace kestrova::encoding {
namespace {

struct EncodingName {
    std::string_view name;  // in lower case
    Encoding encoding;
};

// The names users and other programs give these two encodings.
constexpr std::array<EncodingName, 8> kNames{{
    {"utf-8", Encoding::Utf8},
    {"utf8", Encoding::Utf8},
    {"cp932", Encoding::Cp932},
    {"ms932", Encoding::Cp932},
    {"windows-31j", Encoding::Cp932},
    {"shift_jis", Encoding::Cp932},
    {"shift-jis", Encoding::Cp932},
    {"sjis", Encoding::Cp932},
}};

}  // namespace

std::optional<Encoding> encodingNamed(std::string_view name) noexcept {
    for (const EncodingName& n : kNames) {
        // The whole name must match: "Shift_JIS" finds "shift_jis", but "utf-8" with a trailing
        // space finds nothing.
        if (tools::equalsIgnoringAsciiCase(name, n.name)) return n.encoding;
    }
    return std::nullopt;
}

std::string_view encodingName(Encoding e) noexcept {
    // Every value but Utf8 reads as CP932, so a new encoding needs its own case here.
    return e == Encoding::Utf8 ? "UTF-8" : "CP932";
}

}  // namespace kestrova::encoding

#include <array>

#include "common/ascii_case.hpp"
#include "lib/text/names.hpp"

namespace kestrova::names {
namespace {

struct GoingAlias {
    std::string_view text;
    Going going;
};

// Matched exactly.
constexpr std::array<GoingAlias, 6> kJapaneseGoings{{
    {"良", Going::Good},
    {"稍重", Going::SlightlyHeavy},
    {"重", Going::Heavy},
    {"不良", Going::Bad},
    {"稍", Going::SlightlyHeavy},
    {"不", Going::Bad},
}};

// Matched in any ASCII case; the turf and dirt terms of the JRA side by side.
constexpr std::array<GoingAlias, 7> kEnglishGoings{{
    {"firm", Going::Good},
    {"standard", Going::Good},
    {"good", Going::SlightlyHeavy},
    {"yielding", Going::Heavy},
    {"muddy", Going::Heavy},
    {"soft", Going::Bad},
    {"sloppy", Going::Bad},
}};

}  // namespace

std::optional<Going> readGoing(std::string_view text) noexcept {
    for (const GoingAlias& alias : kJapaneseGoings) {
        if (text == alias.text) return alias.going;
    }
    for (const GoingAlias& alias : kEnglishGoings) {
        if (tools::equalsIgnoringAsciiCase(text, alias.text)) return alias.going;
    }
    return std::nullopt;
}

}  // namespace kestrova::names

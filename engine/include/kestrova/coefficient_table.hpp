// The fixed table of 80 standard-pace lines, one per surface, venue and going.
#pragma once

#include <span>
#include <string_view>

#include "kestrova/race_keys.hpp"
#include "kestrova/strict_fp.hpp"

namespace kestrova {

// One standard-pace line: over d metres the standard pace is a*d + b
// seconds per 1000 m.
struct CoefficientPair {
    double a;
    double b;
    friend constexpr bool operator==(const CoefficientPair&, const CoefficientPair&) = default;
};

struct CoefficientRow {
    std::string_view id;  // e.g. "skyoto_sub"
    Surface surface;
    std::string_view venue;
    std::string_view going;
    CoefficientPair pair;
};

// Used for a venue text that is none of the ten.
inline constexpr CoefficientPair sota_sub{0.0, 0.0};

class CoefficientTable {
public:
    static constexpr std::size_t kRowCount = 80;

    // Row skyoto_sub (京都, turf, 良): the line every index is normalised to.
    static CoefficientPair reference() noexcept;

    // Texts are compared byte for byte, nothing trimmed or folded. An unknown
    // venue gives sota_sub; a known venue with an unknown going gives the
    // reference pair, on either surface.
    static CoefficientPair lookup(Surface siba, std::string_view basyo, std::string_view jyoutai) noexcept;
    // The same line for texts already matched to the table's keys.
    static CoefficientPair lookup(Surface siba, MatchedKeys keys) noexcept;

    // All rows in the table's own order, turf first, beginning with skyoto_sub.
    static std::span<const CoefficientRow, kRowCount> rows() noexcept;
};

}  // namespace kestrova

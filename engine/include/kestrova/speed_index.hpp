// The speed-index calculation: one race entry, exactly as entered, to its
// index and display text, or to the reason it is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kestrova/coefficient_table.hpp"
#include "kestrova/decimal_separator.hpp"
#include "kestrova/display_text.hpp"
#include "kestrova/race_keys.hpp"
#include "kestrova/strict_fp.hpp"

namespace kestrova {

struct RaceEntry {
    std::string basyo;    // venue text
    std::string jyoutai;  // going text
    Surface siba = Surface::Turf;
    std::string kyori;  // distance in metres
    std::string fun;    // minutes
    std::string byo;    // seconds
    std::string ss;     // tenths of a second
};

// The same entry over texts the caller keeps, for callers that already hold
// them in memory (a CSV record, a test table): nothing is copied.
struct RaceEntryView {
    std::string_view basyo;
    std::string_view jyoutai;
    Surface siba = Surface::Turf;
    std::string_view kyori;
    std::string_view fun;
    std::string_view byo;
    std::string_view ss;
};

constexpr RaceEntryView viewOf(const RaceEntry& e) noexcept {
    return {e.basyo, e.jyoutai, e.siba, e.kyori, e.fun, e.byo, e.ss};
}

// The slowest time the window accepts, field by field: each bound is
// inclusive, and every field's lowest value is 0. The tools search and
// check times within the same bounds.
inline constexpr int kMostMinutes = 5;
inline constexpr int kMostSeconds = 59;
inline constexpr int kMostTenths = 9;

// In the order the entry is tested.
enum class CalcFailure {
    VenueMissing,
    GoingMissing,
    DistanceMissing,
    TimeOutOfRange,
    TimeNotNumber,    // a non-empty time text that is no number
    DistanceInvalid,  // no number, zero, or so small the index is not finite
};

std::string_view calcFailureName(CalcFailure f) noexcept;

class SpeedIndexResult {
public:
    SpeedIndexResult(CalcFailure failure) noexcept : failure_(failure) {}
    // The index with its display text, written with separator.
    SpeedIndexResult(double sisuu, DecimalSeparator separator) noexcept
        : sisuu_(sisuu), text_(displayTextOf(sisuu, separator)) {}
    // The index with a display text the caller made by displayTextOf(sisuu)
    // with the separator of the index's entry (kept from an earlier index).
    SpeedIndexResult(double sisuu, const DisplayText& text) noexcept : sisuu_(sisuu), text_(text) {}
    // The index alone, its display text left empty: for a caller that only
    // sums or ranks indices, which need not pay for the digits.
    static SpeedIndexResult withoutText(double sisuu) noexcept { return SpeedIndexResult(sisuu); }

    bool hasIndex() const noexcept { return !failure_; }
    std::optional<CalcFailure> failure() const noexcept { return failure_; }
    double sisuu() const noexcept { return sisuu_; }                        // 0 when refused
    std::string_view displayText() const noexcept { return text_.view(); }  // empty when refused

private:
    explicit SpeedIndexResult(double sisuu) noexcept : sisuu_(sisuu) {}

    std::optional<CalcFailure> failure_;
    double sisuu_ = 0.0;
    DisplayText text_;
};

// Pure: the same entry and separator always give the same result.
SpeedIndexResult calculateSpeedIndex(const RaceEntryView& entry, DecimalSeparator separator = {});

// The same index or refusal, without the display text (empty).
SpeedIndexResult calculateSpeedIndexValue(const RaceEntryView& entry, DecimalSeparator separator = {});

// The same result for an entry whose venue and going texts the caller has
// already matched (keys agree with entry.basyo and entry.jyoutai): a caller
// rating many records compares each text once, not again here.
SpeedIndexResult calculateSpeedIndexMatched(const RaceEntryView& entry, MatchedKeys keys,
                                            DecimalSeparator separator = {});
SpeedIndexResult calculateSpeedIndexValueMatched(const RaceEntryView& entry, MatchedKeys keys,
                                                 DecimalSeparator separator = {});

// The same steps with line in place of the table's row for the entry (a
// line fitted from the user's own results); the reference pair, and so the
// scale, stay the table's.
SpeedIndexResult calculateSpeedIndexOnLine(const RaceEntryView& entry, CoefficientPair line,
                                           DecimalSeparator separator = {});
SpeedIndexResult calculateSpeedIndexValueOnLine(const RaceEntryView& entry, CoefficientPair line,
                                                DecimalSeparator separator = {});

inline SpeedIndexResult calculateSpeedIndex(const RaceEntry& entry, DecimalSeparator separator = {}) {
    return calculateSpeedIndex(viewOf(entry), separator);
}

}  // namespace kestrova

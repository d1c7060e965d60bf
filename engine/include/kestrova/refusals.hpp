// The names a refused record is given wherever a rating leaves the program:
// the engine's own failures, then the refusals of the tools that read
// records (which the engine never sees), in the order a record is tested.
// One table, so that outputs, help texts, the page and tests read the same
// words.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "kestrova/speed_index.hpp"

namespace kestrova {

enum class Refusal {
    NotRun,  // the finishing position says the horse did not run
    BadSurface,
    VenueMissing,
    GoingMissing,
    DistanceMissing,
    TimeMissing,  // no time at all; the window reads that as 0:00.0
    TimeOutOfRange,
    TimeNotNumber,
    DistanceInvalid,
    VenueUnknown,
    GoingUnknown,
    NoLine,  // a venue of the user's lines, without a line for this surface and going
    WrongFieldCount,
    MalformedRecord,
};

// Marks a text for the tools' message catalogue, which translates it where
// it is shown; the engine itself has no messages.
constexpr std::string_view marked(std::string_view text) noexcept {
    return text;
}

struct RefusalText {
    Refusal refusal;
    std::string_view name;      // as the refusal column writes it
    std::string_view japanese;  // the same column under --japanese
    std::string_view meaning;   // one line for a help text, in English (a whole literal)
};

inline constexpr std::array<RefusalText, 14> kRefusalTexts{{
    {Refusal::NotRun, "not-run", "出走取消等", marked("scratched, excluded or did not finish (取消, 除外, 中止)")},
    {Refusal::BadSurface, "bad-surface", "芝ダート不明", marked("no turf or dirt (also 障, jump races)")},
    {Refusal::VenueMissing, "venue-missing", "開催地なし", marked("no venue")},
    {Refusal::GoingMissing, "going-missing", "馬場状態なし", marked("no going")},
    {Refusal::DistanceMissing, "distance-missing", "距離なし", marked("no distance")},
    {Refusal::TimeMissing, "time-missing", "タイムなし", marked("no time")},
    {Refusal::TimeOutOfRange, "time-out-of-range", "タイム範囲外",
     marked("minutes outside 0-5, seconds outside 0-59 or tenths outside 0-9")},
    {Refusal::TimeNotNumber, "time-not-number", "タイム不正", marked("a time in no form the tool reads")},
    {Refusal::DistanceInvalid, "distance-invalid", "距離不正", marked("a distance that is no number, or 0")},
    {Refusal::VenueUnknown, "venue-unknown", "開催地不明", marked("a venue the table does not know")},
    {Refusal::GoingUnknown, "going-unknown", "馬場状態不明", marked("a going the table does not know")},
    {Refusal::NoLine, "no-line", "基準線なし",
     marked("a venue of the --lines file without a line for this surface and going")},
    {Refusal::WrongFieldCount, "wrong-field-count", "列数違い", marked("more fields than the header")},
    {Refusal::MalformedRecord, "malformed-record", "行の形式誤り",
     marked("broken quoting, bytes not in the input's encoding, or too long")},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kRefusalTexts.size(); ++i) {
            if (kRefusalTexts[i].refusal != static_cast<Refusal>(i)) return false;
        }
        return true;
    }(),
    "the table is indexed by Refusal");

constexpr const RefusalText& refusalText(Refusal r) noexcept {
    return kRefusalTexts[static_cast<std::size_t>(r)];
}

constexpr std::string_view refusalName(Refusal r) noexcept {
    return refusalText(r).name;
}

constexpr Refusal refusalOf(CalcFailure f) noexcept {
    switch (f) {
        case CalcFailure::VenueMissing: return Refusal::VenueMissing;
        case CalcFailure::GoingMissing: return Refusal::GoingMissing;
        case CalcFailure::DistanceMissing: return Refusal::DistanceMissing;
        case CalcFailure::TimeOutOfRange: return Refusal::TimeOutOfRange;
        case CalcFailure::TimeNotNumber: return Refusal::TimeNotNumber;
        case CalcFailure::DistanceInvalid: return Refusal::DistanceInvalid;
    }
    return Refusal::MalformedRecord;
}

// The engine's refusals as written in the output, e.g. "venue-missing".
constexpr std::string_view refusalName(CalcFailure f) noexcept {
    return refusalName(refusalOf(f));
}

}  // namespace kestrova

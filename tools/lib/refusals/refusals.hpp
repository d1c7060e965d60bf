// The one table of refusals: the names a refused record or run is given
// wherever it leaves a program. The engine's failures are mapped in, the
// refusals of the tools that read records and of the form added.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "i18n/translate.hpp"
#include "kestrova/refusals.hpp"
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
    NoLine,  // a venue of the user's lines (--lines), without a line for this surface and going
    WrongFieldCount,
    MalformedRecord,
    HorseMissing,
    DateMissing,
    DateAmbiguous,
    DateInvalid,
    AdjustedMissing,
    ConflictingRun,  // records of one run with different times
};

// When a refusal is met: a record whose fields cannot be trusted is refused
// before anything is read from it; the form then gives each run a horse and
// a date (and under --adjusted an adjusted index); the rating tests the rest.
// A run read in more than one record is judged across them, by the form and
// by kestrova-rate --variant alike.
enum class RefusalStage { Record, FormRun, Rating, Run };

struct RefusalText {
    Refusal refusal;
    RefusalStage stage;
    std::string_view name;      // as the refusal column writes it
    std::string_view japanese;  // the same under --japanese
    std::string_view meaning;   // one line for a help text, in English (a whole literal)
};

inline constexpr std::array<RefusalText, 20> kRefusalTexts{{
    {Refusal::NotRun, RefusalStage::Rating, "not-run", "出走取消等",
     i18n::marked("scratched, excluded or did not finish (取消, 除外, 中止)")},
    {Refusal::BadSurface, RefusalStage::Rating, "bad-surface", "芝ダート不明",
     i18n::marked("no turf or dirt (also 障, jump races)")},
    {Refusal::VenueMissing, RefusalStage::Rating, refusalName(CalcFailure::VenueMissing), "開催地なし",
     i18n::marked("no venue")},
    {Refusal::GoingMissing, RefusalStage::Rating, refusalName(CalcFailure::GoingMissing), "馬場状態なし",
     i18n::marked("no going")},
    {Refusal::DistanceMissing, RefusalStage::Rating, refusalName(CalcFailure::DistanceMissing), "距離なし",
     i18n::marked("no distance")},
    {Refusal::TimeMissing, RefusalStage::Rating, "time-missing", "タイムなし", i18n::marked("no time")},
    {Refusal::TimeOutOfRange, RefusalStage::Rating, refusalName(CalcFailure::TimeOutOfRange), "タイム範囲外",
     i18n::marked("minutes outside 0-5, seconds outside 0-59 or tenths outside 0-9")},
    {Refusal::TimeNotNumber, RefusalStage::Rating, refusalName(CalcFailure::TimeNotNumber), "タイム不正",
     i18n::marked("a time in no form the tool reads")},
    {Refusal::DistanceInvalid, RefusalStage::Rating, refusalName(CalcFailure::DistanceInvalid), "距離不正",
     i18n::marked("a distance that is no number, or 0")},
    {Refusal::VenueUnknown, RefusalStage::Rating, "venue-unknown", "開催地不明",
     i18n::marked("a venue the table does not know")},
    {Refusal::GoingUnknown, RefusalStage::Rating, "going-unknown", "馬場状態不明",
     i18n::marked("a going the table does not know")},
    {Refusal::NoLine, RefusalStage::Rating, "no-line", "基準線なし",
     i18n::marked("a venue of the --lines file without a line for this surface and going")},
    {Refusal::WrongFieldCount, RefusalStage::Record, "wrong-field-count", "列数違い",
     i18n::marked("more fields than the header")},
    {Refusal::MalformedRecord, RefusalStage::Record, "malformed-record", "行の形式誤り",
     i18n::marked("broken quoting, bytes not in the input's encoding, or too long")},
    {Refusal::HorseMissing, RefusalStage::FormRun, "horse-missing", "馬名なし",
     i18n::marked("no horse name or identifier")},
    {Refusal::DateMissing, RefusalStage::FormRun, "date-missing", "日付なし", i18n::marked("no date")},
    {Refusal::DateAmbiguous, RefusalStage::FormRun, "date-ambiguous", "日付あいまい",
     i18n::marked("a two-digit year (24/10/28), or the year not first")},
    {Refusal::DateInvalid, RefusalStage::FormRun, "date-invalid", "日付不正",
     i18n::marked("a date in no form the tool reads, or no such day")},
    {Refusal::AdjustedMissing, RefusalStage::FormRun, "adjusted-missing", "補正指数なし",
     i18n::marked("--adjusted: no track variant for the run's day, or no weight for --weight-base")},
    {Refusal::ConflictingRun, RefusalStage::Run, "conflicting-run", "同一走の矛盾",
     i18n::marked("records of one run (horse, date, venue, race) with different times: all refused")},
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

constexpr RefusalStage stageOf(Refusal r) noexcept {
    return refusalText(r).stage;
}

// Whether kestrova-rate can give it: every refusal but the form's own
// (a conflicting run under --variant).
constexpr bool ratingGives(Refusal r) noexcept {
    return stageOf(r) != RefusalStage::FormRun;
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

// The refusals in the order a run is tested: by stage, and within a stage
// in the order of the table.
inline constexpr std::array<Refusal, kRefusalTexts.size()> kTestedOrder = [] {
    std::array<Refusal, kRefusalTexts.size()> order{};
    std::size_t n = 0;
    for (const RefusalStage stage :
         {RefusalStage::Record, RefusalStage::FormRun, RefusalStage::Run, RefusalStage::Rating}) {
        for (const RefusalText& t : kRefusalTexts) {
            if (t.stage == stage) order[n++] = t.refusal;
        }
    }
    return order;
}();

}  // namespace kestrova

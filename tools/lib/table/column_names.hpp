// Every quantity a table of races may give, and the names a header cell
// gives it by: the one vocabulary of column names of every tool. What each
// tool needs of a header (the rating, the variant, the form, a race card, a
// variant file) is its own; which quantity a cell names is decided here.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "kestrova/captions.hpp"

namespace kestrova::table {

enum class Quantity {
    // Rated by (rating/columns.hpp keeps this order).
    Venue,
    Going,
    Surface,
    Distance,
    Minutes,
    Seconds,
    Tenths,
    Course,
    Time,
    Finish,
    // Written by kestrova-rate and read back.
    Index,
    Refusal,
    // Whose run it is and when (kestrova-form, race cards).
    Horse,
    HorseId,
    Date,
    Year,
    Month,
    Day,
    // Which race, of what class, and its day's variant.
    Race,
    RaceId,
    Class,
    RaceName,
    Weight,
    Variant,
    Adjusted,
    // A fitted line of a lines file (kestrova-lines, --lines).
    LineA,
    LineB,
    LineRaces,
    LineDistances,
    LineResidualSd,
    LineStatus,
    // Where a runner stands on a race card (kestrova-form --format target):
    // the meeting (回), its day (日目; a bare 日 is Day) and the 馬番.
    Meeting,
    MeetingDay,
    Number,
};

inline constexpr std::size_t kQuantityCount = 34;

// English names match in any ASCII case, with '-' and '_' alike (horse-id,
// horse_id, HORSE_ID); Japanese ones exactly. Cells are matched with the
// blanks around them dropped and half-width kana in full width. The first
// English name is the quantity's name in options (--column venue=場所) and
// messages, the first Japanese one the window's caption where it has one.
struct QuantityName {
    std::array<std::string_view, 2> english;   // unused ones empty
    std::array<std::string_view, 5> japanese;  // unused ones empty
};

inline constexpr std::array<QuantityName, kQuantityCount> kQuantityNames{{
    {{"venue"}, {captions::kVenue, "場所", "場名", "開催", "競馬場"}},
    {{"going"}, {captions::kGoing, "馬場"}},
    {{"surface"}, {captions::kSurface, "芝ダ", "芝・ダ"}},
    {{"distance"}, {captions::kDistance}},
    {{"minutes"}, {captions::kMinutes}},
    {{"seconds"}, {captions::kSeconds}},
    {{"tenths"}, {captions::kTenths}},
    {{"course"}, {"コース"}},
    {{"time"}, {captions::kTime, "走破タイム", "走破時計"}},
    {{"finish", "position"}, {"着順", "着"}},
    {{"index"}, {}},
    {{"refusal"}, {}},
    {{"horse"}, {"馬名"}},
    {{"horse-id"}, {"血統登録番号"}},
    {{"date"}, {"日付", "年月日", "開催日"}},
    {{"year"}, {"年"}},
    {{"month"}, {"月"}},
    {{"day"}, {"日"}},
    {{"race", "r"}, {"レース", "レース番号"}},
    {{"race-id"}, {"レースID"}},
    {{"class"}, {"クラス"}},
    {{"race-name"}, {"レース名"}},
    {{"weight"}, {"斤量"}},
    {{"variant"}, {"馬場差"}},
    {{"adjusted"}, {}},
    {{"a"}, {"係数a", "係数ａ"}},
    {{"b"}, {"係数b", "係数ｂ"}},
    {{"races"}, {"レース数"}},
    {{"distances"}, {"距離数"}},
    {{"residual-sd"}, {"残差標準偏差"}},
    {{"status"}, {"状態"}},
    {{"meeting", "kai"}, {"回", "開催回"}},
    {{"nichi"}, {"日目", "開催日目"}},
    {{"number", "umaban"}, {"馬番"}},
}};

constexpr const QuantityName& namesOf(Quantity q) noexcept {
    return kQuantityNames[static_cast<std::size_t>(q)];
}

// The quantity's name in options and messages: venue, horse-id, ...
constexpr std::string_view quantityName(Quantity q) noexcept {
    return namesOf(q).english[0];
}

// The quantity a header cell names, the cell read as column names are
// (blanks dropped, kana in full width).
std::optional<Quantity> quantityNamed(std::string_view cell) noexcept;

// The quantity whose option name this is (venue, horse-id or horse_id, ...).
std::optional<Quantity> quantityOfName(std::string_view name) noexcept;

// "venue" ("開催地"), or "adjusted" for a quantity without a Japanese name:
// a column as messages name it.
std::string quotedName(Quantity q);

}  // namespace kestrova::table

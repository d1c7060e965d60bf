// A JRA race as a race-database program keys it: the day, the venue's code,
// the meeting (回), the day of the meeting (日) and the race number, written
// in one of the three forms that program's external-index import is set to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kestrova/race_keys.hpp"

namespace kestrova::form {

// The forms of the import setting: 新仕様, 旧仕様 and the date form.
enum class RaceIdForm { New, Old, Date };

struct RacePlace {
    unsigned date = 0;  // yyyymmdd; only the year (yyyy0000) where only the year is known
    Venue venue = Venue::Tokyo;
    unsigned meeting = 0;  // 回
    unsigned day = 0;      // 日
    unsigned race = 0;     // R
};

// The JRA's two-digit venue codes: 01 札幌 to 10 小倉.
unsigned venueCode(Venue v) noexcept;
std::optional<Venue> venueOfCode(unsigned code) noexcept;

// The most a counter may be in the form: 回 and 日 are one hexadecimal digit
// each in the old form, two decimal digits in the new one.
unsigned mostMeeting(RaceIdForm form) noexcept;

// value's last width decimal digits, with leading zeros.
void appendDigits(std::string& out, unsigned value, std::size_t width);

// New: yyyymmdd 場2 回2 日2 R2 (16 digits); old: 場2 yy 回 日 R2, 回 and 日
// in hexadecimal (8); date: yyyymmdd 場2 R2 (12). The counters the form
// holds must fit it (mostMeeting()).
std::string raceIdText(const RacePlace& place, RaceIdForm form);

// A race id as results sites give it, 12 digits yyyy 場2 回2 日2 R2
// (202405050411: 東京, 5回 4日, 11R, in 2024), or as the new form writes it
// (16 digits): the place it names, the date's month and day 0 in the first.
// Nothing for any other text or a venue code that is none of the ten.
std::optional<RacePlace> readRaceId(std::string_view digits) noexcept;

}  // namespace kestrova::form

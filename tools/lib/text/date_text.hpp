// A date as result tables write it, read to one number that sorts as the
// dates do.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace kestrova::text {

// yyyymmdd: 2024-10-28 is 20241028, so dates compare as numbers.
struct RunDate {
    std::uint32_t value = 0;
    friend auto operator<=>(const RunDate&, const RunDate&) = default;
};

// Why a date text gives no date.
enum class DateFault {
    Missing,    // empty, or blanks only
    Ambiguous,  // a two-digit year (24/10/28), or the year not first
    Invalid,    // no date of any form this reads, or no such day
};

using DateReading = std::variant<RunDate, DateFault>;

// 2024/10/28, 2024-10-28, 20241028 and 2024年10月28日, with one or two digits
// of month and day where marks part them, full-width digits and marks read
// as ASCII ones, blanks around ignored, and a time of day after a blank
// (Excel writes "2024/10/28 0:00") dropped.
DateReading readDate(std::string_view text);

// The three texts of 年, 月 and 日 columns; each may end in its own mark. A
// two-digit year there is of this century (25 is 2025).
DateReading readDate(std::string_view year, std::string_view month, std::string_view day);

// 2024-10-28.
std::string dateText(RunDate d);

}  // namespace kestrova::text

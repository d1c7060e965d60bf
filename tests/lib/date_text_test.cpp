// Dates as result tables write them, and the ones refused.
#include "lib/text/date_text.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "case_name.hpp"

namespace {

using namespace kestrova::text;

// Checks the reading of dates into a RunDate, a single number in the form 20241028, or into a
// DateFault that says why there is none. readDate takes either one text or separate year, month
// and day columns, and each form has its own table and suite; dateText goes the other way. The two
// forms differ on short years: one text with a two-digit year is Ambiguous, while a column known
// to hold the year takes 24 as 2024.
struct DateCase {
    std::string name;
    std::string_view text;
    // Holds a date or a fault, so one comparison covers both outcomes and a row also fails when
    // the date is refused for the wrong reason.
    DateReading expected;
    friend void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }
};

// Ambiguous is for texts whose parts could be taken in more than one order, such as "24/10/28" or
// "10/28/2024"; Invalid is for those that give no date at all. The leap rows cover the whole
// Gregorian rule: 2024 divides by 4 and 2000 by 400, so both have a 29 February, but 1900 and 2100
// divide by 100 and not by 400.
const DateCase kDates[] = {
    {"slashes", "2024/10/28", RunDate{20241028}},
    {"hyphens", "2024-10-28", RunDate{20241028}},
    {"eight_digits", "20241028", RunDate{20241028}},
    {"japanese_marks", "2024年10月28日", RunDate{20241028}},
    {"one_digit_month_and_day", "2024/1/5", RunDate{20240105}},
    {"japanese_marks_one_digit", "2024年1月5日", RunDate{20240105}},
    {"full_width_digits_and_marks", "２０２４／１０／２８", RunDate{20241028}},
    {"minus_signs_as_marks", "2024\u221210\u221228", RunDate{20241028}},
    {"blanks_around", " 2024-10-28\u3000", RunDate{20241028}},
    {"a_spreadsheet_date_cell_with_its_time", "2024/10/28 0:00", RunDate{20241028}},
    {"a_time_with_seconds", "2024-10-28 12:30:00", RunDate{20241028}},
    {"leap_day", "2024/2/29", RunDate{20240229}},
    {"leap_day_of_a_year_of_four_hundred", "2000/2/29", RunDate{20000229}},
    {"two_digit_year_is_ambiguous", "24/10/28", DateFault::Ambiguous},
    {"two_digit_year_with_hyphens_is_ambiguous", "24-10-28", DateFault::Ambiguous},
    {"two_digit_year_in_japanese_is_ambiguous", "24年10月28日", DateFault::Ambiguous},
    {"six_digits_are_ambiguous", "241028", DateFault::Ambiguous},
    {"year_last_is_ambiguous", "10/28/2024", DateFault::Ambiguous},
    {"year_last_after_one_digit_parts_is_ambiguous", "1/2/2024", DateFault::Ambiguous},
    {"empty_is_missing", "", DateFault::Missing},
    {"blanks_are_missing", " \u3000", DateFault::Missing},
    {"no_leap_day_in_2023", "2023/2/29", DateFault::Invalid},
    {"no_leap_day_in_a_century_year_2100", "2100/2/29", DateFault::Invalid},
    {"no_leap_day_in_a_century_year_1900", "1900/2/29", DateFault::Invalid},
    {"month_13", "2024/13/01", DateFault::Invalid},
    {"day_0", "2024-10-00", DateFault::Invalid},
    {"day_31_of_a_30_day_month", "2024/11/31", DateFault::Invalid},
    {"mixed_marks", "2024/10-28", DateFault::Invalid},
    {"seven_digits", "2024102", DateFault::Invalid},
    {"words", "yesterday", DateFault::Invalid},
    {"trailing_text", "2024/10/28x", DateFault::Invalid},
};

class Dates : public ::testing::TestWithParam<DateCase> {};

TEST_P(Dates, read_as_written_or_refused_for_their_fault) {
    EXPECT_EQ(readDate(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Form, Dates, ::testing::ValuesIn(kDates), kestrova::testing_support::CaseName{});

struct PartsCase {
    std::string name;
    std::string_view year, month, day;
    DateReading expected;
    friend void PrintTo(const PartsCase& c, std::ostream* os) { *os << c.name; }
};

// A two-digit year gets 2000 added, so "25年" becomes 2025. The number of digits counts, not the
// value: "025" is refused. A mark must suit its column, so "10日" as a month is Invalid. Three
// empty columns are a missing date, but one empty column among filled ones is an error.
const PartsCase kParts[] = {
    {"plain_numbers", "2024", "10", "28", RunDate{20241028}},
    {"with_their_marks", "2024年", "1月", "5日", RunDate{20240105}},
    {"full_width", "２０２４", "１０", "２８", RunDate{20241028}},
    {"all_empty_is_missing", "", "", "", DateFault::Missing},
    {"one_empty_is_invalid", "2024", "", "28", DateFault::Invalid},
    {"two_digit_year_is_of_this_century", "24", "10", "28", RunDate{20241028}},
    {"two_digit_year_with_its_mark", "25年", "1月", "5日", RunDate{20250105}},
    {"full_width_two_digit_year", "２５", "１２", "３１", RunDate{20251231}},
    {"one_digit_year_is_invalid", "5", "1", "5", DateFault::Invalid},
    {"three_digit_year_is_invalid", "025", "1", "5", DateFault::Invalid},
    {"the_wrong_mark_is_invalid", "2024", "10日", "28", DateFault::Invalid},
    {"no_such_day", "2023", "2", "29", DateFault::Invalid},
};

class DateColumns : public ::testing::TestWithParam<PartsCase> {};

TEST_P(DateColumns, read_as_one_date) {
    const PartsCase& c = GetParam();
    EXPECT_EQ(readDate(c.year, c.month, c.day), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Form, DateColumns, ::testing::ValuesIn(kParts), kestrova::testing_support::CaseName{});

// Without the padding 20240105 would come out as 2024-1-5, and the texts would no longer sort in
// date order.
TEST(DateText, is_written_with_hyphens_and_leading_zeros) {
    EXPECT_EQ(dateText(RunDate{20240105}), "2024-01-05");
}

}  // namespace

/*
 * Checks how columns are found in a header and how the rows of a variant file become days, each
 * with the exact wording of its complaints. Header tests call locateVariantColumns directly, while
 * row tests first give a VariantFileReader its header and then one row. The tables of cases hold
 * one fault at most per row, so that a single message can be compared whole. No state passes
 * between cases, as each builds its own reader or check.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "case_name.hpp"
#include "lib/variant/columns.hpp"
#include "lib/variant/variant_file.hpp"

namespace kestrova::variant {
namespace {

using kestrova::testing_support::CaseName;

// Positions count from zero in the header as given. The trailing blank after the date's name and
// the capitals of VARIANT do not hinder the match, and a column that is absent but not needed
// gives nullopt without a problem.
TEST(VariantColumns, are_found_by_any_of_their_names_with_blanks_around) {
    const std::vector<std::string_view> header{"日付 ", "開催", "R", "レース名", "斤量", "VARIANT"};
    const VariantHeaderCheck check = locateVariantColumns(header, true);
    EXPECT_TRUE(check.problems.empty());
    EXPECT_EQ(check.positions.find(VariantColumn::Date), 0u);
    EXPECT_EQ(check.positions.find(VariantColumn::RaceNumber), 2u);
    EXPECT_EQ(check.positions.find(VariantColumn::RaceName), 3u);
    EXPECT_EQ(check.positions.find(VariantColumn::Weight), 4u);
    EXPECT_EQ(check.positions.find(VariantColumn::Variant), 5u);
    EXPECT_EQ(check.positions.find(VariantColumn::Class), std::nullopt);
}

TEST(VariantColumns, a_race_id_stands_for_the_race_number) {
    const std::vector<std::string_view> header{"date", "venue", "race-id"};
    EXPECT_TRUE(locateVariantColumns(header, false).problems.empty());
}

// The name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores.
struct HeaderProblem {
    const char* name;
    std::vector<std::string_view> header;
    bool needWeight;
    std::string problem;
};

class VariantHeaderProblems : public ::testing::TestWithParam<HeaderProblem> {};

// The count is asserted before problems[0] is read, so an empty list ends the test instead of
// being indexed.
TEST_P(VariantHeaderProblems, say_which_column_is_amiss) {
    const VariantHeaderCheck check = locateVariantColumns(GetParam().header, GetParam().needWeight);
    ASSERT_EQ(check.problems.size(), 1u);
    EXPECT_EQ(check.problems[0], GetParam().problem);
}

// Each header is otherwise sufficient, or a second problem would break the count. The last two
// rows have no venue and still give one problem, so this check does not ask for it. A doubled
// column is reported with both spellings in header order.
INSTANTIATE_TEST_SUITE_P(
    Headers, VariantHeaderProblems,
    ::testing::Values(
        HeaderProblem{"no_date", {"venue", "R"}, false, "header lacks the column \"date\", which --variant needs"},
        HeaderProblem{"no_race",
                      {"date", "venue"},
                      false,
                      "header lacks the column \"race\" (or \"race-id\"), which --variant needs to tell races apart"},
        HeaderProblem{"no_weight_for_the_weight_rule",
                      {"date", "R"},
                      true,
                      "header lacks the column \"weight\", which --weight-base needs"},
        HeaderProblem{
            "date_twice", {"日付", "R", "年月日"}, false, "header names one column twice: \"日付\" and \"年月日\""}),
    CaseName{});

// When day is false, surface and tenths are fillers that are never compared.
struct FileRow {
    const char* name;
    std::vector<std::string_view> fields;
    bool day;
    Surface surface;
    long long tenths;
    std::string problem;
};

class VariantFileRows : public ::testing::TestWithParam<FileRow> {};

TEST_P(VariantFileRows, give_a_day_or_say_why_not) {
    VariantFileReader reader;
    const std::vector<std::string_view> header{"date", "venue", "surface", "variant"};
    ASSERT_TRUE(reader.readHeader(header, header).isHeader());
    const VariantFileReader::Row row = reader.readRow(GetParam().fields);
    EXPECT_EQ(row.problem, GetParam().problem);
    ASSERT_EQ(row.day.has_value(), GetParam().day);
    if (!row.day) return;
    // Date and venue are expected back as written: "20241027" gains no slashes and "4東京8" is not
    // cut down to the venue's name.
    EXPECT_EQ(row.day->date, GetParam().fields[0]);
    EXPECT_EQ(row.day->venue, GetParam().fields[1]);
    EXPECT_EQ(row.day->surface, GetParam().surface);
    EXPECT_EQ(row.day->tenths, GetParam().tenths);
}

// Variants are kept as whole tenths: "-1.5" gives -15, "2" gives 20, and the full-width 1.25,
// which is 12.5 tenths, rounds to 13. The blank row gives neither a day nor a problem, unlike a
// row that lacks only its date.
INSTANTIATE_TEST_SUITE_P(
    Rows, VariantFileRows,
    ::testing::Values(
        FileRow{"plain", {"2024/10/27", "東京", "芝", "-1.5"}, true, Surface::Turf, -15, ""},
        FileRow{
            "short_surface_full_width_number", {"20241027", "4東京8", "ダ", "＋１．２５"}, true, Surface::Dirt, 13, ""},
        FileRow{"english", {"2024-10-27", "Kyoto", "turf", "2"}, true, Surface::Turf, 20, ""},
        FileRow{"blank", {"", " ", "", ""}, false, Surface::Turf, 0, ""},
        FileRow{
            "no_number", {"2024/10/27", "東京", "芝", "fast"}, false, Surface::Turf, 0, "a variant that is no number"},
        FileRow{"jump", {"2024/10/27", "東京", "障", "1.0"}, false, Surface::Turf, 0, "jump races have no variant"},
        FileRow{"no_surface",
                {"2024/10/27", "東京", "砂", "1.0"},
                false,
                Surface::Turf,
                0,
                "a surface that is neither turf nor dirt"},
        FileRow{"no_date", {"", "東京", "芝", "1.0"}, false, Surface::Turf, 0, "no date"},
        FileRow{"short", {"2024/10/27", "東京"}, false, Surface::Turf, 0, "fewer fields than the header has"}),
    CaseName{});

// The Japanese names for date and venue are accepted, which leaves the surface as the one column
// reported in missing.
TEST(VariantFileHeader, names_the_columns_it_lacks) {
    VariantFileReader reader;
    const std::vector<std::string_view> header{"日付", "場所", "variant"};
    const std::vector<std::string> problems = reader.readHeader(header, header).missing;
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "header lacks the column \"surface\"");
}

}  // namespace
}  // namespace kestrova::variant

// The one vocabulary of column names, and the readers that find their
// columns by it: a cell names one quantity for every tool.
#include "lib/table/column_names.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "form/horse_columns.hpp"
#include "lib/rating/columns.hpp"
#include "lib/variant/columns.hpp"

namespace kestrova::table {
namespace {

// Checks the column vocabulary at two levels. Single cells go through quantityNamed, which must
// give the expected quantity or none at all. Whole headers then go to the readers built for
// variants, for horses and for ratings, which must find their columns without reporting a problem.
// A name added to the vocabulary or moved within it can therefore change what several tools
// accept.
struct NameCase {
    std::string name;
    std::string cell;
    std::optional<Quantity> quantity;
};

class QuantityNamed : public ::testing::TestWithParam<NameCase> {};

// Optionals are compared, so a case with nullopt passes only if the cell names no quantity.
TEST_P(QuantityNamed, names_the_quantity_of_the_cell) {
    EXPECT_EQ(quantityNamed(GetParam().cell), GetParam().quantity);
}

// Several cases differ by one character and must stay apart: 開催地 is the venue but 開催日 the date,
// and 日 is the day but 日目 the day of the meeting. Case is ignored in English names, and a dash and
// an underscore count as the same, but a full stop does not.
INSTANTIATE_TEST_SUITE_P(Cells, QuantityNamed,
                         ::testing::Values(NameCase{"english_in_any_case", "VENUE", Quantity::Venue},
                                           NameCase{"the_window_caption", "開催地", Quantity::Venue},
                                           NameCase{"snake_case_horse_id", "horse_id", Quantity::HorseId},
                                           NameCase{"kebab_case_horse_id", "Horse-ID", Quantity::HorseId},
                                           NameCase{"snake_case_race_name", "race_name", Quantity::RaceName},
                                           NameCase{"snake_case_race_id", "RACE_ID", Quantity::RaceId},
                                           NameCase{"kaisaibi_is_the_date", "開催日", Quantity::Date},
                                           NameCase{"nengappi_is_the_date", "年月日", Quantity::Date},
                                           NameCase{"year_alone", "年", Quantity::Year},
                                           NameCase{"a_short_race_number", "R", Quantity::Race},
                                           NameCase{"the_finish", "着順", Quantity::Finish},
                                           NameCase{"kai_is_the_meeting", "回", Quantity::Meeting},
                                           NameCase{"nichime_is_the_day_of_the_meeting", "日目", Quantity::MeetingDay},
                                           NameCase{"a_bare_nichi_is_the_day", "日", Quantity::Day},
                                           NameCase{"umaban_in_english", "Umaban", Quantity::Number},
                                           NameCase{"japanese_exactly_only", "ばば", std::nullopt},
                                           NameCase{"no_other_mark_stands_for_a_dash", "horse.id", std::nullopt}),
                         testing_support::CaseName{});

// A header of an English export, as each reader finds its columns in it.
TEST(EveryReader, finds_the_columns_of_a_snake_case_export) {
    // The order matters: positions count from 0, so race_name is at 3 and horse_id at 4 in the
    // checks below.
    const std::vector<std::string_view> header{"date",  "venue",  "race",  "race_name", "horse_id",
                                               "horse", "course", "going", "time"};
    const variant::VariantHeaderCheck variant = variant::locateVariantColumns(header, false);
    EXPECT_TRUE(variant.problems.empty());
    EXPECT_EQ(variant.positions.find(variant::VariantColumn::RaceName), 3u);
    const form::HorseColumnsCheck horses = form::locateHorseColumns(header, header, true);
    EXPECT_TRUE(horses.problems.empty());
    EXPECT_EQ(horses.columns.find(form::HorseColumn::HorseId), 4u);
    EXPECT_TRUE(rate::locateColumns(header, header).isHeader());
}

// No single column holds the date here. Both readers must accept 年, 月 and 日 together in its place.
TEST(EveryReader, takes_a_date_in_year_month_and_day_columns) {
    const std::vector<std::string_view> header{"年", "月", "日", "開催", "R", "馬名", "コース", "馬場", "タイム"};
    EXPECT_TRUE(variant::locateVariantColumns(header, false).problems.empty());
    EXPECT_TRUE(form::locateHorseColumns(header, header, true).problems.empty());
}

// The same header with one date column in place of three. 開催日 stands beside 開催, which it begins
// with, so the two must be told apart by the whole cell.
TEST(EveryReader, takes_kaisaibi_for_the_date) {
    const std::vector<std::string_view> header{"開催日", "開催", "R", "馬名", "コース", "馬場", "タイム"};
    EXPECT_TRUE(variant::locateVariantColumns(header, false).problems.empty());
    EXPECT_TRUE(form::locateHorseColumns(header, header, true).problems.empty());
}

}  // namespace
}  // namespace kestrova::table

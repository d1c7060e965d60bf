/*
 * Checks the coefficient table from two sides: single lookups with known answers, and sweeps over
 * rows() that must hold for the whole table. The lookup cases are Lookup records run through one
 * test body, which compares both numbers of the returned pair. The sweeps check that the keys are
 * unique and complete, that each id agrees with its keys, that the values stay within bounds, and
 * that lookup finds every row again. The tests share constants only, so they can run in any order.
 */
#include "kestrova/coefficient_table.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "case_name.hpp"

namespace kestrova {
namespace {

using testing_support::CaseName;

// Written out here instead of being read from the table, so that reference(), the 京都 turf 良 lookup
// and the fallback for an unknown going are all held to the same independent numbers.
constexpr CoefficientPair kReference{0.0029, 54.447};

struct Lookup {
    const char* name;
    Surface surface;
    std::string venue;
    std::string going;
    CoefficientPair expected;
};

class CoefficientLookup : public ::testing::TestWithParam<Lookup> {};

TEST_P(CoefficientLookup, gives_the_expected_pair) {
    const Lookup& c = GetParam();
    const CoefficientPair got = CoefficientTable::lookup(c.surface, c.venue, c.going);
    // Exact comparison without a tolerance: the index calculation ends in a floor, so a
    // coefficient that is off in its last bits could move a result. Testing a and b apart shows
    // which of them is wrong.
    EXPECT_EQ(got.a, c.expected.a);
    EXPECT_EQ(got.b, c.expected.b);
}

constexpr Surface T = Surface::Turf;
constexpr Surface D = Surface::Dirt;

// The cases sit close together on purpose of contrast: 京都 良 differs between turf and dirt, and 中京
// 重 differs from 中京 稍重 although one text contains the other, which a match on part of the key
// would confuse. The last two cases have equal pairs under different venues.
INSTANTIATE_TEST_SUITE_P(Rows, CoefficientLookup,
                         ::testing::Values(Lookup{"reference_row", T, "京都", "良", kReference},
                                           Lookup{"reference_belongs_to_turf_only", D, "京都", "良", {0.0043, 55.034}},
                                           Lookup{"whole_number_b", T, "新潟", "稍重", {0.0036, 54.0}},
                                           Lookup{"heavy", T, "中京", "重", {0.0042, 55.0}},
                                           Lookup{"slightly_heavy_is_another_key", T, "中京", "稍重", {0.0041, 54.3}},
                                           Lookup{"fukushima_turf_stem", T, "福島", "不良", {0.0037, 55.819}},
                                           Lookup{"fukushima_dirt_stem", D, "福島", "良", {0.0041, 55.902}},
                                           Lookup{"same_pair_chukyo", D, "中京", "稍重", {0.0045, 55.5}},
                                           Lookup{"same_pair_hakodate", D, "函館", "稍重", {0.0045, 55.5}}),
                         CaseName{});

// An unknown venue gives the zero line whatever the going; a known venue
// with an unknown going gives the reference line on both surfaces.
INSTANTIATE_TEST_SUITE_P(Fallbacks, CoefficientLookup,
                         ::testing::Values(Lookup{"other_course_turf", T, "大井", "良", sota_sub},
                                           Lookup{"other_course_dirt", D, "大井", "良", sota_sub},
                                           Lookup{"empty_venue", T, "", "良", sota_sub},
                                           Lookup{"venue_with_trailing_blank", T, "京都 ", "良", sota_sub},
                                           Lookup{"venue_with_leading_ideographic_space", D, "\u3000京都", "良",
                                                  sota_sub},
                                           Lookup{"venue_containing_a_key", D, "京都競馬場", "良", sota_sub},
                                           Lookup{"unknown_venue_and_going", D, "大井", "稍", sota_sub},
                                           Lookup{"going_with_trailing_blank", T, "京都", "良 ", kReference},
                                           Lookup{"empty_going", D, "東京", "", kReference},
                                           Lookup{"other_wording_on_dirt", D, "阪神", "やや重", kReference},
                                           Lookup{"prefix_of_a_key", T, "中京", "稍", kReference},
                                           Lookup{"full_width_form_is_not_folded", D, "新潟", "良\u3000", kReference}),
                         CaseName{});

TEST(CoefficientTable, reference_is_the_kyoto_turf_good_row) {
    EXPECT_EQ(CoefficientTable::reference(), kReference);
    // This also pins the order of the table: the reference row has to stay first.
    EXPECT_EQ(CoefficientTable::rows()[0].id, "skyoto_sub");
}

TEST(CoefficientTable, reference_line_gives_the_worked_paces) {
    const CoefficientPair r = CoefficientTable::reference();
    // 0.0029 * 2000 is 5.8, and adding 54.447 gives 60.247. At 2400 the product is 6.96 and the
    // sum is a double just beside 61.407, so the expected value has to carry the trailing digits.
    EXPECT_EQ(r.a * 2000.0 + r.b, 60.247);
    EXPECT_EQ(r.a * 2400.0 + r.b, 61.407000000000004);
}

TEST(CoefficientTable, holds_every_surface_venue_and_going_exactly_once) {
    std::set<std::tuple<Surface, std::string_view, std::string_view>> keys;
    std::set<std::string_view> ids;
    for (const CoefficientRow& row : CoefficientTable::rows()) {
        // The second member is false when the key was already in the set, so a duplicate row is
        // reported by its id instead of being merged silently.
        EXPECT_TRUE(keys.emplace(row.surface, row.venue, row.going).second) << row.id;
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
    }
    for (const Surface s : {Surface::Turf, Surface::Dirt})
        for (const std::string_view v : kVenueTexts)
            for (const std::string_view g : kGoingTexts) EXPECT_TRUE(keys.contains({s, v, g})) << v << g;
    // The loops above show that no wanted key is absent; the count shows that there is no extra
    // one: 2 surfaces * 10 venues * 4 goings = 80.
    EXPECT_EQ(keys.size(), 80u);
}

// Each row's name is made from its keys; a row filed under the wrong key
// shows up as a name that does not match.
TEST(CoefficientTable, row_names_follow_their_keys) {
    // Both maps are read with at(), which throws for a text they do not list, so a row with a new
    // venue or going fails the test until it is added here.
    const std::map<std::string_view, std::string> goingCode{{"良", ""}, {"稍重", "y"}, {"重", "o"}, {"不良", "f"}};
    const std::map<std::string_view, std::string> stem{
        {"京都", "kyoto"},  {"阪神", "hansin"},   {"札幌", "sapporo"}, {"小倉", "kokura"},   {"新潟", "niigata"},
        {"中京", "tyukyo"}, {"中山", "nakayama"}, {"東京", "tokyo"},   {"函館", "hakodate"}, {"福島", "fukusima"}};
    for (const CoefficientRow& row : CoefficientTable::rows()) {
        const bool turf = row.surface == Surface::Turf;
        // Dirt rows of 福島 use a shorter stem than its turf rows: turf 稍重 gives "syfukusima_sub",
        // dirt 良 gives "dsima_sub".
        const std::string venueStem = (!turf && row.venue == "福島") ? "sima" : stem.at(row.venue);
        EXPECT_EQ(row.id, (turf ? "s" : "d") + goingCode.at(row.going) + venueStem + "_sub");
    }
}

TEST(CoefficientTable, values_lie_in_their_ranges_and_every_row_is_found) {
    for (const CoefficientRow& row : CoefficientTable::rows()) {
        // The bounds are inclusive, and a row outside them fails until they are widened. They also
        // keep out a row holding the zero pair, which stands for an unknown venue.
        EXPECT_GE(row.pair.a, 0.0028) << row.id;
        EXPECT_LE(row.pair.a, 0.0059) << row.id;
        EXPECT_GE(row.pair.b, 53.232) << row.id;
        EXPECT_LE(row.pair.b, 57.114) << row.id;
        // A key that the search missed would come back as a fallback pair, which differs from the
        // pair of nearly any row.
        EXPECT_EQ(CoefficientTable::lookup(row.surface, row.venue, row.going), row.pair) << row.id;
    }
}

TEST(CoefficientTable, turf_rows_come_first) {
    const auto rows = CoefficientTable::rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // 40 is one surface's share of the 80 rows: 10 venues * 4 goings.
        EXPECT_EQ(rows[i].surface, i < 40 ? Surface::Turf : Surface::Dirt) << rows[i].id;
    }
}

}  // namespace
}  // namespace kestrova

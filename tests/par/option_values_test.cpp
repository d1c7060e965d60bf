/*
 * Checks how the text of the venue, surface, going, distance and index options becomes a
 * Selection. Options left out select everything or a default list, names are matched through their
 * aliases, and the results come in the table's order without repeats. A value that cannot be used
 * raises a UsageError whose message has a fixed shape: the option, what is wrong, and the forms it
 * takes.
 */
#include "par/option_values.hpp"

#include <gtest/gtest.h>

#include <string>

#include "lib/cli/usage_error.hpp"

namespace kestrova::par {
namespace {

// From 1000 to 3600 in steps of 100 is 27 distances; 1150 makes 28 and sorts between 1100 and
// 1200.
TEST(Selection, of_no_options_is_the_whole_table) {
    const Selection s = selectionOf({});
    EXPECT_EQ(s.venues.size(), 10u);
    EXPECT_EQ(s.surfaces.size(), 2u);
    EXPECT_EQ(s.goings.size(), 4u);
    ASSERT_EQ(s.distances.size(), 28u);  // 1000 to 3600 in steps of 100, and 1150
    EXPECT_EQ(s.distances[0], 1000);
    EXPECT_EQ(s.distances[1], 1100);
    EXPECT_EQ(s.distances[2], 1150);
    EXPECT_EQ(s.distances[3], 1200);
    EXPECT_EQ(s.distances.back(), 3600);
    EXPECT_EQ(s.indices, (std::vector<double>{80, 90, 100, 110, 120}));
}

// Aliases select the table's keys, in the table's order whatever order they came in.
TEST(Selection, takes_the_names_as_published_in_the_tables_order) {
    // Three venue names give two venues, since Tokyo and 東京 are one key, and 5京都8 is read as Kyoto
    // despite the digits around it. Kyoto comes first although it was asked for later.
    OptionValues v;
    v.venues = {"Tokyo", "5京都8", "東京"};
    v.surfaces = {"ダ"};
    // Firm is the English word for 良, which is Going::Good here, and the word Good stands for 稍重,
    // Going::SlightlyHeavy. The word and the enumerator of the same name are thus different
    // goings.
    v.goings = {"不", "Good", "Firm"};
    v.distances = "1600,1200";
    v.indices = "100";
    const Selection s = selectionOf(v);
    EXPECT_EQ(s.venues, (std::vector<Venue>{Venue::Kyoto, Venue::Tokyo}));
    EXPECT_EQ(s.surfaces, (std::vector<Surface>{Surface::Dirt}));
    EXPECT_EQ(s.goings, (std::vector<Going>{Going::Good, Going::SlightlyHeavy, Going::Bad}));
    EXPECT_EQ(s.distances, (std::vector<int>{1200, 1600}));
}

// A set of options with one bad value, and the two pieces of text its message must hold.
struct BadValue {
    const char* name;
    OptionValues values;
    std::string_view option;  // the message begins with it
    std::string_view names;   // and says this of the value
};

class RefusesValue : public ::testing::TestWithParam<BadValue> {};

// The message is checked in pieces, so its wording can change as long as it starts with the
// option, names the trouble and goes on to "; give " with the accepted forms.
TEST_P(RefusesValue, naming_the_option_and_the_forms_it_takes) {
    try {
        selectionOf(GetParam().values);
        // Reached only if nothing was thrown. FAIL records the failure and returns, so the handler
        // below does not see it.
        FAIL() << "accepted";
    } catch (const cli::UsageError& e) {
        const std::string message = e.what();
        EXPECT_TRUE(message.starts_with(std::string(GetParam().option) + ": ")) << message;
        EXPECT_NE(message.find(GetParam().names), std::string::npos) << message;
        EXPECT_NE(message.find("; give "), std::string::npos) << message;
    }
}

// A good venue stands before the bad one: one bad name refuses the whole option, and the message
// has to quote that name and not the first.
OptionValues withVenue(std::string v) {
    OptionValues o;
    o.venues = {"東京", std::move(v)};
    return o;
}
// This helper and those after it set one field and leave the rest unset, which is accepted, so a
// refusal can only come from the field under test.
OptionValues withSurface(std::string v) {
    OptionValues o;
    o.surfaces = {std::move(v)};
    return o;
}
OptionValues withGoing(std::string v) {
    OptionValues o;
    o.goings = {std::move(v)};
    return o;
}
OptionValues withDistances(std::string v) {
    OptionValues o;
    o.distances = std::move(v);
    return o;
}
OptionValues withIndices(std::string v) {
    OptionValues o;
    o.indices = std::move(v);
    return o;
}

// Distances obey stricter rules than the number list they are read from: 1600.5 and 0 are readable
// numbers but no whole number of metres above zero. The missing step is an error of the list
// itself, and it too must arrive as a UsageError naming --distance. An index option given as empty
// text is refused, whereas one left out takes the default indices.
INSTANTIATE_TEST_SUITE_P(
    Values, RefusesValue,
    ::testing::Values(BadValue{"other_course", withVenue("大井"), "--venue", "\"大井\""},
                      BadValue{"misspelt_venue", withVenue("Tokio"), "--venue", "\"Tokio\""},
                      BadValue{"jump", withSurface("障"), "--surface", "jump"},
                      BadValue{"no_surface", withSurface("grass"), "--surface", "\"grass\""},
                      BadValue{"repeat_mark_going", withGoing("稍々重"), "--going", "\"稍々重\""},
                      BadValue{"fraction_of_a_metre", withDistances("1600.5"), "--distance", "1600.5"},
                      BadValue{"zero_metres", withDistances("0,1600"), "--distance", "0 is no whole number"},
                      BadValue{"too_long", withDistances("100000"), "--distance", "100000"},
                      BadValue{"distance_range_without_step", withDistances("1000-2000"), "--distance", "step"},
                      BadValue{"index_not_a_number", withIndices("high"), "--index", "\"high\""},
                      BadValue{"index_empty", withIndices(""), "--index", "empty"}),
    [](const ::testing::TestParamInfo<BadValue>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kestrova::par

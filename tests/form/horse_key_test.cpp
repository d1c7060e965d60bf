// A horse is one key however a site prints its name: every width, blank and
// origin mark, on either side, against every form of the name.
#include "lib/variant/horse_key.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "case_name.hpp"
#include "form/horse_match.hpp"

namespace kestrova::form {
namespace {

using variant::horseNameKey;

// Checks that the many printed forms of a horse's name come down to one key, and that a race entry
// finds its horse in the book through that key or an identifier. The first half crosses spellings
// of one name with marks on either side and expects the same key from horseNameKey each time. The
// second half builds a small book, keyed partly by identifier and partly by such a name key, and
// checks which horse matchHorse picks or why it picks none.
struct Form {
    std::string_view label;
    std::string_view text;
};

// スターライン as results, cards and copies print it.
constexpr Form kNames[] = {
    {"full_width", "スターライン"},
    {"half_width", "ｽﾀｰﾗｲﾝ"},
    {"space_inside", "スター ライン"},
    {"ideographic_space_inside", "スター\u3000ライン"},
    {"no_break_space_after", "スターライン\u00A0"},
};

// Labels become part of the test names, so they must be unique and keep to letters, digits and
// underscores, which is all gtest accepts there.
constexpr Form kMarks[] = {
    {"none", ""},
    {"bred_abroad_round", "(外)"},
    {"bred_abroad_full_width_round", "（外）"},
    {"bred_abroad_square", "[外]"},
    {"local_square_full_width", "［地］"},
    {"local_round", "(地)"},
    {"circle_abroad", "○外"},
    {"circle_local", "○地"},
    {"square_abroad", "□外"},
    {"square_local", "□地"},
    {"diamond_abroad", "◇外"},
    {"maru_abroad", "マル外"},
    {"lenticular_abroad", "【外】"},
    {"sire_in_japan", "(父)"},
    {"bought_at_market", "(市)"},
    {"drawn", "(抽)"},
    {"invited", "(招)"},
    {"two_marks", "(外)(招)"},
};

struct KeyCase {
    std::string name;
    // Owned strings, because everyForm joins the text from pieces that are gone once the case is
    // built.
    std::string text;
    std::string key;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

// Gives 175 cases: five spellings, each with 17 marks before and after, and once with no mark.
std::vector<KeyCase> everyForm() {
    std::vector<KeyCase> cases;
    for (const Form& n : kNames) {
        for (const Form& m : kMarks) {
            for (const bool before : {true, false}) {
                // Without a mark both sides would produce the same test name, and gtest refuses
                // duplicates.
                if (m.text.empty() && !before) continue;
                const std::string side = m.text.empty() ? "" : before ? "_before" : "_after";
                // A leading mark touches the name, as in (外)スターライン, while a trailing one follows a
                // blank, so the second side also tests that the blank goes.
                std::string text = before ? std::string(m.text) + std::string(n.text)
                                          : std::string(n.text) + " " + std::string(m.text);
                cases.push_back({std::string(n.label) + "_mark_" + std::string(m.label) + side, text, "スターライン"});
            }
        }
    }
    return cases;
}

class HorseNameKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(HorseNameKey, is_the_same_for_every_width_blank_and_mark) {
    // Declared outside the call so that a key pointing into it can still be compared.
    std::string buffer;
    EXPECT_EQ(horseNameKey(GetParam().text, buffer), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(NamesMarksWidths, HorseNameKey, ::testing::ValuesIn(everyForm()), testing_support::CaseName{});

// What the key keeps: a name's own letters, however like a mark they look.
INSTANTIATE_TEST_SUITE_P(
    KeptApart, HorseNameKey,
    ::testing::Values(KeyCase{"maru_leading_a_name", "マルゼンスキー", "マルゼンスキー"},
                      KeyCase{"maru_ending_a_name", "ホシマル", "ホシマル"},
                      KeyCase{"maru_ending_a_name_before_a_mark", "ホシマル(外)", "ホシマル"},
                      KeyCase{"brackets_around_no_mark", "ホシ(2)", "ホシ(2)"},
                      KeyCase{"full_width_letters_and_digits", "ＢＥＡＵ　ＧＥＳＴＥ２", "BEAUGESTE2"},
                      KeyCase{"half_width_voiced_letters", "ﾀﾞｲﾜﾒｼﾞｬｰ", "ダイワメジャー"},
                      KeyCase{"letters_keep_their_case", "Beau Geste", "BeauGeste"}, KeyCase{"empty", "", ""}),
    testing_support::CaseName{});

// A small book: two horses of one name told apart by identifiers, one
// with a mark, and one known by name alone.
FormBook matchingBook() {
    FormBook book(5, {});
    std::uint64_t order = 0;
    // Date, index, surface and distance are the same for each horse; only key, name and the flag
    // that the key is an identifier can decide a match.
    const auto add = [&](std::string_view horse, std::string_view name, bool byId) {
        book.add({horse, name, kestrova::text::RunDate{20241005}, order++, 90.0, Surface::Turf, 1600,
                  byId});  // the book copies them
    };
    // The order of these two adds is the order in which the ambiguous case expects their keys.
    add("2018100083", "ミラクルスター", true);
    add("2022100002", "ミラクルスター", true);
    add("2020100001", "(外)ホシノアカリ", true);
    std::string key;
    // A horse known by name alone is entered under its name key, キングアイ, without the mark; entries
    // spelt otherwise can then reach it.
    add(horseNameKey("□地キングアイ", key), "□地キングアイ", false);
    return book;
}

struct MatchCase {
    std::string name;
    std::string_view id, horse;
    // True when one text may be either, as on the command line; the case then gives it as both id
    // and horse.
    bool idIsName;
    Match match;
    std::vector<std::string_view> keys;  // of the horse found, or of those sharing the name
    friend void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }
};

// The identifier is tried first. With 2099100001, which the book lacks, ホシノアカリ finds nothing
// because that horse has an identifier of its own, 2020100001, while キングアイ is still found because
// it has none. An entry without an identifier may reach either by name.
const MatchCase kMatches[] = {
    {"an_identifier_the_book_has_wins_over_a_shared_name",
     "2022100002",
     "ミラクルスター",
     false,
     Match::ById,
     {"2022100002"}},
    {"a_shared_name_takes_no_horse_and_names_every_one",
     "",
     "ミラクルスター",
     false,
     Match::AmbiguousName,
     {"2018100083", "2022100002"}},
    {"a_name_finds_a_horse_known_by_its_identifier_whatever_its_marks",
     "",
     "ﾎｼﾉｱｶﾘ",
     false,
     Match::ByName,
     {"2020100001"}},
    {"an_identifier_the_book_lacks_is_no_horse_of_another_identifier",
     "2099100001",
     "ホシノアカリ",
     false,
     Match::NoRuns,
     {}},
    {"an_identifier_the_book_lacks_still_finds_a_horse_known_by_name_alone",
     "2099100001",
     "キングアイ(地)",
     false,
     Match::ByName,
     {"キングアイ"}},
    {"a_horse_on_the_command_line_may_be_an_identifier", "2018100083", "2018100083", true, Match::ById, {"2018100083"}},
    {"a_horse_on_the_command_line_may_be_a_name", "ホシノアカリ", "ホシノアカリ", true, Match::ByName, {"2020100001"}},
    {"a_horse_the_book_lacks_has_no_runs", "シンザン", "シンザン", true, Match::NoRuns, {}},
};

class Matching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Matching, finds_the_horse_an_entry_stands_for_or_says_why_not) {
    const MatchCase& c = GetParam();
    // Must outlive the match, whose pointers lead to horses inside the book.
    const FormBook book = matchingBook();
    const HorseMatch m = matchHorse(book, c.id, c.horse, c.idIsName);
    EXPECT_EQ(m.match, c.match);
    std::vector<std::string_view> keys;
    if (m.horse != nullptr) keys.push_back(m.horse->key);
    // The horse found and those sharing a name go into one list, so a result that wrongly gave
    // both would fail.
    for (const Horse* h : m.sharing) keys.push_back(h->key);
    EXPECT_EQ(keys, c.keys);
}

INSTANTIATE_TEST_SUITE_P(Entries, Matching, ::testing::ValuesIn(kMatches), testing_support::CaseName{});

}  // namespace
}  // namespace kestrova::form

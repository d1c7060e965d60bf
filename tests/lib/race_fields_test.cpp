// The fields that tell a record's race and day apart, and where its horse
// finished: the class, the date and race number keys, the finishing position.
#include "lib/text/race_fields.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "case_name.hpp"
#include "lib/text/race_class.hpp"

namespace kestrova::variant {
namespace {

using kestrova::testing_support::CaseName;

// An empty optional is an expected answer of its own: the text names no class that can be read.
struct ClassReading {
    const char* name;
    std::string_view text;
    std::optional<RaceClass> expected;
};

// Serves both the short texts of a class column and whole race names, as one function must read
// either without being told which it has.
class RaceClassReading : public ::testing::TestWithParam<ClassReading> {};

// Comparing the optionals as a whole also catches a class read where none should be, which a check
// of the value alone would miss.
TEST_P(RaceClassReading, reads_the_class_as_results_print_it) {
    EXPECT_EQ(readRaceClass(GetParam().text), GetParam().expected);
}

// Several spellings meet on one class. The old money names map onto the win classes, 500万下 to
// Win1, 1000万下 to Win2 and 1600万下 to Win3, and a listed race counts as Open. A grade may be
// written with a digit, with a single Roman numeral sign such as Ⅲ, or with separate letters as in
// GIII; full-width Ｇ１ is read as well.
INSTANTIATE_TEST_SUITE_P(
    ClassColumn, RaceClassReading,
    ::testing::Values(
        ClassReading{"newcomer", "新馬", RaceClass::Newcomer}, ClassReading{"maiden", "未勝利", RaceClass::Maiden},
        ClassReading{"one_win", "1勝クラス", RaceClass::Win1},
        ClassReading{"one_win_old_name", "500万下", RaceClass::Win1},
        ClassReading{"two_wins", "2勝クラス", RaceClass::Win2},
        ClassReading{"two_wins_old_name", "1000万下", RaceClass::Win2},
        ClassReading{"three_wins", "3勝クラス", RaceClass::Win3},
        ClassReading{"three_wins_old_name", "1600万下", RaceClass::Win3},
        ClassReading{"open", "オープン", RaceClass::Open}, ClassReading{"open_short", "OP", RaceClass::Open},
        ClassReading{"listed", "リステッド", RaceClass::Open}, ClassReading{"listed_short", "L", RaceClass::Open},
        ClassReading{"g3", "G3", RaceClass::G3}, ClassReading{"g3_roman_sign", "GⅢ", RaceClass::G3},
        ClassReading{"g3_roman_letters", "GIII", RaceClass::G3}, ClassReading{"g2", "G2", RaceClass::G2},
        ClassReading{"g2_roman_sign", "GⅡ", RaceClass::G2}, ClassReading{"g2_roman_letters", "GII", RaceClass::G2},
        ClassReading{"g1", "G1", RaceClass::G1}, ClassReading{"g1_roman_sign", "GⅠ", RaceClass::G1},
        ClassReading{"g1_roman_letters", "GI", RaceClass::G1}, ClassReading{"g1_full_width", "Ｇ１", RaceClass::G1},
        ClassReading{"empty", "", std::nullopt}),
    CaseName{});

// Here the class has to be found inside a longer text, so what stands beside a match matters. GIII
// begins with GI and GII, and the longest must win or the grade comes out wrong. GIANT begins with
// GI, LUCKY with L and G12 with G1, but the letter or digit that follows rules the match out.
// Likewise 1500万下 contains 500万下 and must not become Win1, because a digit stands before it.
// Brackets and blanks do not hinder a match, as (L) and 鳥羽特別 3勝クラス show.
INSTANTIATE_TEST_SUITE_P(
    RaceName, RaceClassReading,
    ::testing::Values(ClassReading{"age_and_maiden", "2歳未勝利", RaceClass::Maiden},
                      ClassReading{"age_and_newcomer", "2歳新馬", RaceClass::Newcomer},
                      ClassReading{"make_debut", "メイクデビュー東京", RaceClass::Newcomer},
                      ClassReading{"ages_and_win_class", "3歳以上2勝クラス", RaceClass::Win2},
                      ClassReading{"ages_and_old_win_class", "4歳以上1000万下", RaceClass::Win2},
                      ClassReading{"grade_in_brackets", "天皇賞(秋)(G1)", RaceClass::G1},
                      ClassReading{"grade_in_full_width_brackets", "阪神大賞典（ＧⅡ）", RaceClass::G2},
                      ClassReading{"roman_three_not_read_as_one", "京都金杯(GIII)", RaceClass::G3},
                      ClassReading{"listed_in_brackets", "洛陽S(L)", RaceClass::Open},
                      ClassReading{"open_special", "大阪城S(OP)", RaceClass::Open},
                      ClassReading{"special_of_a_win_class", "鳥羽特別 3勝クラス", RaceClass::Win3},
                      ClassReading{"name_without_class", "京都記念", std::nullopt},
                      ClassReading{"older_class_not_read_as_newer", "1500万下", std::nullopt},
                      ClassReading{"latin_word_is_no_grade", "GIANT KILLING賞", std::nullopt},
                      ClassReading{"letter_inside_a_word", "LUCKY S", std::nullopt},
                      ClassReading{"grade_digit_inside_a_number", "G12", std::nullopt}),
    CaseName{});

// Shared by the date and race number keys. Both turn a text into a text, and a form they cannot
// read is expected back as it came, so there is no separate value for failure.
struct FieldReading {
    const char* name;
    std::string_view text;
    std::string expected;
};

// Records from different sources can be matched on this key only if equal days give equal strings,
// whatever marks or widths they were written with.
class DateKey : public ::testing::TestWithParam<FieldReading> {};

// The comparison is on the exact string, so the padding zeros and the dashes are part of the
// contract.
TEST_P(DateKey, meets_on_one_form) {
    EXPECT_EQ(dateKey(GetParam().text), GetParam().expected);
}

// The common form is a four-digit year, then month and day padded to two digits: ２０２４年１月５日 becomes
// 2024-01-05. Blanks around the date are dropped, the ideographic one included. A two-digit year,
// a month of 13, or two different marks in one date leave the text unchanged, so such a text
// matches nothing but the same text.
INSTANTIATE_TEST_SUITE_P(Forms, DateKey,
                         ::testing::Values(FieldReading{"slashes", "2024/10/28", "2024-10-28"},
                                           FieldReading{"dashes", "2024-10-28", "2024-10-28"},
                                           FieldReading{"dots", "2024.10.28", "2024-10-28"},
                                           FieldReading{"eight_digits", "20241028", "2024-10-28"},
                                           FieldReading{"japanese", "2024年10月28日", "2024-10-28"},
                                           FieldReading{"one_digit_month_and_day", "2024/1/5", "2024-01-05"},
                                           FieldReading{"full_width_digits", "２０２４年１月５日", "2024-01-05"},
                                           FieldReading{"blanks_around", " 2024/10/28\u3000", "2024-10-28"},
                                           FieldReading{"two_digit_year_kept", "24/10/28", "24/10/28"},
                                           FieldReading{"month_thirteen_kept", "2024/13/01", "2024/13/01"},
                                           FieldReading{"mixed_marks_kept", "2024/10-28", "2024/10-28"},
                                           FieldReading{"empty", "", ""}),
                         CaseName{});

// The key is a string, not a number, which leaves room for races known by a word.
class RaceNumberKey : public ::testing::TestWithParam<FieldReading> {};

// Checks the text itself, so a zero left in front would fail even though the number is the same.
TEST_P(RaceNumberKey, meets_on_one_form) {
    EXPECT_EQ(raceNumberKey(GetParam().text), GetParam().expected);
}

// 11, 11R, 11r and １１Ｒ all give 11, and 01 gives 1, so padded and unpadded columns meet. A text
// without a number, such as メイン, is kept and still works as a key.
INSTANTIATE_TEST_SUITE_P(Forms, RaceNumberKey,
                         ::testing::Values(FieldReading{"digits", "11", "11"}, FieldReading{"leading_zero", "01", "1"},
                                           FieldReading{"with_r", "11R", "11"},
                                           FieldReading{"with_lower_r", "11r", "11"},
                                           FieldReading{"full_width", "１１Ｒ", "11"},
                                           FieldReading{"blanks", " 3 ", "3"},
                                           FieldReading{"other_text_kept", "メイン", "メイン"}),
                         CaseName{});

// The position is an optional int: empty means that the horse has no place to count, which must
// stay distinct from a number.
struct PositionReading {
    const char* name;
    std::string_view text;
    std::optional<int> expected;
};

// Covers plain numbers, numbers with a mark beside them, and the words printed in place of a
// position.
class FinishPosition : public ::testing::TestWithParam<PositionReading> {};

// An expected number is compared with the optional as a whole, so a position that was not read
// fails the row instead of being dereferenced.
TEST_P(FinishPosition, places_only_horses_that_finished) {
    EXPECT_EQ(readFinishPosition(GetParam().text), GetParam().expected);
}

// A position is 1 to 99 in one or two digits, so 03 gives 3 while 0, 00 and 100 give nothing. One
// mark for a demotion or a dead heat may stand before or after it, in brackets or bare: 3(降), 降
// after the 3 and (降)3 all give 3. A second mark, as in 同1降, refuses the text, and a mark without
// digits gives no position. Words such as 取消 or 中止 also leave it empty.
INSTANTIATE_TEST_SUITE_P(
    Forms, FinishPosition,
    ::testing::Values(
        PositionReading{"digit", "1", 1}, PositionReading{"leading_zero", "03", 3},
        PositionReading{"full_width", "２", 2}, PositionReading{"blanks", " 12 ", 12},
        PositionReading{"scratched", "取消", std::nullopt}, PositionReading{"excluded", "除外", std::nullopt},
        PositionReading{"did_not_finish", "中止", std::nullopt}, PositionReading{"disqualified", "失格", std::nullopt},
        PositionReading{"demoted_mark_after", "3(降)", 3}, PositionReading{"demoted_kanji_after", "3降", 3},
        PositionReading{"demoted_mark_before", "(降)3", 3}, PositionReading{"demoted_full_width", "３（降）", 3},
        PositionReading{"demoted_full_width_before", "（降）１２", 12}, PositionReading{"demoted_word", "5降着", 5},
        PositionReading{"dead_heat_after", "1同", 1}, PositionReading{"dead_heat_before", "同1", 1},
        PositionReading{"dead_heat_full_width", "２同", 2}, PositionReading{"dead_heat_in_brackets", "1(同)", 1},
        PositionReading{"demoted_alone", "降着", std::nullopt}, PositionReading{"mark_only", "(降)", std::nullopt},
        PositionReading{"two_marks", "同1降", std::nullopt}, PositionReading{"zero", "0", std::nullopt},
        PositionReading{"two_zeros", "00", std::nullopt}, PositionReading{"last_of_two_digits", "99", 99},
        PositionReading{"three_digits", "100", std::nullopt}, PositionReading{"empty", "", std::nullopt}),
    CaseName{});

}  // namespace
}  // namespace kestrova::variant

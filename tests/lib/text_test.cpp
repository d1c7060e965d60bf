// Text as the tools read it: blanks, half-width katakana and the wide forms
// of ASCII folded, and the columns a terminal gives a text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "case_name.hpp"
#include "kestrova/number_text.hpp"
#include "lib/text/ascii_forms.hpp"
#include "lib/text/display_width.hpp"
#include "lib/text/field_text.hpp"

namespace kestrova::text {
namespace {

using kestrova::testing_support::CaseName;

// Used by trimming and by both foldings; expected equals text in the rows that must pass through
// untouched.
struct TextCase {
    const char* name;
    std::string_view text;
    std::string_view expected;
};

// Texts are UTF-8, so a blank may be one byte, as a space or tab is, or the three bytes of U+3000.
class Trimming : public ::testing::TestWithParam<TextCase> {};

// Blanks of different kinds may be mixed at one end and must all go, while one inside, as in 芝
// 1600, stays.
TEST_P(Trimming, drops_blanks_at_both_ends_only) {
    EXPECT_EQ(trimBlanks(GetParam().text), GetParam().expected);
}

// ダ ends in the byte 80 and begins with E3, as U+3000 does: it is no blank.
INSTANTIATE_TEST_SUITE_P(Fields, Trimming,
                         ::testing::Values(TextCase{"none", "東京", "東京"}, TextCase{"spaces", "  東京 ", "東京"},
                                           TextCase{"tabs", "\t良\t", "良"},
                                           TextCase{"ideographic_spaces", "\u3000\u3000芝\u3000", "芝"},
                                           TextCase{"mixed", " \u3000\t1:33.5\u3000 ", "1:33.5"},
                                           TextCase{"blank_inside", "芝 1600", "芝 1600"},
                                           TextCase{"only_blanks", " \u3000\t", ""}, TextCase{"empty", "", ""},
                                           TextCase{"kana_ending_like_a_blank", "ダ", "ダ"},
                                           TextCase{"kana_then_blank", "ダ\u3000", "ダ"},
                                           TextCase{"cut_ideographic_space", "\x80\x80", "\x80\x80"}),
                         CaseName{});

// The rows cover letters, voicing marks and punctuation, and also wide forms that this fold must
// leave alone.
class KanaFolding : public ::testing::TestWithParam<TextCase> {};

// hasHalfWidthKana is held to the fold itself: it must be true exactly when folding changes the
// text. That way a caller may skip the fold on a false answer and lose nothing.
TEST_P(KanaFolding, reads_half_width_katakana_as_full_width) {
    // The function appends to its argument, so the string has to start empty for the comparison to
    // see the folded text alone.
    std::string out;
    appendFullWidthKana(GetParam().text, out);
    EXPECT_EQ(out, GetParam().expected);
    EXPECT_EQ(hasHalfWidthKana(GetParam().text), GetParam().text != GetParam().expected);
}

// A voiced letter is two characters in half width and one in full width, so ﾀﾞ must join into ダ.
// Where no joined letter exists the mark stays a character of its own: ﾅﾞ gives ナ゛, and a mark
// alone gives ゛.
INSTANTIATE_TEST_SUITE_P(
    Letters, KanaFolding,
    ::testing::Values(TextCase{"dirt_short", "ﾀﾞ", "ダ"}, TextCase{"dirt", "ﾀﾞｰﾄ", "ダート"},
                      TextCase{"course", "ｺｰｽ", "コース"}, TextCase{"semi_voiced", "ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ", "パピプペポ"},
                      TextCase{"voiced_ha_row", "ﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞ", "バビブベボ"}, TextCase{"voiced_tsu", "ﾂﾞﾃﾞﾄﾞ", "ヅデド"},
                      TextCase{"vu", "ｳﾞ", "ヴ"}, TextCase{"small_letters", "ｧｨｩｪｫｬｭｮｯ", "ァィゥェォャュョッ"},
                      TextCase{"mark_on_a_letter_that_takes_none", "ﾅﾞ", "ナ゛"},
                      TextCase{"semi_voiced_mark_on_ka", "ｶﾟ", "カ゜"}, TextCase{"mark_alone", "ﾞ", "゛"},
                      TextCase{"punctuation", "｡｢｣､･", "。「」、・"},
                      TextCase{"among_other_text", "1ﾀﾞ1200m", "1ダ1200m"},
                      TextCase{"full_width_untouched", "ダート１６００", "ダート１６００"},
                      TextCase{"other_half_width_forms", "ｆ\uFFE8", "ｆ\uFFE8"}),
    CaseName{});

// The one fold, with every form the tools' readers of digits, numbers,
// dates, race numbers, times and distances folded before; a text the engine
// reads as a number reads as the same number folded.
class AsciiFolding : public ::testing::TestWithParam<TextCase> {};

// The second check ties the fold to the engine: readNumberText must give the same result before
// and after folding, and this holds for rows that are no numbers too.
TEST_P(AsciiFolding, reads_the_wide_forms_of_ascii_as_ascii) {
    EXPECT_EQ(asciiForms(GetParam().text), GetParam().expected);
    EXPECT_EQ(readNumberText(GetParam().text), readNumberText(GetParam().expected)) << "the engine reads it otherwise";
}

// Unicode lays out U+FF01 to U+FF5E in the order of ASCII 21 to 7E, so １ at U+FF11 becomes 1 at
// 31, and ！ and ～ test the two ends. The minus sign U+2212 and the ideographic space lie outside
// that range and must be folded as well. Half-width kana is left to the other fold. A character
// cut off at the end of the text is kept byte for byte.
INSTANTIATE_TEST_SUITE_P(
    Forms, AsciiFolding,
    ::testing::Values(TextCase{"digits", "１６００", "1600"}, TextCase{"list", "１２００，１４００", "1200,1400"},
                      TextCase{"range", "１０００－２４００／２００", "1000-2400/200"},
                      TextCase{"point", "９８．５", "98.5"}, TextCase{"minus_sign", "\u22122０", "-20"},
                      TextCase{"plus", "＋１６００", "+1600"}, TextCase{"mixed_widths", "1６0０", "1600"},
                      TextCase{"metres", "１６００ｍ", "1600m"}, TextCase{"capital_metres", "１６００Ｍ", "1600M"},
                      TextCase{"time", "１：３３．５", "1:33.5"},
                      TextCase{"date", "２０２４／１０／２８", "2024/10/28"}, TextCase{"race_number", "１１Ｒ", "11R"},
                      TextCase{"class", "（Ｇ１）", "(G1)"}, TextCase{"first_and_last_forms", "！～", "!~"},
                      TextCase{"ideographic_space", "1\u30002", "1 2"},
                      TextCase{"kanji_and_kana_untouched", "東京芝ダート", "東京芝ダート"},
                      TextCase{"half_width_kana_untouched", "ﾀﾞ", "ﾀﾞ"},
                      TextCase{"beyond_the_forms", "\uFF5F\uFFE5", "\uFF5F\uFFE5"},
                      TextCase{"cut_character", "1\xEF\xBC", "1\xEF\xBC"}, TextCase{"empty", "", ""}),
    CaseName{});

// columns is the width on a terminal, which is neither the number of bytes nor that of characters.
struct WidthCase {
    const char* name;
    std::string_view text;
    std::size_t columns;
};

// Tables line up only if padding is worked out from this width, as wide and narrow characters are
// mixed in one column.
class DisplayWidths : public ::testing::TestWithParam<WidthCase> {};

// The whole text is measured, so a row checks the sum over its characters.
TEST_P(DisplayWidths, count_wide_characters_as_two_columns) {
    EXPECT_EQ(displayWidth(GetParam().text), GetParam().columns);
}

// アイ1 gives 2 + 2 + 1 = 5, and the five kanji of 出走取消等 give 10. Many bytes do not make a character
// wide: ｱｲ and the sparkline blocks take one column per character, although each is three bytes in
// UTF-8.
INSTANTIATE_TEST_SUITE_P(Texts, DisplayWidths,
                         ::testing::Values(WidthCase{"ascii", "1:33.5", 6u},
                                           WidthCase{"katakana_and_digit", "アイ1", 5u},
                                           WidthCase{"half_width_katakana", "ｱｲ", 2u},
                                           WidthCase{"blocks_of_a_sparkline", "▁█", 2u},
                                           WidthCase{"kanji", "東京芝", 6u}, WidthCase{"full_width_digits", "１６", 4u},
                                           WidthCase{"ideographic_space", "\u3000", 2u},
                                           WidthCase{"accented_latin", "é", 1u}, WidthCase{"minus_sign", "\u2212", 1u},
                                           WidthCase{"refusal_text", "出走取消等", 10u}, WidthCase{"empty", "", 0u}),
                         CaseName{});

}  // namespace
}  // namespace kestrova::text

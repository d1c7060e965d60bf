// Filling a translated text's placeholders.
#include <gtest/gtest.h>

#include <string>

#include "i18n/translate.hpp"

namespace {

using kestrova::i18n::fill;

struct Fill {
    const char* name;
    const char* text;
    std::string expected;
};

class Fills : public ::testing::TestWithParam<Fill> {};

TEST_P(Fills, the_placeholders_with_the_values) {
    EXPECT_EQ(fill(GetParam().text, {"東京", "1600"}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, Fills,
                         ::testing::Values(Fill{"in_order", "{1} at {2} m", "東京 at 1600 m"},
                                           // A translation may put them in its own order, or use one twice.
                                           Fill{"reordered", "{2} m の {1}", "1600 m の 東京"},
                                           Fill{"twice", "{1}{1}", "東京東京"}, Fill{"at_both_ends", "{1}", "東京"},
                                           // Braces that are no placeholder of the message stay as they are.
                                           Fill{"beyond_the_values", "{1} {3}", "東京 {3}"}, Fill{"zero", "{0}", "{0}"},
                                           Fill{"not_closed", "{1", "{1"}, Fill{"two_digits", "{12}", "{12}"},
                                           Fill{"cut_at_the_end", "x{", "x{"}, Fill{"none", "plain", "plain"}),
                         [](const ::testing::TestParamInfo<Fill>& p) { return std::string(p.param.name); });

TEST(Message, without_a_catalogue_is_the_english_text_filled) {
    EXPECT_EQ(kestrova::i18n::message("--going: \"{1}\" is none of the four goings; give {2}", {"稍々重", "良"}),
              "--going: \"稍々重\" is none of the four goings; give 良");
}

}  // namespace

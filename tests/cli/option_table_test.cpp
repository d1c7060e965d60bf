// Each program's option table against what a person reads of it: every
// option listed by --help, and the manual pages, English and Japanese,
// describing exactly the options of the table, each with the table's value
// name, allowed values and default.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lib/cli/backtest_options.hpp"
#include "lib/cli/form_options.hpp"
#include "lib/cli/lines_options.hpp"
#include "lib/cli/par_options.hpp"
#include "lib/cli/rate_options.hpp"
#include "run_program.hpp"

namespace {

using kestrova::cli::ProgramTable;

struct Page {
    const char* name;
    const ProgramTable* program;
    const char* path;  // in the source tree
};

void PrintTo(const Page& p, std::ostream* os) {
    *os << p.name;
}

// The options the table has, and the two CLI11 adds to every program.
std::set<std::string> optionsOf(const ProgramTable& program) {
    std::set<std::string> names{"--help", "--version"};
    for (const kestrova::cli::Option& o : program.options) {
        if (o.name.starts_with("--")) names.emplace(o.name);
    }
    return names;
}

// A line of roff as it reads: a font macro's arguments joined (.B and .I
// with blanks, the alternating ones without), font escapes dropped, \- a
// hyphen. Other requests read as nothing.
std::string rendered(const std::string& line) {
    std::string text;
    if (line.starts_with(".")) {
        const std::string macro = line.substr(0, line.find(' '));
        static const std::set<std::string> kFonts{".B", ".I", ".BI", ".BR", ".IB", ".IR", ".RB", ".RI"};
        if (!kFonts.contains(macro) || macro.size() == line.size()) return {};
        const bool alternating = macro.size() == 3;
        std::string_view rest = std::string_view(line).substr(macro.size() + 1);
        bool first = true;
        while (!rest.empty()) {
            if (rest.front() == ' ') {
                rest.remove_prefix(1);
                continue;
            }
            std::string_view argument;
            if (rest.front() == '"') {
                const std::size_t end = rest.find('"', 1);
                argument = rest.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1);
                rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            } else {
                const std::size_t end = rest.find(' ');
                argument = rest.substr(0, end);
                rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
            }
            if (!first && !alternating) text += ' ';
            text += argument;
            first = false;
        }
    } else {
        text = line;
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\\-") == 0) {
            out += '-';
            ++i;
        } else if (text.compare(i, 2, "\\f") == 0 && i + 2 < text.size()) {
            i += 2;
        } else if (text.compare(i, 2, "\\&") == 0) {
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// An option's item of a page: the tag line and the text under it, up to the
// next item that names an option or the next section. Lists inside (the
// values of an option, each a .TP of its own) stay in the text.
struct Item {
    std::string tag;
    std::string text;
};

bool namesAnOption(const std::string& tag) {
    return tag.find("--") != std::string::npos;
}

std::vector<Item> itemsOf(const std::string& path) {
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    std::vector<Item> items;
    bool inItem = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if ((line == ".TP" || line == ".TQ") && i + 1 < lines.size() && namesAnOption(rendered(lines[i + 1]))) {
            items.push_back({rendered(lines[i + 1]), {}});
            inItem = true;
            ++i;
        } else if (line.starts_with(".SH") || line.starts_with(".SS")) {
            inItem = false;
        } else if (inItem) {
            items.back().text += rendered(line) + " ";
        }
    }
    return items;
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// Where word stands in text as a word of its own, or npos.
std::size_t wordAt(std::string_view text, std::string_view word) {
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const bool before = at == 0 || !isNameCharacter(text[at - 1]);
        const bool after = at + word.size() == text.size() || !isNameCharacter(text[at + word.size()]);
        if (before && after) return at;
    }
    return std::string_view::npos;
}

// The options a page describes: those named in the tags of its items.
std::set<std::string> optionsDescribed(const std::string& path) {
    std::set<std::string> names;
    for (const Item& item : itemsOf(path)) {
        for (std::size_t at = item.tag.find("--"); at != std::string::npos; at = item.tag.find("--", at + 1)) {
            std::size_t end = at + 2;
            while (end < item.tag.size() && isNameCharacter(item.tag[end]) && item.tag[end] != '_') ++end;
            if (end > at + 2 && (at == 0 || !isNameCharacter(item.tag[at - 1])))
                names.insert(item.tag.substr(at, end - at));
            at = end - 1;
        }
    }
    return names;
}

// The value name a tag gives the option: the word after its name, up to a
// blank, a comma or a Japanese mark (、); none when another option, a comma
// or the end follows.
std::string valueNameIn(std::string_view tag, std::string_view option) {
    std::size_t at = wordAt(tag, option);
    if (at == std::string_view::npos) return "?";
    at += option.size();
    if (at >= tag.size() || tag[at] != ' ') return {};
    std::size_t end = at + 1;
    while (end < tag.size() && tag[end] != ' ' && tag[end] != ',' && static_cast<unsigned char>(tag[end]) < 0x80) ++end;
    const std::string_view word = tag.substr(at + 1, end - at - 1);
    return word.starts_with("-") ? std::string{} : std::string(word);
}

// A default as the pages write it: the value with "the default" or 既定 in
// the brackets after it (csv (the default), horse (馬単位、既定)), the value
// in brackets of its own ((5), （5）), or what holds without the option
// ((0 without --within), （--within がなければ 0）), or says so (30 by
// default, 既定 30).
bool givesDefault(std::string_view text, std::string_view value) {
    const std::string v(value);
    for (const std::string& form :
         {"(" + v + ")", "（" + v + "）", v + " without", "がなければ " + v, v + " by default", "既定 " + v}) {
        if (text.find(form) != std::string_view::npos) return true;
    }
    for (std::size_t at = wordAt(text, value); at != std::string_view::npos;
         at = wordAt(text.substr(at + 1), value) == std::string_view::npos
                  ? std::string_view::npos
                  : at + 1 + wordAt(text.substr(at + 1), value)) {
        std::string_view rest = text.substr(at + value.size());
        while (rest.starts_with(" ")) rest.remove_prefix(1);
        std::string_view close;
        if (rest.starts_with("(")) close = ")";
        if (rest.starts_with("（")) close = "）";
        if (close.empty()) continue;
        const std::string_view inside = rest.substr(0, rest.find(close));
        if (inside.find("the default") != std::string_view::npos || inside.find("既定") != std::string_view::npos)
            return true;
    }
    return false;
}

class ManualPage : public testing::TestWithParam<Page> {};

TEST_P(ManualPage, describes_exactly_the_options_of_the_table) {
    const Page& p = GetParam();
    EXPECT_EQ(optionsDescribed(std::string(KESTROVA_SOURCE_DIR) + "/" + p.path), optionsOf(*p.program));
}

// The value name in the item's tag, each allowed value and the default in
// its text, as the table has them.
TEST_P(ManualPage, gives_each_option_the_tables_value_name_values_and_default) {
    const Page& p = GetParam();
    const std::vector<Item> items = itemsOf(std::string(KESTROVA_SOURCE_DIR) + "/" + p.path);
    for (const kestrova::cli::Option& o : p.program->options) {
        if (!o.name.starts_with("--")) continue;
        for (const Item& item : items) {
            if (wordAt(item.tag, o.name) == std::string_view::npos) continue;
            const std::string valueName = valueNameIn(item.tag, o.name);
            // An item of one of its values (--layout horse) describes that value alone.
            if (std::find(o.allowed.begin(), o.allowed.end(), valueName) != o.allowed.end()) continue;
            EXPECT_EQ(valueName, o.valueName) << o.name << " in " << item.tag;
            for (const std::string_view value : o.allowed) {
                EXPECT_NE(wordAt(item.text, value), std::string_view::npos) << o.name << " lacks " << value;
            }
            if (!o.defaultValue.empty()) {
                EXPECT_TRUE(givesDefault(item.text, o.defaultValue))
                    << o.name << " lacks its default " << o.defaultValue;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ManualPage,
    testing::Values(Page{"rate_english", &kestrova::cli::kRateOptions, "tools/kestrova-rate.1"},
                    Page{"rate_japanese", &kestrova::cli::kRateOptions, "tools/man/ja/kestrova-rate.1"},
                    Page{"par_english", &kestrova::cli::kParOptions, "tools/kestrova-par.1"},
                    Page{"par_japanese", &kestrova::cli::kParOptions, "tools/man/ja/kestrova-par.1"},
                    Page{"form_english", &kestrova::cli::kFormOptions, "tools/kestrova-form.1"},
                    Page{"form_japanese", &kestrova::cli::kFormOptions, "tools/man/ja/kestrova-form.1"},
                    Page{"lines_english", &kestrova::cli::kLinesOptions, "tools/kestrova-lines.1"},
                    Page{"lines_japanese", &kestrova::cli::kLinesOptions, "tools/man/ja/kestrova-lines.1"},
                    Page{"backtest_english", &kestrova::cli::kBacktestOptions, "tools/kestrova-backtest.1"},
                    Page{"backtest_japanese", &kestrova::cli::kBacktestOptions, "tools/man/ja/kestrova-backtest.1"}),
    [](const testing::TestParamInfo<Page>& p) { return std::string(p.param.name); });

struct Help {
    const char* name;
    const ProgramTable* program;
    const char* path;
};

void PrintTo(const Help& h, std::ostream* os) {
    *os << h.name;
}

class HelpText : public testing::TestWithParam<Help> {};

// Each option on a line of its own, with the value name the table gives it,
// its allowed values and the table's default, which no help text writes
// by hand.
TEST_P(HelpText, lists_every_option_of_the_table) {
    const Help& h = GetParam();
    kestrova::test::ProgramCall call;
    call.program = h.path;
    call.args = {"--help"};
    call.directory = KESTROVA_SOURCE_DIR;
    const kestrova::test::ProgramRun run = kestrova::test::runProgram(call);
    ASSERT_EQ(run.status, 0);
    for (const kestrova::cli::Option& o : h.program->options) {
        if (!o.name.starts_with("--")) continue;
        std::string listed = "\n  " + std::string(o.name);
        if (!o.valueName.empty()) listed.append(" ").append(o.valueName);
        const std::size_t at = run.out.find(listed);
        EXPECT_NE(at, std::string::npos) << o.name;
        if (at == std::string::npos) continue;
        const std::size_t end = run.out.find("\n  -", at + 1);
        const std::string line = run.out.substr(at, end == std::string::npos ? end : end - at);
        for (const std::string_view value : o.allowed) {
            EXPECT_NE(wordAt(line, value), std::string_view::npos) << o.name << " lacks " << value;
        }
        if (!o.defaultValue.empty()) {
            EXPECT_NE(line.find("(default " + std::string(o.defaultValue) + ")"), std::string::npos) << o.name;
        }
        EXPECT_EQ(line.find("the default"), std::string::npos) << o.name;
    }
}

// Every option that takes a value names it, so that --help and the pages
// show one name and not CLI11's TEXT or INT.
TEST(OptionTables, name_the_value_of_every_option_that_takes_one) {
    for (const ProgramTable* program :
         {&kestrova::cli::kRateOptions, &kestrova::cli::kParOptions, &kestrova::cli::kFormOptions,
          &kestrova::cli::kLinesOptions, &kestrova::cli::kBacktestOptions}) {
        for (const kestrova::cli::Option& o : program->options) {
            const bool takesValue = o.takes != kestrova::cli::Takes::Nothing && o.takes != kestrova::cli::Takes::Files;
            EXPECT_EQ(o.valueName.empty(), !takesValue) << program->name << " " << o.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, HelpText,
                         testing::Values(Help{"rate", &kestrova::cli::kRateOptions, KESTROVA_RATE_PROGRAM},
                                         Help{"par", &kestrova::cli::kParOptions, KESTROVA_PAR_PROGRAM},
                                         Help{"form", &kestrova::cli::kFormOptions, KESTROVA_FORM_PROGRAM},
                                         Help{"lines", &kestrova::cli::kLinesOptions, KESTROVA_LINES_PROGRAM},
                                         Help{"backtest", &kestrova::cli::kBacktestOptions, KESTROVA_BACKTEST_PROGRAM}),
                         [](const testing::TestParamInfo<Help>& p) { return std::string(p.param.name); });

}  // namespace

// Each program's option table against what a person reads of it: every
// option listed by --help, and the manual pages, English and Japanese,
// describing exactly the options of the table.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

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

// The options a page describes: those named in the tag lines of each .TP
// item (the line after .TP or .TQ), where the page's option lists put them
// ("\-\-name").
std::set<std::string> optionsDescribed(const std::string& path) {
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    std::set<std::string> names;
    std::string line;
    bool tag = false;
    while (std::getline(file, line)) {
        if (tag) {
            for (std::size_t at = line.find("\\-\\-"); at != std::string::npos; at = line.find("\\-\\-", at + 1)) {
                std::string name = "--";
                std::size_t i = at + 4;
                for (; i < line.size(); ++i) {
                    if (line.compare(i, 2, "\\-") == 0) {
                        name += '-';
                        ++i;
                    } else if ((line[i] >= 'a' && line[i] <= 'z') || (line[i] >= '0' && line[i] <= '9') ||
                               line[i] == '-') {
                        name += line[i];
                    } else {
                        break;
                    }
                }
                if (name.size() > 2) names.insert(name);
            }
        }
        tag = line == ".TP" || line == ".TQ";
    }
    return names;
}

class ManualPage : public testing::TestWithParam<Page> {};

TEST_P(ManualPage, describes_exactly_the_options_of_the_table) {
    const Page& p = GetParam();
    EXPECT_EQ(optionsDescribed(std::string(KESTROVA_SOURCE_DIR) + "/" + p.path), optionsOf(*p.program));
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
                    Page{"lines_japanese", &kestrova::cli::kLinesOptions, "tools/man/ja/kestrova-lines.1"}),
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

// Each option on a line of its own, with the value name the table gives it.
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
        EXPECT_NE(run.out.find(listed), std::string::npos) << o.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, HelpText,
                         testing::Values(Help{"rate", &kestrova::cli::kRateOptions, KESTROVA_RATE_PROGRAM},
                                         Help{"par", &kestrova::cli::kParOptions, KESTROVA_PAR_PROGRAM},
                                         Help{"form", &kestrova::cli::kFormOptions, KESTROVA_FORM_PROGRAM},
                                         Help{"lines", &kestrova::cli::kLinesOptions, KESTROVA_LINES_PROGRAM}),
                         [](const testing::TestParamInfo<Help>& p) { return std::string(p.param.name); });

}  // namespace

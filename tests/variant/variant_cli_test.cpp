// kestrova-rate --variant as a user runs it: hand-worked cards in, whole
// outputs compared; and a generated season whose planted variants it finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "expect_run.hpp"
#include "lib/table/encoding/converter.hpp"
#include "run_program.hpp"
#include "season_generator.hpp"
#include "season_score.hpp"

namespace {

using kestrova::test::callIn;
using kestrova::test::expectRun;
using kestrova::test::ProgramCall;
using kestrova::test::runProgram;

const std::string kFixtures = KESTROVA_VARIANT_FIXTURES;

struct CliCase {
    const char* name;
    std::vector<std::string> args;
    std::string expectedFile;  // the whole standard output; empty: no output
    std::string expectedErr;   // the whole standard error
    int status;
    std::string pipedStdin = {};  // a fixture through a pipe, which cannot seek
};

std::string messages(std::initializer_list<std::string> lines) {
    std::string all;
    for (const std::string& l : lines) all += "kestrova-rate: " + l + "\n";
    return all;
}

// The line after a usage error's message.
const std::string kHelpHint = "Run with --help for more information.\n";

// card.csv, worked by hand. Every race is 京都 芝2000 良, where 1:58.0 is 100
// and every 0.2 s slower a point less; no class is read, so the one par is
// the median of all 13 race figures (mean of the first three):
//   10/26 芝  99 101 95          over par 97:  2  4 -2       -> 2.0
//   10/26 ダ  93.1 (one race)                                 -> none
//   10/27 芝  94 91 97 95                     -3 -6  0 -2    -> -2.5
//   11/02 芝  104 102 (two races)                             -> none
//   11/03 芝  99 98 97                         2  1  0       -> 1.0
//   11/03 障  jump race, no index                             -> none
// With variants.csv, 11/03 芝 takes -2.0 from the file; with --weight-base 55
// --per-kg 0.5, the 10/26 winner at 57 kg gets 100 - 2.0 + 1.0 = 99.0 and
// the third at 54.5 kg 98 - 2.0 - 0.25 = 95.75, written 95.8. The horse
// scratched (取消) keeps the day's variant and has no adjusted index.
// race_id.csv: no finishing positions, so the best three of each race; par
// the median of 99 101 95 90 91 92 = 93.5: 10/26 gives 5.5, 10/27 -2.5.
const CliCase kCases[] = {
    {"HandWorkedCard", {"--variant", "card.csv"}, "card.expected", "", 0},
    {"VariantFileAndWeight",
     {"--variant-file", "variants.csv", "--weight-base", "55", "--per-kg", "0.5", "card.csv"},
     "card_file_weight.expected",
     "",
     0},
    {"RatedFileRatesAgainInPlace", {"--variant", "card.expected"}, "card.expected", "", 0},
    {"RaceIdAndBestThreeIndices", {"--variant", "race_id.csv"}, "race_id.expected", "", 0},
    // card.csv with its placings as result pages print them: 3(降), ２（降）,
    // (降)1, 2同; every race keeps its figure and every day its variant.
    {"PlacingsWithDemotionAndDeadHeatMarks", {"--variant", "card_marks.csv"}, "card_marks.expected", "", 0},
    // card.csv without its placings, read twice: the three best of a race
    // are still three horses, and every record is written twice with the
    // variants of one reading.
    {"AFileReadTwiceIsTalliedOnce",
     {"--variant", "card_best.csv", "card_best.csv"},
     "card_best_twice.expected",
     messages({"--variant: runs of a race's figure read twice, tallied once: 41"}),
     0},
    // card_horses.csv, the card with horses, and runs of it again: a run is
    // its horse in its race, however the record spells them (20241026,
    // 5京都8, 1R, ﾐｽｴｰ); a second record with another time refuses every
    // record of the run, and the race, left with two placed horses, has no
    // figure, nor 10/26 a variant.
    {"ARunSpelledOtherwiseIsTalliedOnce",
     {"--variant", "card_horses.csv", "card_horses_again.csv"},
     "card_horses_again.expected",
     messages({"--variant: runs of a race's figure read twice, tallied once: 1"}),
     0},
    {"TwoTimesForOneRunRefuseEveryRecordOfIt",
     {"--variant", "card_horses.csv", "card_horses_conflict.csv"},
     "card_horses_conflict.expected",
     messages({"ミスエー: 2024-10-26 京都 1: two times for one run; both refused as conflicting-run"}),
     0},
    // The same without placings: the best three of a race. ミスエー's 100
    // read again as 97, below the third best, is still the run of two
    // times; race 1 had a fourth run, not kept, so without ミスエー its best
    // three are not known and it has no figure.
    {"TwoTimesForOneRunOfTheBestThreeLeaveTheRaceNoFigure",
     {"--variant", "card_horses_best.csv", "card_horses_best_conflict.csv"},
     "card_horses_best_conflict.expected",
     messages({"ミスエー: 2024-10-26 京都 1: two times for one run; both refused as conflicting-run"}),
     0},
    {"StandardInputThroughAPipeIsReadTwice", {"--variant"}, "card.expected", "", 0, "card.csv"},
    {"HeaderWithoutRaceNumber",
     {"--variant", "no_race_number.csv"},
     "",
     messages({"no_race_number.csv:1: header lacks the column \"race\" (or \"race-id\"), which --variant needs to tell "
               "races apart"}),
     65},
    {"VariantFileFaultsAreToldAndSkipped",
     {"--variant-file", "variants_faulty.csv", "--weight-base", "55", "--per-kg", "0.5", "card.csv"},
     "card_file_weight.expected",
     messages({"variants_faulty.csv:3: a variant that is no number",
               "variants_faulty.csv:4: jump races have no variant",
               "variants_faulty.csv:5: a second variant for a day the file gives already (-2.0); the first stands"}),
     65},
    {"MissingVariantFile",
     {"--variant-file", "no-such-variants.csv", "card.csv"},
     "card.expected",
     messages({"no-such-variants.csv: No such file or directory"}),
     66},
    {"WeightWithoutVariant",
     {"--weight-base", "55", "--per-kg", "0.5", "card.csv"},
     "",
     messages({"--weight-base and --per-kg adjust the adjusted index: give --variant too"}) + kHelpHint,
     64},
};

void PrintTo(const CliCase& c, std::ostream* os) {
    *os << c.name;
}

ProgramCall callWith(std::vector<std::string> args) {
    return callIn(kFixtures, KESTROVA_RATE_PROGRAM, std::move(args));
}

class VariantCli : public testing::TestWithParam<CliCase> {};

TEST_P(VariantCli, writes_the_whole_output_worked_by_hand) {
    const CliCase& c = GetParam();
    ProgramCall call = callWith(c.args);
    if (!c.pipedStdin.empty()) {
        call.stdinPath = kFixtures + "/" + c.pipedStdin;
        call.stdinPiped = true;
    }
    expectRun(call, c.expectedFile, c.expectedErr, c.status);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, VariantCli, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CliCase>& param) { return std::string(param.param.name); });

// --write-variant-file on card.csv in each form an output takes: the days
// written as --variant-file reads them, in the output's encoding, byte-order
// mark, delimiter and line ends; and read back with the same options, every
// day takes the variant it was worked out with, so the output is the same.
struct WrittenForm {
    const char* name;
    bool cp932 = false;
    bool crlf = false;
    bool tabs = false;
    bool bom = false;
    std::vector<std::string> more = {};   // options for both runs
    std::vector<std::string> first = {};  // for the run that writes only
    const char* lastDay = "2024-11-03,京都,turf,1.0";
};

const WrittenForm kWrittenForms[] = {
    {"Utf8"},
    {"Cp932AsExcelSavesIt", true, true},
    {"TabsAsAPageCopies", false, false, true},
    {"Utf8WithByteOrderMark", false, true, false, true},
    {"DelimiterAndEncodingGiven", true, false, true, false, {"--delimiter", "tab", "--encoding", "cp932"}},
    // The file's day stands in what is written too.
    {"WithAVariantFile",
     false,
     false,
     false,
     false,
     {},
     {"--variant-file", "variants.csv"},
     "2024-11-03,京都,turf,-2.0"},
};

void PrintTo(const WrittenForm& c, std::ostream* os) {
    *os << c.name;
}

// UTF-8 text with LF and commas in the form asked for.
std::string inForm(std::string text, const WrittenForm& form) {
    if (form.tabs) std::replace(text.begin(), text.end(), ',', '\t');
    if (form.crlf) {
        std::string lines;
        for (const char c : text) {
            if (c == '\n') lines.push_back('\r');
            lines.push_back(c);
        }
        text = lines;
    }
    if (form.cp932) {
        std::string converted;
        kestrova::encoding::Converter(kestrova::encoding::Encoding::Utf8, kestrova::encoding::Encoding::Cp932)
            .convert(text, converted);
        text = converted;
    }
    return form.bom ? "\xEF\xBB\xBF" + text : text;
}

void writeScratch(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
}

class WritesVariants : public testing::TestWithParam<WrittenForm> {};

TEST_P(WritesVariants, that_read_back_give_the_same_adjusted_indices) {
    const WrittenForm& form = GetParam();
    const std::string scratch = std::string(KESTROVA_TEST_SCRATCH_DIR) + "/written-" + form.name;
    const std::string input = scratch + "-card.csv";
    const std::string days = scratch + "-days.csv";
    writeScratch(input, inForm(kestrova::test::readFile(kFixtures + "/card.csv"), form));

    std::vector<std::string> args = form.more;
    args.insert(args.end(), form.first.begin(), form.first.end());
    args.insert(args.end(), {"--variant", "--write-variant-file", days, input});
    const auto first = runProgram(callWith(args));
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(kestrova::test::readFile(days),
              inForm(std::string("date,venue,surface,variant\n2024-10-26,京都,turf,2.0\n2024-10-27,京都,turf,-2.5\n") +
                         form.lastDay + "\n",
                     form));

    std::vector<std::string> again = form.more;
    again.insert(again.end(), {"--variant-file", days, input});
    const auto second = runProgram(callWith(again));
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, first.out);
    std::remove(input.c_str());
    std::remove(days.c_str());
}

INSTANTIATE_TEST_SUITE_P(Forms, WritesVariants, testing::ValuesIn(kWrittenForms),
                         [](const testing::TestParamInfo<WrittenForm>& param) {
                             return std::string(param.param.name);
                         });

// What --write-variant-file refuses before it reads anything, and a file
// that cannot be written; an input named to be written keeps its bytes.
struct RefusedWrite {
    const char* name;
    std::vector<std::string> args;
    std::string expectedErr;
    int status;
};

const RefusedWrite kRefusedWrites[] = {
    {"WithoutVariant",
     {"--write-variant-file", "days.csv", "card.csv"},
     messages({"--write-variant-file writes the day variants: give --variant too"}) + kHelpHint,
     64},
    {"NoName",
     {"--variant", "--write-variant-file", "", "card.csv"},
     messages({"--write-variant-file names no file"}) + kHelpHint,
     64},
    {"TheInputByAnotherPath",
     {"--variant", "--write-variant-file", "../fixtures/card.csv", "card.csv"},
     messages({"--write-variant-file ../fixtures/card.csv is read by this run too; name another file"}) + kHelpHint,
     64},
    {"TheVariantFileItReads",
     {"--variant-file", "variants.csv", "--write-variant-file", "./variants.csv", "card.csv"},
     messages({"--write-variant-file ./variants.csv is read by this run too; name another file"}) + kHelpHint,
     64},
    {"InAFolderThatIsNone",
     {"--variant", "--write-variant-file", "no-such-folder/days.csv", "card.csv"},
     messages({"no-such-folder/days.csv: No such file or directory"}),
     74},
#ifndef _WIN32
    // A full disk must not pass for success; Windows has no full device.
    {"OnAFullDisk",
     {"--variant", "--write-variant-file", "/dev/full", "card.csv"},
     messages({"/dev/full: No space left on device"}),
     74},
#endif
};

void PrintTo(const RefusedWrite& c, std::ostream* os) {
    *os << c.name;
}

class RefusesWrite : public testing::TestWithParam<RefusedWrite> {};

TEST_P(RefusesWrite, with_a_message_and_its_exit_status) {
    const std::string card = kestrova::test::readFile(kFixtures + "/card.csv");
    const std::string variants = kestrova::test::readFile(kFixtures + "/variants.csv");
    const auto run = runProgram(callWith(GetParam().args));
    EXPECT_EQ(run.err, GetParam().expectedErr);
    EXPECT_EQ(run.status, GetParam().status);
    if (run.status == 64) {
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(kestrova::test::readFile(kFixtures + "/card.csv"), card);
    EXPECT_EQ(kestrova::test::readFile(kFixtures + "/variants.csv"), variants);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusesWrite, testing::ValuesIn(kRefusedWrites),
                         [](const testing::TestParamInfo<RefusedWrite>& param) {
                             return std::string(param.param.name);
                         });

// kestrova-form --adjusted on card_horses.csv, the card above with horses:
// ミスエー won on 10/26 (100 - 2.0 = 98.0), on 10/27 (98 + 2.5 = 100.5) and on
// 11/02, a day of two races and so no variant: that run is refused. trend is
// 100.5 - 98 = 2.5. ビーワン: 101 - 2.0 = 99, 92 + 2.5 = 94.5, 100 - 1.0 = 99;
// mean3 97.5, trend 99 - (99 + 94.5) / 2 = 2.25, written 2.3. With
// variants.csv, 11/03 takes -2.0: 100 + 2.0 = 102.
struct FormCase {
    const char* name;
    std::vector<std::string> args;
    std::string expectedFile;
    std::string expectedErr;
    int status;
};

std::string formMessages(std::initializer_list<std::string> lines) {
    std::string all;
    for (const std::string& l : lines) all += "kestrova-form: " + l + "\n";
    return all;
}

const std::string kFormRefusals =
    formMessages({"refused as adjusted-missing: 9", "refused as not-run: 1", "refused as bad-surface: 3"});

const FormCase kFormCases[] = {
    {"AdjustedIndices",
     {"--adjusted", "card_horses.csv", "--horse", "ミスエー", "--horse", "ビーワン"},
     "form_adjusted.expected",
     kFormRefusals +
         formMessages({"entries: 0 found by identifier, 2 by name, 0 of an ambiguous name, 0 without runs"}),
     0},
    {"VariantFileImpliesAdjusted",
     {"--variant-file", "variants.csv", "card_horses.csv", "--horse", "ビーワン"},
     "form_variant_file.expected",
     kFormRefusals +
         formMessages({"entries: 0 found by identifier, 1 by name, 0 of an ambiguous name, 0 without runs"}),
     0},
    {"WeightWithoutAdjusted",
     {"--weight-base", "55", "--per-kg", "0.5", "card_horses.csv"},
     "",
     formMessages({"--weight-base and --per-kg adjust the adjusted index: give --adjusted too"}) + kHelpHint,
     64},
    {"WeightBaseAlone",
     {"--adjusted", "--weight-base", "55", "card_horses.csv"},
     "",
     formMessages({"--weight-base requires --per-kg"}) + kHelpHint,
     64},
};

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.name;
}

class FormAdjusted : public testing::TestWithParam<FormCase> {};

TEST_P(FormAdjusted, ranks_horses_by_the_adjusted_indices_worked_by_hand) {
    const FormCase& c = GetParam();
    expectRun(callIn(kFixtures, KESTROVA_FORM_PROGRAM, c.args), c.expectedFile, c.expectedErr, c.status);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FormAdjusted, testing::ValuesIn(kFormCases),
                         [](const testing::TestParamInfo<FormCase>& param) { return std::string(param.param.name); });

TEST(VariantCliOptions, help_states_the_method_its_rounding_and_a_day_worked_by_hand) {
    const auto run = runProgram(callWith({"--help"}));
    EXPECT_EQ(run.status, 0);
    for (const char* part : {"--variant", "--variant-file", "--weight-base", "--per-kg", "馬場差", "レース名",
                             "fewer than 20", "half away from zero", "95.75 is 95.8", "(-3 + -2) / 2 = -2.5"}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    }
}

TEST(VariantCliOptions, weight_base_needs_points_a_kilogram) {
    const auto run = runProgram(callWith({"--variant", "--weight-base", "55", "card.csv"}));
    EXPECT_EQ(run.status, 64);
    EXPECT_EQ(run.out, "");
}

struct SeasonForm {
    const char* name;
    bool cp932;  // as Excel saves it on a Japanese system
    bool tabs;   // as a copy from a web page gives it
};

class GeneratedSeason : public testing::TestWithParam<SeasonForm> {};

// Eight weeks: 96 days of 6 to 12 races, each with a planted variant. The
// classes come from the race names, so a season read without them, or with
// its names garbled, misses its days by the spread of the class levels.
TEST_P(GeneratedSeason, planted_variants_are_found_and_adjusted_indices_spread_less) {
    kestrova::season::SeasonPlan plan;
    plan.weeks = 8;
    const kestrova::season::Season season = kestrova::season::generateSeason(plan);
    std::ostringstream written;
    kestrova::season::writeResults(season, written);
    std::string text = written.str();
    if (GetParam().tabs) std::replace(text.begin(), text.end(), ',', '\t');
    if (GetParam().cp932) {
        std::string converted;
        kestrova::encoding::Converter(kestrova::encoding::Encoding::Utf8, kestrova::encoding::Encoding::Cp932)
            .convert(text, converted);
        text = converted;
    }
    const std::string path = std::string(KESTROVA_TEST_SCRATCH_DIR) + "/generated-season-" + GetParam().name + ".csv";
    {
        std::ofstream file(path, std::ios::binary);
        file << text;
    }
    const auto run = runProgram(callWith({"--variant", path}));
    std::remove(path.c_str());
    ASSERT_EQ(run.status, 0) << run.err;
    std::string out = run.out;
    if (GetParam().cp932) {
        std::string converted;
        kestrova::encoding::Converter(kestrova::encoding::Encoding::Cp932, kestrova::encoding::Encoding::Utf8)
            .convert(out, converted);
        out = converted;
    }
    if (GetParam().tabs) std::replace(out.begin(), out.end(), '\t', ',');
    std::istringstream rated(out);
    const kestrova::season::Score score = kestrova::season::scoreRated(season, rated);
    EXPECT_EQ(score.days, 96);
    EXPECT_GE(score.share, 0.9) << score.within << " of " << score.days << " days within 1.5 points";
    EXPECT_GT(score.spreadRuns, 1000);
    EXPECT_LT(score.adjustedSpread, score.rawSpread);
}

INSTANTIATE_TEST_SUITE_P(Forms, GeneratedSeason,
                         testing::Values(SeasonForm{"utf8", false, false}, SeasonForm{"cp932", true, false},
                                         SeasonForm{"tabs", false, true}),
                         [](const testing::TestParamInfo<SeasonForm>& param) { return std::string(param.param.name); });

}  // namespace

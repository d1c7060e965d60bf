// kestrova-form --format target as a fan imports it: every ID read back to
// the card's race and 馬番, every figure and rank against kestrova-form's own
// ranked field of the same race, and the refusals of cards that lack a part.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "expect_run.hpp"
#include "run_program.hpp"

namespace {

using kestrova::test::ProgramRun;
using kestrova::test::readFile;

// Runs the form program on race cards and checks its target format through standard output, error
// text, exit status and written files. The layout tests decode the IDs into Keys and get the
// expected figures by a second path: rankedByTheForm cuts the card into one-race cards and reads
// the program's CSV output for them. Both sides become maps from key text to figure and rank, so a
// missing, extra or misplaced runner shows as a difference. The other tests look for exact lines
// or compare one run with another, for ties, rounding, refused cards, day files and usage errors.
const std::string kFixtures = KESTROVA_FORM_FIXTURES;

// The tests start the program through this one call. Fixtures are named by bare file name,
// relative to the fixture directory given to callIn, while files a test writes itself are passed
// with their path under TempDir.
ProgramRun form(std::vector<std::string> args) {
    return kestrova::test::runProgram(kestrova::test::callIn(kFixtures, KESTROVA_FORM_PROGRAM, std::move(args)));
}

// An empty text gives no parts at all, and a text that ends in the separator gives an empty last
// part. Callers that split whole files into lines therefore have to skip empty rows.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, at)) parts.push_back(part);
    // getline reports no field after a final separator, so it is added by hand: "a," gives "a" and
    // "". Without it a row whose last cell is blank would come out one cell short.
    if (!text.empty() && text.back() == at) parts.emplace_back();
    return parts;
}

// The lines of a CRLF text, each checked to end so.
std::vector<std::string> crlfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        EXPECT_NE(end, std::string::npos) << "the last line has no line end";
        // EXPECT_NE only records the failure and goes on. Without this break, end + 1 would wrap
        // round to 0 and the loop would read the text from the start for ever.
        if (end == std::string::npos) break;
        EXPECT_TRUE(end > at && text[end - 1] == '\r') << "a line without CR: " << text.substr(at, end - at);
        // Leaves out the CR as well as the LF: for "ab\r\n" at 0, end is 3 and two characters are
        // kept.
        lines.push_back(text.substr(at, end - at - 1));
        at = end + 1;
    }
    return lines;
}

// Base 10 reads a padded "08" as 8. A text that does not start with a number makes stoul throw, so
// a malformed field fails the test instead of passing as 0.
unsigned number(const std::string& digits) {
    return static_cast<unsigned>(std::stoul(digits, nullptr, 10));
}

// A race and 馬番 as the import reads them back from an ID, decoded from
// the format's description alone.
struct Key {
    unsigned date = 0;  // yyyymmdd; the old form has only the year's last two digits (yy0000)
    unsigned venue = 0, meeting = 0, day = 0, race = 0, horse = 0;
    friend bool operator==(const Key&, const Key&) = default;
    // This text is the map key in the layout test, so two Keys must print alike only when all six
    // fields agree. The sign after or before each number keeps neighbouring fields from running
    // together.
    friend std::ostream& operator<<(std::ostream& os, const Key& k) {
        return os << k.date << " 場" << k.venue << " " << k.meeting << "回" << k.day << "日 " << k.race << "R "
                  << k.horse << "番";
    }
};

// The three shapes of race ID the tests ask for with --race-id. They differ in length, in the
// order of their parts and in what they leave out, so an ID can be decoded only when its form is
// known.
enum class Form { New, Old, Date };

// The race ID without 馬番; horse is left 0.
Key decodeRace(const std::string& id, Form f) {
    Key k;
    const auto at = [&](std::size_t from, std::size_t n) { return number(id.substr(from, n)); };
    switch (f) {
        case Form::New:
            EXPECT_EQ(id.size(), 16u) << id;
            // For example, 2024111005050411 gives date 20241110, venue 5, meeting 5, day 4 and
            // race 11.
            k = {at(0, 8), at(8, 2), at(10, 2), at(12, 2), at(14, 2), 0};
            break;
        case Form::Old:
            EXPECT_EQ(id.size(), 8u) << id;
            // Here the venue comes before the year, and meeting and day have one hexadecimal digit
            // each, so a day 12 is read from "c". 05245411 gives venue 5, date 240000, meeting 5,
            // day 4 and race 11.
            k = {at(2, 2) * 10000,
                 at(0, 2),
                 static_cast<unsigned>(std::stoul(id.substr(4, 1), nullptr, 16)),
                 static_cast<unsigned>(std::stoul(id.substr(5, 1), nullptr, 16)),
                 at(6, 2),
                 0};
            break;
        case Form::Date:
            EXPECT_EQ(id.size(), 12u) << id;
            // This form carries neither meeting nor day, so both stay 0: 202411100301 is venue 3,
            // race 1 on 20241110.
            k = {at(0, 8), at(8, 2), 0, 0, at(10, 2), 0};
            break;
    }
    return k;
}

// These lengths must agree with the sizes decodeRace expects, because the layout test cuts the
// horse number off the ID at this point.
std::size_t raceIdLength(Form f) {
    return f == Form::New ? 16 : f == Form::Old ? 8 : 12;
}

// What the card says of a runner, and what kestrova-form ranks it.
struct Runner {
    Key key;  // in the new form's terms
    // Figure and rank stay text, so they are compared digit for digit as the program wrote them,
    // and a runner without a figure has an empty string.
    std::string figure;
    std::string rank;
};

// target_card.csv: 2024/11/10, 5回東京4日 11R (16 runners, アズマ07 without a
// run, アズマ03 and アズマ05 equal) and 3回京都4日 11R (18).
Key cardKey(const std::string& meeting, unsigned horse) {
    // Any other meeting text is taken for the Kyoto race, so a third meeting added to the card
    // needs a branch of its own. Date and race number are fixed here, not read from the card.
    if (meeting == "5回東京4日") return {20241110, 5, 5, 4, 11, horse};
    return {20241110, 8, 3, 4, 11, horse};
}

// Each race of the card as its own card, ranked by kestrova-form's CSV
// output: the expected figure and rank of every runner.
std::vector<Runner> rankedByTheForm(const std::string& decimals) {
    const std::vector<std::string> card = split(readFile(kFixtures + "/target_card.csv"), '\n');
    std::map<std::string, std::vector<std::string>> races;
    // Row 0 is the header, which is written again at the top of each one-race card below.
    for (std::size_t i = 1; i < card.size(); ++i) {
        if (card[i].empty()) continue;
        // Cell 1 is the meeting text. Both races are number 11 on the same day, so the meeting
        // alone tells them apart; rows of one race keep their card order.
        races[split(card[i], ',')[1]].push_back(card[i]);
    }
    std::vector<Runner> runners;
    for (const auto& [meeting, lines] : races) {
        // Apart for each test, which ctest may run beside the others.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The name of a parameterised test contains a slash, which would turn part of the file
        // name into a directory.
        std::replace(test.begin(), test.end(), '/', '_');
        const std::string path = ::testing::TempDir() + "target_one_race_" + test + ".csv";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the program reads it. The path is the same for both races; opening it
        // again replaces the first race's card.
        std::ofstream(path) << card[0] << "\n"
                            << [&] {
                                   std::string all;
                                   for (const std::string& l : lines) all += l + "\n";
                                   return all;
                               }();
        const ProgramRun run = form({"--decimals", decimals, "--entries", path, "target_results.csv"});
        EXPECT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> rows = split(run.out, '\n');
        const std::vector<std::string> header = split(rows.at(0), ',');
        // Columns are found by their header name, so their order in the output does not matter. A
        // name that is not there gives header.size(), and cells.at then throws for a row as wide
        // as the header instead of reading another cell.
        const auto column = [&](const std::string& name) {
            return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
        };
        for (std::size_t i = 1; i < rows.size(); ++i) {
            if (rows[i].empty()) continue;
            const std::vector<std::string> cells = split(rows[i], ',');
            runners.push_back({cardKey(meeting, number(cells.at(column("馬番")))), cells.at(column("best")),
                               cells.at(column("rank"))});
        }
    }
    return runners;
}

struct LayoutCase {
    std::string name;
    std::string layout;  // as typed
    // The program sees only the layout and raceId strings; byHorse and form tell the test how to
    // read the output. Each pair has to agree within a case, or the lines are decoded by the wrong
    // rules.
    bool byHorse;
    std::string raceId;
    Form form;
    bool withRank;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class TargetLayouts : public ::testing::TestWithParam<LayoutCase> {};

// What the import would read back from the file, checked line by line.
TEST_P(TargetLayouts, every_id_reads_back_to_the_cards_race_and_every_figure_and_rank_is_kestrova_forms) {
    const LayoutCase& c = GetParam();
    std::vector<std::string> args{"--format", "target", "--layout", c.layout, "--race-id", c.raceId};
    if (c.withRank) args.push_back("--with-rank");
    args.insert(args.end(), {"--entries", "target_card.csv", "target_results.csv"});
    const ProgramRun run = form(args);
    ASSERT_EQ(run.status, 0) << run.err;
    // The cast is needed where char is signed: a byte of 0x80 or more would be negative there and
    // pass the comparison.
    for (const char ch : run.out) ASSERT_LT(static_cast<unsigned char>(ch), 0x80) << "not ASCII";
    const std::vector<std::string> lines = crlfLines(run.out);
    // IDs of one form have a fixed width and stand first on the line, so sorting the lines as text
    // sorts them by ID.
    std::vector<std::string> sorted = lines;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(lines, sorted) << "lines not in race-ID order";

    // Cuts a full key down to what the form's ID can carry, so that it can equal a decoded one.
    // For the old form 20241110 becomes 2024, then 24, then 240000.
    const auto inForm = [&](Key k) {
        if (c.form == Form::Old) k.date = k.date / 10000 % 100 * 10000;
        if (c.form == Form::Date) k.meeting = k.day = 0;
        return k;
    };
    std::map<std::string, std::string> expected;  // key text: figure[,rank]
    // One decimal is asked for because the target run above is given no --decimals and writes one
    // by default.
    for (const Runner& r : rankedByTheForm("1")) {
        std::ostringstream key;
        key << inForm(r.key);
        expected[key.str()] = c.withRank ? r.figure + "," + r.rank : r.figure;
    }
    // 16 and 18 runners. The count also shows that no two runners fall on the same key text, even
    // in the date form, where only the venue separates the two races.
    ASSERT_EQ(expected.size(), 34u);

    std::map<std::string, std::string> read;
    const std::size_t perRunner = c.withRank ? 2 : 1;
    for (const std::string& line : lines) {
        ASSERT_FALSE(line.empty());
        ASSERT_TRUE(line[0] >= '0' && line[0] <= '9') << "a header line: " << line;
        const std::vector<std::string> fields = split(line, ',');
        if (c.byHorse) {
            // The ID, then the figure, then the rank if it was asked for.
            ASSERT_EQ(fields.size(), 1 + perRunner) << line;
            ASSERT_EQ(fields[0].size(), raceIdLength(c.form) + 2) << line;
            Key k = decodeRace(fields[0].substr(0, raceIdLength(c.form)), c.form);
            // What follows the race ID is the two-digit horse number: in 202411100505041103 the
            // first 16 digits are the race and 03 the horse.
            k.horse = number(fields[0].substr(raceIdLength(c.form)));
            std::ostringstream key;
            key << k;
            // Checked before the assignment, which would silently replace the first of two lines
            // for one runner.
            EXPECT_FALSE(read.contains(key.str())) << "twice: " << line;
            // Everything after the ID and its comma, in the same "figure" or "figure,rank" shape
            // as the expected values.
            read[key.str()] = line.substr(fields[0].size() + 1);
            continue;
        }
        const Key race = decodeRace(fields[0], c.form);
        ASSERT_EQ((fields.size() - 1) % perRunner, 0u) << line;
        // In the race layout the position alone gives the horse number: group n belongs to horse n
        // + 1. With ranks, horse 3 is n = 2 and has fields 5 and 6, field 0 being the race ID.
        for (std::size_t n = 0; n * perRunner + 1 < fields.size(); ++n) {
            Key k = race;
            k.horse = static_cast<unsigned>(n + 1);
            std::ostringstream key;
            key << k;
            std::string value = fields[1 + n * perRunner];
            if (c.withRank) value += "," + fields[2 + n * perRunner];
            read[key.str()] = value;
        }
    }
    // The runner without a past run: no line, or empty fields.
    std::ostringstream noRun;
    noRun << inForm(cardKey("5回東京4日", 7));
    EXPECT_EQ(expected[noRun.str()], c.withRank ? "," : "");
    // Only the horse layout leaves this runner out. In the race layout its empty fields hold the
    // place, as the horses after it would otherwise be read under a number one too low.
    if (c.byHorse) expected.erase(noRun.str());
    EXPECT_EQ(read, expected);
}

INSTANTIATE_TEST_SUITE_P(EachLayoutAndForm, TargetLayouts,
                         ::testing::Values(LayoutCase{"horse_new", "horse", true, "new", Form::New, false},
                                           LayoutCase{"horse_new_ranked", "horse", true, "new", Form::New, true},
                                           LayoutCase{"horse_old_ranked", "HORSE", true, "old", Form::Old, true},
                                           LayoutCase{"horse_date_ranked", "horse", true, "date", Form::Date, true},
                                           LayoutCase{"race_new", "race", false, "new", Form::New, false},
                                           LayoutCase{"race_new_ranked", "race", false, "new", Form::New, true},
                                           LayoutCase{"race_old_ranked", "race", false, "old", Form::Old, true},
                                           LayoutCase{"race_date", "race", false, "Date", Form::Date, false}),
                         [](const auto& param) { return param.param.name; });

// The searched lines are race 2024111005050411 with horses 03, 05 and 10. The two equal figures
// share rank 3 and use up places 3 and 4, so the next runner is ranked 5.
TEST(TargetFile, ties_share_a_rank_and_the_next_counts_them_both) {
    const ProgramRun run =
        form({"--format", "target", "--with-rank", "--entries", "target_card.csv", "target_results.csv"});
    EXPECT_NE(run.out.find("202411100505041103,99.2,3\r\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("202411100505041105,99.2,3\r\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("202411100505041110,97.4,5\r\n"), std::string::npos) << run.out;
}

struct DecimalsCase {
    std::string name;
    std::string decimals;  // empty: the default
    std::string line;      // 3回京都4日 11R 10番, 88.5 as the index reads
    friend void PrintTo(const DecimalsCase& c, std::ostream* os) { *os << c.name; }
};

class TargetDecimals : public ::testing::TestWithParam<DecimalsCase> {};

TEST_P(TargetDecimals, rounds_half_away_from_zero_on_the_figure_as_it_reads) {
    std::vector<std::string> args{"--format", "target", "--entries", "target_card.csv", "target_results.csv"};
    // An empty value leaves the option out altogether, which is how the default is tested.
    if (!GetParam().decimals.empty()) args.insert(args.begin(), {"--decimals", GetParam().decimals});
    const ProgramRun run = form(args);
    // The line end is part of the search, so a figure written as 88.500 does not pass for 88.5.
    EXPECT_NE(run.out.find(GetParam().line + "\r\n"), std::string::npos) << run.out;
}

// 88.5 tells the rounding rules apart: without decimals it must give 89, where rounding a half to
// the even neighbour would give 88.
INSTANTIATE_TEST_SUITE_P(Decimals, TargetDecimals,
                         ::testing::Values(DecimalsCase{"one_by_default", "", "202411100803041110,88.5"},
                                           DecimalsCase{"none_rounds_the_half_up", "0", "202411100803041110,89"},
                                           DecimalsCase{"three_writes_every_decimal", "3",
                                                        "202411100803041110,88.500"}),
                         [](const auto& param) { return param.param.name; });

// A results site's own race id, 202405050411, is 東京 5回 4日 11R of 2024:
// the ID is built from it and the card's date, never passed through.
TEST(TargetFile, a_results_sites_race_id_is_read_not_passed_through) {
    // The site's id splits into 2024, 05, 05, 04 and 11 and has no month or day. The card's date
    // supplies them, giving 20241110 05 05 04 11, and the horse number follows.
    const ProgramRun run = form({"--format", "target", "--entries", "target_card_race_id.csv", "target_results.csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The same card in the CSV output supplies the figures to expect, in cell 6 of each row after
    // the header. It asks for one decimal to match what the target format writes by default.
    const ProgramRun card = form({"--entries", "target_card_race_id.csv", "--decimals", "1", "target_results.csv"});
    const std::vector<std::string> rows = split(card.out, '\n');
    ASSERT_GE(rows.size(), 3u);
    // The card's order is 02, 01; the file's is 01, 02.
    EXPECT_EQ(run.out, "202411100505041101," + split(rows[2], ',')[6] + "\r\n202411100505041102," +
                           split(rows[1], ',')[6] + "\r\n");
    const ProgramRun old =
        form({"--format", "target", "--race-id", "old", "--entries", "target_card_race_id.csv", "target_results.csv"});
    // The old form of the same runner: venue 05, year 24, meeting 5, day 4, race 11, horse 01.
    EXPECT_EQ(old.out.substr(0, 10), "0524541101");
}

// A card without 回 lacks what the new form needs: it is refused whole and
// named, the other card is written as it is alone; the date form needs no 回.
TEST(TargetFile, a_card_without_meeting_is_refused_for_the_new_form_and_the_others_written) {
    const ProgramRun alone = form({"--format", "target", "--entries", "target_card.csv", "target_results.csv"});
    const ProgramRun both = form({"--format", "target", "--entries", "target_card_no_kai.csv", "--entries",
                                  "target_card.csv", "target_results.csv"});
    // One refused card is enough for status 65, even though the other card was written in full.
    EXPECT_EQ(both.status, 65);
    EXPECT_EQ(both.out, alone.out);
    EXPECT_TRUE(both.err.starts_with(
        "kestrova-form: target_card_no_kai.csv: アズマ02: no meeting (回) for the race ID: give a column 回, "
        "a venue such as 2回阪神4日 or 2阪神4, a race id, or --kai; card not written\n"))
        << both.err;
}

TEST(TargetFile, a_card_without_meeting_is_written_in_the_date_form) {
    const ProgramRun run =
        form({"--format", "target", "--race-id", "date", "--entries", "target_card_no_kai.csv", "target_results.csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = crlfLines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    // The date, venue 03, race 01, then the horse number as a 0 and one digit, which fits because
    // the card has only three runners.
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].substr(0, 14), "2024111003010" + std::to_string(i + 1)) << lines[i];
}

TEST(TargetFile, what_the_command_line_gives_fills_in_what_a_card_lacks) {
    const ProgramRun run =
        form({"--format", "target", "--kai", "1", "--entries", "target_card_no_kai.csv", "target_results.csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    // After the date come venue 03, meeting 01 from --kai, day 02, race 01 and horse 01.
    EXPECT_EQ(run.out.substr(0, 18), "202411100301020101");
}

TEST(TargetFile, one_file_a_racing_day_holds_what_standard_output_would) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "target_days";
    // A file left by an earlier run would upset the count below, or pass for one this run had
    // failed to write.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const ProgramRun written = form(
        {"--format", "target", "--output-dir", dir.string(), "--entries", "target_card.csv", "target_results.csv"});
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "");
    const ProgramRun shown = form({"--format", "target", "--entries", "target_card.csv", "target_results.csv"});
    EXPECT_EQ(readFile((dir / "kestrova_20241110.csv").string()), shown.out);
    // Both races of the card are on one day, so they share a single file and nothing else may
    // appear beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

TEST(TargetFile, a_directory_that_cannot_be_written_is_reported) {
    const ProgramRun run = form({"--format", "target", "--output-dir", "no-such-directory", "--entries",
                                 "target_card.csv", "target_results.csv"});
    // A failed write has its own status, 74, apart from 65 for a refused card and 64 for a wrong
    // command line.
    EXPECT_EQ(run.status, 74);
    EXPECT_NE(run.err.find("kestrova-form: no-such-directory/kestrova_20241110.csv: No such file or directory\n"),
              std::string::npos)
        << run.err;
}

// Cards refused whole, each beside target_card.csv, which is still written.
struct RefusedCase {
    // The name also becomes part of the card's file name and of the test's name, so it has to be
    // unique and made of letters, digits and underscores.
    std::string name;
    std::string card;  // written to a file of its own
    std::vector<std::string> options;
    std::string err;  // after "kestrova-form: CARD: "
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class TargetRefusedCards : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(TargetRefusedCards, are_named_with_what_is_wrong_and_the_other_card_is_written) {
    const RefusedCase& c = GetParam();
    std::string path = ::testing::TempDir() + "target_refused_" + c.name + ".csv";
    std::ofstream(path) << c.card;
    std::vector<std::string> args{"--format", "target"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const std::vector<std::string> cards{"--entries", "target_card.csv", "--entries", path, "target_results.csv"};
    // Copied before the cards are added, so the run for comparison has the same options and
    // differs only in lacking the refused card.
    std::vector<std::string> alone = args;
    alone.insert(alone.end(), {"--entries", "target_card.csv", "target_results.csv"});
    args.insert(args.end(), cards.begin(), cards.end());
    const ProgramRun run = form(args);
    EXPECT_EQ(run.status, 65);
    EXPECT_TRUE(run.err.starts_with("kestrova-form: " + path + ": " + c.err + "\n")) << run.err;
    EXPECT_EQ(run.out, form(alone).out);
}

// In the second case 1回福島2日 race 1 is venue 03, meeting 01, day 02, race 01. In the third, the id
// 202405050401 has venue 05, 東京, against 福島 in the meeting column. In the last, the old form can
// do without the full date, but the day's file name cannot.
INSTANTIATE_TEST_SUITE_P(
    Cards, TargetRefusedCards,
    ::testing::Values(
        RefusedCase{"a_race_of_the_other_card",
                    "日付,開催,R,馬番,馬名\n2024/11/10,5回東京4日,11,1,アズマ01\n",
                    {},
                    "race 2024111005050411 is on an earlier card too; card not written"},
        RefusedCase{"one_horse_number_twice",
                    "日付,開催,R,馬番,馬名\n2024/11/10,1回福島2日,1,1,アズマ01\n2024/11/10,1回福島2日,1,1,アズマ02\n",
                    {},
                    "アズマ02: 馬番 1 of race 2024111003010201 is on the card twice; card not written"},
        RefusedCase{"a_race_id_that_names_another_venue",
                    "日付,開催,レースID,馬番,馬名\n2024/11/10,1回福島2日,202405050401,1,アズマ01\n",
                    {},
                    "アズマ01: venue (開催地) read as 福島 and as 東京; card not written"},
        RefusedCase{"no_date_for_the_days_file",
                    "レースID,馬番,馬名\n202403010201,1,アズマ01\n",
                    {"--race-id", "old", "--output-dir", ::testing::TempDir()},
                    "アズマ01: no date (日付) for the name of the day's file: give a column 日付, or --date; card "
                    "not written"}),
    [](const auto& param) { return param.param.name; });

struct UsageCase {
    std::string name;
    std::vector<std::string> args;
    std::string err;
    friend void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }
};

class TargetUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(TargetUsage, says_what_the_option_takes) {
    std::vector<std::string> args = GetParam().args;
    // The results file is added here for all cases, so what is wrong in a case is only what its
    // own arguments hold.
    args.push_back("target_results.csv");
    const ProgramRun run = form(args);
    EXPECT_EQ(run.status, 64);
    // The whole error text is compared, so a second message or a missing help hint fails the case
    // too.
    EXPECT_EQ(run.err, "kestrova-form: " + GetParam().err + "\nRun with --help for more information.\n");
}

INSTANTIATE_TEST_SUITE_P(
    Options, TargetUsage,
    ::testing::Values(
        UsageCase{"a_layout_without_the_format",
                  {"--layout", "race", "--entries", "target_card.csv"},
                  "--layout, --race-id, --with-rank, --output-dir, --date, --venue, --kai, --nichi and --race go "
                  "with --format target"},
        UsageCase{"the_format_without_a_card",
                  {"--format", "target"},
                  "--format target: needs --entries, the race cards that give each runner's race and 馬番"},
        UsageCase{"a_format_there_is_not",
                  {"--format", "html", "--entries", "target_card.csv"},
                  "--format: \"html\" is no format; give csv, text or target"},
        UsageCase{"a_race_id_form_there_is_not",
                  {"--format", "target", "--race-id", "jv", "--entries", "target_card.csv"},
                  "--race-id: \"jv\" is no race-ID form; give new, old or date"},
        UsageCase{"a_venue_outside_the_jra",
                  {"--format", "target", "--venue", "大井", "--entries", "target_card.csv"},
                  "--venue: \"大井\" is no JRA venue; give one as 東京, Tokyo or 5回東京4日"}),
    [](const auto& param) { return param.param.name; });

}  // namespace

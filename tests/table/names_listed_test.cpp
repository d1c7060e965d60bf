// What a program's help and man pages say of its columns, against the one
// vocabulary of column names: every name a column is found by is listed
// beside the quantity's own name, on one line, so that no alias the readers
// take goes unsaid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "lib/table/column_names.hpp"
#include "run_program.hpp"

namespace kestrova::table {
namespace {

using test::ProgramCall;
using test::readFile;
using test::runProgram;

const std::string kSource = KESTROVA_SOURCE_DIR;

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Man pages write a hyphen as \-.
std::string unescaped(std::string text) {
    for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) text.erase(at, 1);
    return text;
}

std::string help(const std::string& program) {
    ProgramCall call;
    call.program = program;
    call.args = {"--help"};
    call.directory = kSource;
    return runProgram(call).out;
}

// Whether the text names the quantity and, after it on the same line or
// the next (a man page breaks its lines), the name.
bool listed(const std::string& text, std::string_view quantity, std::string_view name) {
    const std::string t = lower(text);
    const std::string n = lower(std::string(name));
    const auto letter = [&](std::size_t i) { return std::isalpha(static_cast<unsigned char>(t[i])) || t[i] == '-'; };
    for (std::size_t at = t.find(quantity); at != std::string::npos; at = t.find(quantity, at + 1)) {
        const std::size_t end = at + quantity.size();
        if ((at > 0 && letter(at - 1)) || (end < t.size() && letter(end))) continue;
        const std::size_t line = t.find('\n', end);
        const std::size_t next = line == std::string::npos ? line : t.find('\n', line + 1);
        const std::size_t found = t.find(n, end);
        if (found != std::string::npos && (next == std::string::npos || found < next)) return true;
    }
    return false;
}

const std::vector<Quantity> kRated{Quantity::Venue,   Quantity::Going,    Quantity::Surface, Quantity::Distance,
                                   Quantity::Minutes, Quantity::Seconds,  Quantity::Tenths,  Quantity::Course,
                                   Quantity::Time,    Quantity::Finish,   Quantity::Date,    Quantity::Year,
                                   Quantity::Month,   Quantity::Day,      Quantity::Race,    Quantity::RaceId,
                                   Quantity::Class,   Quantity::RaceName, Quantity::Weight};
// The history's columns, and the card's place of a runner (--format target).
const std::vector<Quantity> kForm{Quantity::Horse,   Quantity::HorseId,    Quantity::Date,
                                  Quantity::Year,    Quantity::Month,      Quantity::Day,
                                  Quantity::Meeting, Quantity::MeetingDay, Quantity::Number};

struct Document {
    std::string name;
    std::string program;                      // its --help; else
    std::string page;                         // a man page, from the top of the tree
    const std::vector<Quantity>* quantities;  // the columns it describes
};

const Document kDocuments[] = {
    {"kestrova_rate_help", KESTROVA_RATE_PROGRAM, "", &kRated},
    {"kestrova_form_help", KESTROVA_FORM_PROGRAM, "", &kForm},
    {"kestrova_rate_man_page", "", "tools/kestrova-rate.1", &kRated},
    {"kestrova_form_man_page", "", "tools/kestrova-form.1", &kForm},
    {"japanese_kestrova_rate_man_page", "", "tools/man/ja/kestrova-rate.1", &kRated},
    {"japanese_kestrova_form_man_page", "", "tools/man/ja/kestrova-form.1", &kForm},
};

class NamesListed : public ::testing::TestWithParam<Document> {};

TEST_P(NamesListed, lists_every_name_of_each_column_it_describes) {
    const Document& d = GetParam();
    const std::string text = d.program.empty() ? unescaped(readFile(kSource + "/" + d.page)) : help(d.program);
    for (const Quantity q : *d.quantities) {
        const QuantityName& names = namesOf(q);
        const std::string_view own = quantityName(q);
        for (const std::string_view e : names.english) {
            if (!e.empty() && e != own) {
                EXPECT_TRUE(listed(text, own, e)) << own << ": " << e;
            }
        }
        for (const std::string_view j : names.japanese) {
            if (!j.empty()) {
                EXPECT_TRUE(listed(text, own, j)) << own << ": " << j;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, NamesListed, ::testing::ValuesIn(kDocuments), testing_support::CaseName{});

}  // namespace
}  // namespace kestrova::table

// The cut of an input into pieces: the pieces make up the input, each begins
// at a record's start as the whole reader reads it, on the line it counts,
// unless the piece before holds a record it cannot read alone, which its own
// reader then finds. Small pieces, so that cuts fall everywhere.
#include "lib/table/input_pieces.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "lib/table/csv/reader.hpp"

namespace {

using kestrova::csv::Reader;
using kestrova::csv::Record;
using kestrova::table::InputPieces;
using kestrova::table::MemoryBytes;

struct PiecesCase {
    const char* name;
    std::string body;  // the records after a header on line 1
    char delimiter = ',';
    bool exact = true;  // every cut is a record's start; else a piece may hand its end on
};

std::string times(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

void PrintTo(const PiecesCase& c, std::ostream* os) {
    *os << c.name;
}

const PiecesCase kCases[] = {
    {"plain", times("a,b,c\n", 40)},
    {"quoted_line_ends", times("a,\"b\nc\n\",d\n\"x\ny\",z\n", 20)},
    {"doubled_quotes", times("\"a\"\"\n\"\"b\",c\n\"\"\"\"\n", 20)},
    {"quotes_inside_unquoted_fields", times("ab\"c,d\"\ne,f\"\n", 20)},
    {"crlf", times("a,\"b\r\nc\"\r\nd,e\r\n", 20)},
    {"text_after_a_closing_quote", times("a,\"b\"c\"\nd\n\"e\"\n", 20)},
    {"tabs", times("a\t\"b\tc\nd\"\te\nf,\"g\n", 20), '\t'},
    {"an_open_quote", times("a,b\n", 30) + "c,\"d\n" + times("e,f\n", 30), ',', false},
    {"no_line_end_at_the_end", times("a,\"b\nc\"\n", 20) + "d,\"e", ',', false},
};

// The lines records begin on, as one reader of the whole reads them.
std::set<std::size_t> recordLines(const std::string& body, char delimiter) {
    MemoryBytes bytes(body);
    Reader reader(bytes);
    reader.setDelimiter(delimiter);
    reader.resumeAt(2);
    std::set<std::size_t> lines;
    for (Record r; reader.next(r);) lines.insert(r.line);
    return lines;
}

// Whether a reader of the piece alone finds a record it cannot end on.
bool handsOn(const std::string& piece, std::size_t firstLine, char delimiter) {
    MemoryBytes bytes(piece);
    Reader reader(bytes);
    reader.setDelimiter(delimiter);
    reader.resumeAt(firstLine);
    for (Record r; reader.next(r);) {
        if (kestrova::table::cannotEndPiece(r)) return true;
    }
    return false;
}

class InputPieceCuts : public testing::TestWithParam<PiecesCase> {};

std::size_t lineEnds(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST_P(InputPieceCuts, begin_where_records_begin) {
    const PiecesCase& c = GetParam();
    const std::set<std::size_t> starts = recordLines(c.body, c.delimiter);
    for (const std::size_t size : {8u, 13u, 21u, 64u, 1000u}) {
        SCOPED_TRACE("pieces of " + std::to_string(size));
        // The first bytes as the header's reader holds them unread, the rest still to read.
        const std::string_view unread = std::string_view(c.body).substr(0, 5);
        MemoryBytes rest(std::string_view(c.body).substr(unread.size()));
        InputPieces pieces(rest, {unread, 2}, c.delimiter, size);
        std::string whole;
        std::size_t line = 2;
        bool handedOn = false;  // the pieces after one that hands on are read no more
        for (InputPieces::Piece p; pieces.next(p);) {
            EXPECT_FALSE(p.bytes.empty());
            EXPECT_EQ(p.firstLine, line);
            whole += p.bytes;
            line += lineEnds(p.bytes);
            if (handedOn || p.last || starts.count(line) == 1 || whole.size() == c.body.size()) continue;
            handedOn = handsOn(p.bytes, p.firstLine, c.delimiter);
            EXPECT_TRUE(handedOn) << "a piece ends inside the record of line " << line;
            if (c.exact) {
                EXPECT_FALSE(handedOn);
            }
        }
        EXPECT_EQ(whole, c.body);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, InputPieceCuts, testing::ValuesIn(kCases), kestrova::testing_support::CaseName{});

}  // namespace

// The CSV reader on its own: records that straddle reads and outgrow the
// buffer, and fields that must survive a write and a read unchanged.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "csv/byte_source.hpp"
#include "csv/field_writer.hpp"
#include "csv/reader.hpp"

namespace {

using kestrova::csv::Malformation;
using kestrova::csv::MemorySource;
using kestrova::csv::Reader;
using kestrova::csv::Record;

struct Expected {
    std::vector<std::string> fields;
    std::size_t line;
    std::optional<Malformation> malformation = std::nullopt;
    std::size_t faultLine = 0;
};

std::vector<Expected> readAll(std::string_view text, std::size_t piece, std::size_t capacity) {
    MemorySource source(text, piece);
    Reader reader(source, capacity);
    std::vector<Expected> got;
    for (Record r; reader.next(r);) {
        got.push_back({{r.fields.begin(), r.fields.end()}, r.line, r.malformation, r.malformation ? r.faultLine : 0});
    }
    return got;
}

void expectRecords(const std::vector<Expected>& got, const std::vector<Expected>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].fields, want[i].fields) << "record " << i;
        EXPECT_EQ(got[i].line, want[i].line) << "record " << i;
        EXPECT_EQ(got[i].malformation, want[i].malformation) << "record " << i;
        EXPECT_EQ(got[i].faultLine, want[i].faultLine) << "record " << i;
    }
}

// Every construct the reader knows, so each can land on a read boundary.
const std::string kTricky =
    "\xEF\xBB\xBF"
    "a,\"b,\"\"c\"\"\",\r\n"       // line 1
    "\"multi\r\nline\n\",x\n"      // lines 2-4
    "bad\"quote,y\n"               // line 5
    "\"closed\"z,w\r\n"            // line 6
    "\n"                           // line 7
    "\"\"\r\n"                     // line 8
    "last,\"open\nrest,of\r\nit";  // lines 9-11, never closed

const std::vector<Expected> kTrickyRecords{
    {{"a", "b,\"c\"", ""}, 1},
    {{"multi\r\nline\n", "x"}, 2},
    {{"bad\"quote", "y"}, 5, Malformation::QuoteInUnquotedField, 5},
    {{"\"closed\"z", "w"}, 6, Malformation::TextAfterClosingQuote, 6},
    {{""}, 7},
    {{""}, 8},
    {{"last", "\"open"}, 9, Malformation::UnterminatedQuote, 9},
    {{"rest", "of"}, 10},
    {{"it"}, 11},
};

struct Chunking {
    std::size_t piece;
    std::size_t capacity;
};

void PrintTo(const Chunking& c, std::ostream* os) { *os << "piece " << c.piece << ", capacity " << c.capacity; }

class ReaderChunking : public testing::TestWithParam<Chunking> {};

TEST_P(ReaderChunking, SameRecordsHoweverTheBytesArrive) {
    expectRecords(readAll(kTricky, GetParam().piece, GetParam().capacity), kTrickyRecords);
}

INSTANTIATE_TEST_SUITE_P(Pieces, ReaderChunking,
                         testing::Values(Chunking{1, 4}, Chunking{2, 4}, Chunking{3, 8}, Chunking{5, 16},
                                         Chunking{7, 4}, Chunking{64, 16}, Chunking{1000, 4096},
                                         Chunking{static_cast<std::size_t>(-1), Reader::kDefaultCapacity}));

TEST(Reader, FieldLongerThanTheBuffer) {
    const std::string big(100000, 'x');
    const std::string text = "\"" + big + "\"\"" + big + "\"," + big + "\nend\n";
    expectRecords(readAll(text, 4096, 16), {{{big + "\"" + big, big}, 1}, {{"end"}, 2}});
}

TEST(Reader, ByteOrderMarkOnlyAtTheStart) {
    expectRecords(readAll("a\n\xEF\xBB\xBF" "b\n", 1, 4), {{{"a"}, 1}, {{"\xEF\xBB\xBF" "b"}, 2}});
    expectRecords(readAll("\xEF\xBB", 1, 4), {{{"\xEF\xBB"}, 1}});
}

// A CR is a record end only before an LF; elsewhere it is data.
TEST(Reader, LoneCarriageReturnIsData) {
    expectRecords(readAll("a\rb,c\r\n\"q\"\r", 1, 4),
                  {{{"a\rb", "c"}, 1}, {{"\"q\"\r"}, 2, Malformation::TextAfterClosingQuote, 2}});
}

TEST(Reader, NoFinalLineEnd) {
    expectRecords(readAll("a,b\nc,", 1, 4), {{{"a", "b"}, 1}, {{"c", ""}, 2}});
    expectRecords(readAll("\"q\"", 1, 4), {{{"q"}, 1}});
}

class FieldRoundTrip : public testing::TestWithParam<std::string> {};

TEST_P(FieldRoundTrip, WrittenFieldReadsBackUnchanged) {
    std::string line;
    kestrova::csv::appendField(line, GetParam());
    line += ",end\n";
    expectRecords(readAll(line, 1, 4), {{{GetParam(), "end"}, 1}});
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldRoundTrip,
                         testing::Values("", "plain", " blank ", "a,b", "\"", "\"\"", "x\"y", "line\nbreak", "cr\r",
                                         "\r\n", "京都", "\xFF\xFE not UTF-8", ",,,"));

TEST(FieldWriter, QuotesOnlyWhereNeeded) {
    std::string out;
    for (const char* f : {"京都", " 2000 ", "", "a,b", "say \"hi\"", "x\ny"}) {
        kestrova::csv::appendField(out, f);
        out += '|';
    }
    EXPECT_EQ(out, "京都| 2000 ||\"a,b\"|\"say \"\"hi\"\"\"|\"x\ny\"|");
}

}  // namespace

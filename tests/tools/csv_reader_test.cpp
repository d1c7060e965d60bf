// The CSV reader on its own: records that straddle reads and outgrow the
// buffer, and fields that must survive a write and a read unchanged.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "lib/table/csv/field_writer.hpp"
#include "lib/table/csv/reader.hpp"
#include "memory_source.hpp"

namespace {

using kestrova::csv::Malformation;
using kestrova::csv::Reader;
using kestrova::csv::Record;
using kestrova::test::MemorySource;

struct Expected {
    std::vector<std::string> fields;
    std::size_t line;
    std::optional<Malformation> malformation = std::nullopt;
    std::size_t faultLine = 0;
};

std::vector<Expected> readAll(std::string_view text, std::size_t piece, std::size_t capacity,
                              std::size_t limit = Reader::kMaxRecordBytes, char delimiter = ',') {
    MemorySource source(text, piece);
    Reader reader(source, capacity, limit);
    reader.setDelimiter(delimiter);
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
    {{"bad\"quote", "y"}, 5},  // a quote inside an unquoted field is a character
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

void PrintTo(const Chunking& c, std::ostream* os) {
    *os << "piece " << c.piece << ", capacity " << c.capacity;
}

class ReaderChunking : public testing::TestWithParam<Chunking> {};

TEST_P(ReaderChunking, SameRecordsHoweverTheBytesArrive) {
    const Chunking& c = GetParam();
    expectRecords(readAll(kTricky, c.piece, c.capacity), kTrickyRecords);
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
    expectRecords(readAll("a\n\xEF\xBB\xBF"
                          "b\n",
                          1, 4),
                  {{{"a"}, 1},
                   {{"\xEF\xBB\xBF"
                     "b"},
                    2}});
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

// The program copies a plain record's text in place of writing its fields.
TEST(Reader, PlainRecordsAreTheirFieldsJoined) {
    MemorySource source("a,b\r\n\"q\",c\nd\re\nlast\r");
    Reader reader(source, 4);
    std::vector<std::pair<bool, std::string>> got;
    for (Record r; reader.next(r);) got.emplace_back(r.plain, r.plain ? std::string(r.text) : "");
    const std::vector<std::pair<bool, std::string>> want{{true, "a,b"}, {false, ""}, {false, ""}, {false, ""}};
    EXPECT_EQ(got, want);
}

std::vector<std::string> splitAtCommas(const std::string& line) {
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == ',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// A line of unquoted fields of the given length, the commas off the block
// boundaries the reader scans by.
std::string unquotedLine(std::size_t length) {
    std::string line;
    for (std::size_t i = 0; i < length; ++i) line += (i % 7 == 6) ? ',' : static_cast<char>('a' + i % 26);
    return line;
}

struct Spoiler {
    char byte;  // put inside a field of the first line; 0: none
    bool plain;
};

class ReaderLineLengths : public testing::TestWithParam<Spoiler> {};

// Lines of every length up to past two blocks, with a quote or a lone CR at
// every place inside a field: the fields, the line numbers and whether the
// record counts as plain must not depend on where the block edges fall.
TEST_P(ReaderLineLengths, EveryLengthEveryPlace) {
    const Spoiler& spoiler = GetParam();
    for (std::size_t length = 1; length <= 140; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            std::string line = unquotedLine(length);
            if (spoiler.byte != 0) {
                // inside a field, not at its start nor just before the line end
                if (at == 0 || at + 1 == length || line[at] == ',' || line[at - 1] == ',') continue;
                line[at] = spoiler.byte;
            } else if (at > 0) {
                break;
            }
            const std::string text = line + "\nnext,line\n" + unquotedLine(40) + "\n";
            const std::vector<Expected> want{
                {splitAtCommas(line), 1}, {{"next", "line"}, 2}, {splitAtCommas(unquotedLine(40)), 3}};
            SCOPED_TRACE("length " + std::to_string(length) + ", at " + std::to_string(at));
            expectRecords(readAll(text, static_cast<std::size_t>(-1), Reader::kDefaultCapacity), want);
            expectRecords(readAll(text, 5, 8), want);

            MemorySource source(text);
            Reader reader(source);
            Record r;
            ASSERT_TRUE(reader.next(r));
            EXPECT_EQ(r.plain, spoiler.plain);
            if (r.plain) {
                EXPECT_EQ(r.text, line);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Spoilers, ReaderLineLengths,
                         testing::Values(Spoiler{0, true}, Spoiler{'\r', false}, Spoiler{'"', true}));

// A record over the limit is malformed at the line it starts on, holds its
// first line up to the limit, and reading resumes on the next line, however
// the bytes arrive.
TEST(Reader, RecordOverTheLimitIsMalformedAndReadingResumes) {
    constexpr std::size_t limit = 64;
    const std::string longLine(100, 'x');
    const std::string text =
        "a,b\n\"open,quote\nnext,line\n" + std::string(70, 'q') + "\n" + longLine + ",z\nlast,one\n";
    const std::vector<Expected> want{
        {{"a", "b"}, 1},
        {{"\"open", "quote"}, 2, Malformation::TooLong, 2},  // never closed: it would run to the end
        {{"next", "line"}, 3},
        {{std::string(limit, 'q')}, 4, Malformation::TooLong, 4},
        {{longLine.substr(0, limit)}, 5, Malformation::TooLong, 5},
        {{"last", "one"}, 6},
    };
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{1000}}) {
        SCOPED_TRACE("piece " + std::to_string(piece));
        expectRecords(readAll(text, piece, 8, limit), want);
    }
}

// Lines over the limit among short ones, read in pieces of every small size: the same records as when read whole,
// however the line ends of the dropped rests fall.
TEST(Reader, RecordsOverTheLimitAlikeHoweverRead) {
    constexpr std::size_t limit = 24;
    const std::string text = "京都,良,芝2000,2:00.3,a long tail of text\nab,c\n\"x\n" + std::string(30, 'y') +
                             "\nshort\n" + std::string(25, 'z');
    const auto whole = readAll(text, text.size() + 1, Reader::kDefaultCapacity, limit);
    for (std::size_t piece = 1; piece <= 12; ++piece) {
        for (std::size_t capacity = 4; capacity <= 20; capacity += 4) {
            SCOPED_TRACE("piece " + std::to_string(piece) + ", capacity " + std::to_string(capacity));
            expectRecords(readAll(text, piece, capacity, limit), whole);
        }
    }
}

TEST(Reader, TellsAByteOrderMark) {
    for (const auto& [text, mark] : {std::pair<std::string, bool>{"\xEF\xBB\xBF"
                                                                  "a\n",
                                                                  true},
                                     {"a\n", false}}) {
        MemorySource source(text);
        Reader reader(source);
        Record r;
        ASSERT_TRUE(reader.next(r));
        EXPECT_EQ(reader.hadByteOrderMark(), mark);
        EXPECT_EQ(r.fields.front(), "a");
    }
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

namespace {

// The same quoting rules at tabs: a quoted field may hold tabs, commas and
// line breaks, and a comma in an unquoted field is a character of it.
TEST(Reader, tab_separated_fields_follow_the_same_quoting_rules) {
    const std::string text = "a\t\"b\tc\"\td,e\n\"x\"\"y\"\t\"two\nlines\"\t\n\"bad\"z\tq\nlast\n";
    const std::vector<Expected> want{
        {{"a", "b\tc", "d,e"}, 1},
        {{"x\"y", "two\nlines", ""}, 2},
        {{"\"bad\"z", "q"}, 4, Malformation::TextAfterClosingQuote, 4},
        {{"last"}, 5},
    };
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{1000}}) {
        SCOPED_TRACE("piece " + std::to_string(piece));
        expectRecords(readAll(text, piece, 4, Reader::kMaxRecordBytes, '\t'), want);
    }
}

// A line is read again at another delimiter, even when it straddles reads,
// and reading goes on after it as before.
TEST(Reader, a_record_read_again_is_split_at_the_new_delimiter) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{1000}}) {
        MemorySource source("title\na\tb,c\n\"q\tr\"\ts\nd\te\n", piece);
        Reader reader(source, 4);
        Record r;
        ASSERT_TRUE(reader.next(r));
        ASSERT_TRUE(reader.next(r));
        EXPECT_EQ(r.fields, (std::vector<std::string_view>{"a\tb", "c"}));
        reader.readAgain();
        reader.setDelimiter('\t');
        ASSERT_TRUE(reader.next(r));
        EXPECT_EQ(r.fields, (std::vector<std::string_view>{"a", "b,c"}));
        EXPECT_EQ(r.line, 2u);
        EXPECT_EQ(r.text, "a\tb,c");
        ASSERT_TRUE(reader.next(r));
        EXPECT_EQ(r.fields, (std::vector<std::string_view>{"q\tr", "s"}));
        EXPECT_EQ(r.text, "\"q\tr\"\ts");
        ASSERT_TRUE(reader.next(r));
        EXPECT_EQ(r.line, 4u);
        EXPECT_FALSE(reader.next(r));
    }
}

}  // namespace

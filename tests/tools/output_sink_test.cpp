// The output buffer: records written whole and in order, however they fall
// against its flushes, and fields far larger than the buffer itself.
#include "rate/output_sink.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lib/table/csv/record.hpp"

namespace {

using kestrova::csv::Record;
using kestrova::rate::OutputSink;

struct ClosesFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string contentsOf(std::FILE* f) {
    std::string all;
    std::rewind(f);
    char chunk[65536];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) all.append(chunk, n);
    return all;
}

Record fieldsRecord(std::vector<std::string_view> fields) {
    Record r;
    r.fields = std::move(fields);
    return r;
}

Record plainRecord(std::string_view text) {
    Record r;
    r.plain = true;
    r.text = text;
    return r;
}

TEST(OutputSink, RecordsWholeAndInOrderAcrossFlushesAndHugeFields) {
    const std::unique_ptr<std::FILE, ClosesFile> file(std::tmpfile());
    ASSERT_NE(file, nullptr);
    const std::string huge(3 * OutputSink::kFlushAt, 'h');
    const std::string hugeQuoted = "x\"" + std::string(3 * OutputSink::kFlushAt, 'q');
    std::string want;
    {
        OutputSink out(fileno(file.get()));
        out.writeRecord(fieldsRecord({"a,b", "say \"hi\"", "line\nbreak", ""}), "index", "refusal");
        want += "\"a,b\",\"say \"\"hi\"\"\",\"line\nbreak\",,index,refusal\n";
        for (int i = 0; i < 40000; ++i) {
            const std::string n = std::to_string(i);
            if (i == 17000) {
                out.writeRecord(fieldsRecord({huge, "tail"}), "1.5", "");
                want += huge + ",tail,1.5,\n";
            } else if (i == 23000) {
                out.writeRecord(fieldsRecord({hugeQuoted}), "", "bad-surface");
                want += "\"x\"\"" + hugeQuoted.substr(2) + "\",,bad-surface\n";
            }
            out.writeRecord(plainRecord(n + ",京都,良"), n, "");
            want += n + ",京都,良," + n + ",\n";
        }
        out.flush();
    }
    EXPECT_TRUE(contentsOf(file.get()) == want);  // not EXPECT_EQ: megabytes of diff help nobody
}

// A tab-separated output quotes a field with a tab and not one with a
// comma; a short record is padded so that its results stand under their
// header cells, in place where the header has index and refusal columns.
TEST(OutputSink, tabs_quote_what_they_must_and_short_records_are_padded) {
    const std::unique_ptr<std::FILE, ClosesFile> file(std::tmpfile());
    ASSERT_NE(file, nullptr);
    {
        OutputSink out(fileno(file.get()));
        out.setDelimiter('\t');
        out.setInputDelimiter(',');
        out.writeRecord(fieldsRecord({"a,b", "tab\there", "say \"hi\""}), "88.5", "", {}, 3);
        Record commas = plainRecord("x,y");  // read at commas: never copied whole
        commas.fields = {"x", "y"};
        out.writeRecord(commas, "", "time-missing", {}, 0);
        out.writeRecord(fieldsRecord({"京都", "良"}), "88.5", "", {}, 4);
        out.writeRecord(fieldsRecord({"京都", "old", "良"}), "88.5", "", {.index = 3, .refusal = 4}, 5);
        out.flush();
    }
    EXPECT_EQ(contentsOf(file.get()),
              "a,b\t\"tab\there\"\t\"say \"\"hi\"\"\"\t88.5\t\n"
              "x\ty\t\ttime-missing\n"
              "京都\t良\t\t\t88.5\t\n"
              "京都\told\t良\t88.5\t\n");
}

// A sink that keeps the cells it is given, a row a record.
struct KeptCells final : kestrova::csv::CellSink {
    std::vector<std::vector<std::string>> rows{{}};
    void cell(std::string_view text) override { rows.back().emplace_back(text); }
    void endRow() override { rows.emplace_back(); }
};

struct CellCase {
    const char* name;
    Record record;
    kestrova::rate::ResultColumns at;
    std::size_t width;
    std::vector<std::string> cells;  // as the written line holds them
};

void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

class OutputCells : public testing::TestWithParam<CellCase> {};

// The page shows a rated table from these cells: each must be the field the
// line holds, in its place, whichever way the line is written.
TEST_P(OutputCells, are_the_fields_of_the_line_written) {
    const CellCase& c = GetParam();
    std::string written;
    KeptCells kept;
    {
        OutputSink out(written);
        out.keepCellsIn(&kept);
        out.writeRecord(c.record, "88.5", "refused", c.at, c.width, {"-1.0", "89.5"});
        out.flush();
    }
    EXPECT_EQ(kept.rows.size(), 2U);
    EXPECT_EQ(kept.rows.front(), c.cells);
    std::string joined;
    for (const std::string& cell : c.cells) joined.append(joined.empty() ? "" : ",").append(cell);
    EXPECT_EQ(written, joined + "\n");
}

Record plainFields(std::string_view text, std::vector<std::string_view> fields) {
    Record r = plainRecord(text);
    r.fields = std::move(fields);
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Records, OutputCells,
    testing::Values(
        CellCase{"copied_whole", plainFields("京都,良", {"京都", "良"}), {}, 2, {"京都", "良", "88.5", "refused"}},
        CellCase{"padded_to_the_header", fieldsRecord({"京都"}), {}, 3, {"京都", "", "", "88.5", "refused"}},
        CellCase{"longer_than_the_header", fieldsRecord({"a", "b", "c"}), {}, 2, {"a", "b", "c", "88.5", "refused"}},
        CellCase{"results_in_their_own_columns",
                 fieldsRecord({"京都", "old", "x"}),
                 {.index = 1, .refusal = 2},
                 3,
                 {"京都", "88.5", "refused"}},
        CellCase{"with_the_variant_after_the_results",
                 fieldsRecord({"京都"}),
                 {.index = std::nullopt, .refusal = std::nullopt, .withVariant = true},
                 1,
                 {"京都", "88.5", "refused", "-1.0", "89.5"}}),
    [](const testing::TestParamInfo<CellCase>& p) { return std::string(p.param.name); });

}  // namespace

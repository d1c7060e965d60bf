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

}  // namespace

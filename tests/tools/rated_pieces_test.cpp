// The records after an input's first, read on threads a piece each: an
// input of a few megabytes is really cut (the programs' tests compare the
// output of N jobs with one job's, which is the same whether the input was
// cut or not), and every record comes once, in input order.
#include "lib/rating/rated_pieces.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <string_view>

namespace {

using namespace kestrova;
using namespace kestrova::rate;

struct CountedPiece : RatedPiece {
    std::size_t records = 0;
    std::size_t firstLine = 0;
};

struct Seen {
    bool cut = false;                // ratePieces took the input
    std::size_t pieces = 0;          // read on the workers
    std::size_t records = 0;         // of them and of the rest
    std::size_t restRecords = 0;     // of the rest read by the caller
    bool inOrder = true;             // the pieces taken by ascending line
};

Seen readInPieces(const std::string& text, unsigned jobs) {
    table::MemoryBytes bytes(text);
    const InputOptions options;
    RatedInput input(bytes, "in", options, [](std::string_view, std::string_view) {});
    // The programs rate the first record before they cut.
    RatedLine first;
    while (input.next(first) && first.kind != table::LineKind::Record) {
    }
    Seen seen;
    std::atomic<std::size_t> worked{0};
    std::size_t lastLine = 0;
    seen.cut = ratePieces<CountedPiece>(
        input, bytes, jobs, [](std::string_view, std::string_view) {},
        [&](CountedPiece& p) {
            ++worked;
            p.records = 0;
            p.firstLine = p.input.firstLine;
            ratePiece(input, p, [&p](const RatedLine& l, const table::Reporter&, const RatedInput&) {
                if (l.kind == table::LineKind::Record) ++p.records;
            });
        },
        [&](CountedPiece& p, const auto&) {
            seen.inOrder = seen.inOrder && p.firstLine > lastLine;
            lastLine = p.firstLine;
            seen.records += p.records;
        },
        [&](RatedInput& rest) {
            for (RatedLine l; rest.next(l);) {
                if (l.kind == table::LineKind::Record) ++seen.restRecords;
            }
        });
    seen.pieces = worked;
    seen.records += seen.restRecords;
    return seen;
}

std::string table(std::size_t records, const std::string& record) {
    std::string t = "開催地,馬場状態,芝・ダート,距離,分,秒,1/100\n";
    t.reserve(t.size() + records * record.size());
    for (std::size_t i = 0; i < records; ++i) t += record;
    return t;
}

constexpr std::size_t kRecords = 200'000;  // about 5 MB: several pieces of a megabyte

TEST(RatedPieces, an_input_of_megabytes_is_cut_into_pieces_read_on_the_threads) {
    const Seen seen = readInPieces(table(kRecords, "京都,良,芝,2000,2,0,3\n"), 3);
    EXPECT_TRUE(seen.cut);
    EXPECT_GE(seen.pieces, 3u);
    EXPECT_EQ(seen.restRecords, 0u);
    EXPECT_EQ(seen.records, kRecords - 1);
    EXPECT_TRUE(seen.inOrder);
}

}  // namespace

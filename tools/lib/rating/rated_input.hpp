// The rating of one input, apart from what is made of it: bytes in, each
// line out with its fields in UTF-8 and, for a record, its Rating. The CSV
// output of kestrova-rate is one use; any other front end that rates tables
// of races (a form, a second pass, a page given bytes) is another. CMake
// target kestrova_rating: no files, no output, no platform library.
//
//   MemoryBytes bytes(text);                   // or FileSource for a file
//   RatedInput input(bytes, "race.csv", options, report);
//   for (RatedLine line; input.next(line);)    // Above, Header, Record, Blank
//       use(line.fields, line.rating);
//
// On the way: the encoding (UTF-8 or CP932) is told from the bytes unless
// given, which reads the input twice; the header is the first of the first
// 10 lines that names the columns needed (lines above it come out as they
// are), and its delimiter, a tab or a comma, is the input's; the columns are
// located by name or as options choose; values given in the options stand
// for columns the input lacks. Problems go to the reporter as "where" and
// "what", in English, and are remembered as a data or usage error. The
// options and the bytes must outlive the RatedInput; one RatedInput reads
// one input once (make another over the rewound bytes to read it again).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/rating/columns.hpp"
#include "lib/rating/rating_store.hpp"
#include "lib/rating/record_rater.hpp"
#include "lib/table/table_input.hpp"

namespace kestrova::rate {

struct InputOptions : table::TableOptions {
    bool windowFallback = false;                  // read as the window does; see RecordRater
    bool everyFieldInUtf8 = false;                // else only the fields the rater reads are converted
    bool indexText = true;                        // else ratings carry the index without its display text
    const fitted::LineBook* lines = nullptr;      // --lines: the user's lines beside the table's
    RaceValues values;                            // --venue, --going, --surface, --distance, --course
    std::array<std::string, kColumnCount> cells;  // --column QUANTITY=HEADER: the header cell to read
};

// The header test a RatedInput reads by: the line that names the columns the
// options need; positions is set to them when a line is taken. For a reader
// of the same inputs that needs their columns but no rating.
table::HeaderTest ratedHeaderTest(const InputOptions& options, ColumnPositions& positions);

// A line of the input as TableInput gives it, and for a record its rating.
struct RatedLine : table::TableLine {
    Rating rating;  // Record
};

class RatedInput {
public:
    // Reads up to the header; throws std::system_error when the bytes cannot
    // be read. The label names the input in reports. With ratings, each
    // record's rating is kept there or taken from there (see RatingStore);
    // it must outlive the RatedInput.
    RatedInput(table::InputBytes& bytes, std::string label, const InputOptions& options, table::Reporter report,
               RatingStore* ratings = nullptr);
    // Goes on with from's input out of other bytes, a piece of it that
    // begins at a record's start on line firstLine (see TableInput); rated
    // by a rater of its own, so that pieces can be rated on threads of their
    // own. Without ratings.
    RatedInput(table::InputBytes& bytes, const RatedInput& from, std::size_t firstLine, table::Reporter report);
    RatedInput(const RatedInput&) = delete;
    RatedInput& operator=(const RatedInput&) = delete;

    // False when there is nothing to rate: no header (reported), a usage or
    // data error in it (reported), or no line at all.
    bool usable() const noexcept { return table_.usable(); }

    // The next line, valid until the next call; false at the end. Inline:
    // a record of the common kind goes straight to the rater.
    bool next(RatedLine& line) {
        if (!table_.next(line)) return false;
        if (line.kind != table::LineKind::Record) return true;
        if (line.malformed) {
            line.rating = Rating{.early = Refusal::MalformedRecord};
            return true;
        }
        // Made right in its place, not assigned from a copy: the engine's
        // display text would be read back just after it was written.
        // Measured (bench/rate/run.sh, A/B in one run): assigned, 3 to 5 %
        // slower on realistic-1M and tab-1M.
        ::new (static_cast<void*>(&line.rating)) Rating(rated(line.fields));
        return true;
    }

    // Once a record has been given: what is read and not yet given.
    std::optional<table::TableInput::Unread> unread() const noexcept { return table_.unread(); }

    encoding::Encoding encoding() const noexcept { return table_.encoding(); }
    char delimiter() const noexcept { return table_.delimiter(); }
    bool hadByteOrderMark() const noexcept { return table_.hadByteOrderMark(); }
    // A print of the record last read: its bytes, and the input's header,
    // encoding and delimiter. Two records of one print are one record read twice.
    std::uint64_t recordPrint() const noexcept;
    // Whether the header's line ended in CR LF: the output's lines then do too.
    bool crlf() const noexcept { return table_.crlf(); }
    const ColumnPositions& columns() const noexcept { return positions_; }
    std::span<const std::string> header() const noexcept { return table_.header(); }  // as spelled, in UTF-8
    std::size_t headerLine() const noexcept { return table_.headerLine(); }

    // Something was reported: malformed records, undecodable bytes, a header
    // that cannot be rated by; or an option that does not fit the input.
    bool dataError() const noexcept { return table_.dataError(); }
    bool usageError() const noexcept { return table_.usageError(); }

private:
    void adoptHeader();
    void makeRater();
    Rating rated(std::span<const std::string_view> fields) const {
        return ratings_ ? keptOrRated(fields) : rater_->rate(fields);
    }
    Rating keptOrRated(std::span<const std::string_view> fields) const;

    const InputOptions& options_;
    RatingStore* ratings_;
    table::TableInput table_;
    ColumnPositions positions_;
    std::optional<RecordRater> rater_;
    std::uint64_t inputPrint_ = 0;  // of the header, encoding and delimiter the records are rated by
};

}  // namespace kestrova::rate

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

#include "csv/byte_source.hpp"
#include "csv/reader.hpp"
#include "encoding/converter.hpp"
#include "encoding/encoding.hpp"
#include "rate/columns.hpp"
#include "rate/record_rater.hpp"

namespace kestrova::rate {

// Bytes that can be read again from the start.
class InputBytes : public csv::ByteSource {
public:
    // Called before the first read when the input is to be read twice, for
    // a source that must first keep what it reads (a pipe).
    virtual void makeRewindable() {}
    virtual void rewind() = 0;
};

// Bytes the caller keeps in memory, for as long as they are read.
class MemoryBytes final : public InputBytes {
public:
    explicit MemoryBytes(std::string_view bytes) noexcept : all_(bytes), rest_(bytes) {}
    std::size_t read(std::span<char> out) override;
    void rewind() override { rest_ = all_; }

private:
    std::string_view all_;
    std::string_view rest_;
};

// Where a first reading of some inputs keeps each rated record's rating,
// and a second reading of the same inputs takes it instead of rating again.
// A print of each record (its bytes, and its input's header, encoding and
// delimiter) goes with it: a store answers only for the record it kept.
class RatingStore {
public:
    virtual ~RatingStore() = default;
    virtual bool taking() const noexcept = 0;  // else keeping
    virtual void keep(std::uint64_t print, const Rating& rating) = 0;
    // Nothing when the store has no rating for this record, from then on.
    virtual std::optional<Rating> take(std::uint64_t print, bool indexText) = 0;
};

struct InputOptions {
    std::optional<encoding::Encoding> encoding;   // else told from the bytes
    std::optional<char> delimiter;                // ',' or '\t'; else told from the header line
    bool windowFallback = false;                  // read as the window does; see RecordRater
    bool everyFieldInUtf8 = false;                // else only the fields the rater reads are converted
    bool indexText = true;                        // else ratings carry the index without its display text
    RatingStore* ratings = nullptr;               // --variant: kept by the first reading, taken by the second
    const fitted::LineBook* lines = nullptr;      // --lines: the user's lines beside the table's
    RaceValues values;                            // --venue, --going, --surface, --distance, --course
    std::array<std::string, kColumnCount> cells;  // --column QUANTITY=HEADER: the header cell to read
};

using Reporter = std::function<void(std::string_view where, std::string_view what)>;

enum class LineKind {
    Above,  // a line above the header, passed through
    Header,
    Record,
    Blank,  // a line with nothing on it, as spreadsheets leave at the end
};

struct RatedLine {
    LineKind kind = LineKind::Record;
    std::size_t line = 0;  // the line it begins on, from 1
    // Header and Record: as read, in the input's encoding; Above: the line's
    // bytes are its text.
    const csv::Record* record = nullptr;
    // Header and Record: in UTF-8 (the fields the rater does not read stay
    // in CP932 unless everyFieldInUtf8), a short record padded with empty
    // fields to the header's width. A malformed record's raw fields.
    std::span<const std::string_view> fields;
    Rating rating;  // Record
    bool malformed = false;
};

class RatedInput {
public:
    // Reads up to the header; throws std::system_error when the bytes cannot
    // be read. The label names the input in reports.
    RatedInput(InputBytes& bytes, std::string label, const InputOptions& options, Reporter report);
    ~RatedInput();
    RatedInput(const RatedInput&) = delete;
    RatedInput& operator=(const RatedInput&) = delete;

    // False when there is nothing to rate: no header (reported), a usage or
    // data error in it (reported), or no line at all.
    bool usable() const noexcept { return usable_; }

    // The next line, valid until the next call; false at the end. Inline:
    // a record of the common kind (UTF-8 told from the bytes, as wide as the
    // header, well-formed) goes straight to the rater.
    bool next(RatedLine& line) {
        if (!readingRecords_) return nextBeforeRecords(line);
        if (!reader_->next(record_)) return false;
        line.record = &record_;
        line.line = record_.line;
        if (!whole_ || record_.fields.size() != headerUtf8_.size() || record_.malformation || record_.blank())
            return nextOtherRecord(line);
        line.kind = LineKind::Record;
        line.malformed = false;
        line.fields = record_.fields;
        // Made right in its place, not assigned from a copy: the engine's
        // display text would be read back just after it was written.
        ::new (static_cast<void*>(&line.rating)) Rating(rated(record_.fields));
        return true;
    }

    encoding::Encoding encoding() const noexcept { return encoding_; }
    char delimiter() const noexcept { return delimiter_; }
    bool hadByteOrderMark() const noexcept { return reader_ && reader_->hadByteOrderMark(); }
    // A print of the record last read: its bytes, and the input's header,
    // encoding and delimiter. Two records of one print are one record read twice.
    std::uint64_t recordPrint() const noexcept;
    // Whether the header's line ended in CR LF: the output's lines then do too.
    bool crlf() const noexcept;
    const ColumnPositions& columns() const noexcept { return positions_; }
    std::span<const std::string> header() const noexcept { return headerUtf8_; }  // as spelled, in UTF-8
    std::size_t headerLine() const noexcept;

    // Something was reported: malformed records, undecodable bytes, a header
    // that cannot be rated by; or an option that does not fit the input.
    bool dataError() const noexcept { return dataError_; }
    bool usageError() const noexcept { return usageError_; }

private:
    struct KeptLine {
        std::size_t line;
        std::string text;
    };
    struct KeptHeader;

    bool nextBeforeRecords(RatedLine& line);
    bool nextOtherRecord(RatedLine& line);
    void findHeader();
    bool readLine(csv::Record& record);
    bool adoptHeader(const csv::Record& record, std::span<const std::string_view> utf8);
    bool decode(const csv::Record& record, bool every);
    void where(std::size_t line, std::string_view what);
    Rating rated(std::span<const std::string_view> fields) const {
        return options_.ratings ? keptOrRated(fields) : rater_->rate(fields);
    }
    Rating keptOrRated(std::span<const std::string_view> fields) const;

    InputBytes& bytes_;
    std::string label_;
    const InputOptions& options_;
    Reporter report_;
    encoding::Encoding encoding_ = encoding::Encoding::Utf8;
    bool forcedEncoding_ = false;
    char delimiter_ = ',';
    std::unique_ptr<csv::Reader> reader_;
    csv::Record record_;
    std::vector<KeptLine> above_;
    std::size_t aboveGiven_ = 0;
    std::unique_ptr<KeptHeader> header_;
    bool readingRecords_ = false;  // the lines above and the header are given
    bool whole_ = false;           // UTF-8 told from the bytes: every record decodes as it is
    std::vector<std::string> headerUtf8_;
    ColumnPositions positions_;
    std::optional<RecordRater> rater_;
    std::uint64_t inputPrint_ = 0;  // of the header, encoding and delimiter the records are rated by
    std::vector<bool> read_;        // the columns the rater reads, by position
    std::unique_ptr<encoding::Converter> toUtf8_;
    std::vector<std::string_view> fields_;
    std::span<const std::string_view> decoded_;  // the last record's fields in UTF-8
    char lineDelimiter_ = ',';                   // the one the last line was split at
    std::vector<std::string> converted_;
    bool usable_ = false;
    bool dataError_ = false;
    bool usageError_ = false;
    bool decodeReported_ = false;
};

}  // namespace kestrova::rate

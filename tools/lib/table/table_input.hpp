// The one reading of a table, for results, race cards and variant files
// alike: bytes in, each line out with its fields in UTF-8.
//
//   FileSource bytes(path);                      // or MemoryBytes
//   TableInput input(bytes, label, options, report);
//   if (input.findHeader(test))                  // the reader's own header test
//       for (TableLine line; input.next(line);)  // Above, Header, Record, Blank
//           use(line.fields);
//
// On the way: the encoding (UTF-8 or CP932) is told from the bytes unless
// given, which reads the input twice; the header is the first of the first
// 10 lines the test takes (lines above it, a title or two, come out as they
// are); a line with tabs and no comma outside quotes is split at tabs, and
// the header's delimiter is the table's, unless one is given. Problems go to
// the reporter as "where" and "what" and are remembered as a data or usage
// error; so is an input of no records (nothing, blank lines, or a header
// alone), unless the reader allows one. The options and the bytes must
// outlive the TableInput; one reads one input once (make another over the
// rewound bytes to read it again).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/table/csv/reader.hpp"
#include "lib/table/encoding/converter.hpp"
#include "lib/table/encoding/encoding.hpp"
#include "lib/table/input_bytes.hpp"

namespace kestrova::table {

struct TableOptions {
    std::optional<encoding::Encoding> encoding;  // else told from the bytes
    std::optional<char> delimiter;               // ',' or '\t'; else told from the header line
};

using Reporter = std::function<void(std::string_view where, std::string_view what)>;

// What a reader makes of a line that may be its header.
struct HeaderVerdict {
    std::vector<std::string> missing;   // what it lacks to be the header; empty: it is
    std::vector<std::string> problems;  // it is the header, but cannot be read by: a data error
    std::vector<std::string> usage;     // it is the header, but an option gives what a column gives
    std::size_t named = 0;              // cells that name a column, to tell the likeliest header line
    bool isHeader() const noexcept { return missing.empty(); }
};

// Called with a line's cells as column names are matched (blanks dropped,
// kana in full width) and as the file spells them, in UTF-8.
using HeaderTest =
    std::function<HeaderVerdict(std::span<const std::string_view> cells, std::span<const std::string_view> spelled)>;

enum class LineKind {
    Above,  // a line above the header, passed through
    Header,
    Record,
    Blank,  // a line with nothing on it, as spreadsheets leave at the end
};

struct TableLine {
    LineKind kind = LineKind::Record;
    std::size_t line = 0;  // the line it begins on, from 1
    // Header and Record: as read, in the input's encoding; Above: the line's
    // bytes are its text.
    const csv::Record* record = nullptr;
    // Header and Record: in UTF-8 (fields outside convertOnly's stay in
    // CP932), a short record padded with empty fields to the header's width.
    // A malformed record's raw fields.
    std::span<const std::string_view> fields;
    bool malformed = false;  // a record malformed, or not in the encoding: reported
};

class TableInput {
public:
    // Tells the encoding; throws std::system_error when the bytes cannot be
    // read. The label names the input in reports.
    TableInput(InputBytes& bytes, std::string label, const TableOptions& options, Reporter report);
    // Goes on with the records of the input from's header was read from, out
    // of other bytes: a piece of that input that begins at a record's start
    // on line firstLine, read as from's records are (encoding, delimiter,
    // header width, fields converted). For an input split into pieces that
    // are read side by side; from must outlive it.
    TableInput(InputBytes& bytes, const TableInput& from, std::size_t firstLine, Reporter report);
    ~TableInput();
    TableInput(const TableInput&) = delete;
    TableInput& operator=(const TableInput&) = delete;

    // Reads up to the header: true when a line is taken. Otherwise what the
    // likeliest line lacks is reported ("no records" for an input of blank
    // lines alone), or its malformation or bytes not in the encoding.
    bool findHeader(const HeaderTest& test);

    // An input of no records is none of the reader's errors: a file of rows
    // given beside the tables of races (a variant or lines file) may have
    // none. Before findHeader. Otherwise an input of nothing or blank lines
    // is reported as "no records", and one whose header no record follows
    // (a refused record is one) as "only a header" when next() ends.
    void allowNoRecords() noexcept { recordsNeeded_ = false; }

    // False when there is no header to read records by.
    bool usable() const noexcept { return usable_; }

    // After the header: of a CP932 input only these fields are converted
    // (by position; the others stay as read). All of them unless called.
    void convertOnly(std::vector<bool> fields) {
        convert_ = std::move(fields);
        convertAt_.clear();
        for (std::size_t i = 0; i < convert_.size(); ++i) {
            if (convert_[i]) convertAt_.push_back(i);
        }
    }

    // The next line, valid until the next call; false at the end. Inline:
    // a record of the common kind (UTF-8 told from the bytes, as wide as the
    // header, well-formed) is given as the reader split it.
    bool next(TableLine& line) {
        if (!readingRecords_) return nextBeforeRecords(line);
        if (!reader_->next(record_)) return false;
        line.record = &record_;
        line.line = record_.line;
        if (!whole_ || record_.fields.size() != headerUtf8_.size() || record_.malformation || record_.blank())
            return nextOtherRecord(line);
        line.kind = LineKind::Record;
        line.malformed = false;
        line.fields = record_.fields;
        return true;
    }

    // Once a record after the header has been given: the bytes read but not
    // yet given as records, and the line they begin on, for reading the rest
    // elsewhere; nothing while the reader is not at a record's start.
    struct Unread {
        std::string_view bytes;
        std::size_t line = 0;
    };
    std::optional<Unread> unread() const noexcept;

    // What a record not in the encoding is reported as, for the first one of
    // an input only.
    static std::string_view notInEncodingText(encoding::Encoding e);

    // The record next() gave last, as read.
    const csv::Record& record() const noexcept { return record_; }

    encoding::Encoding encoding() const noexcept { return encoding_; }
    char delimiter() const noexcept { return delimiter_; }
    bool hadByteOrderMark() const noexcept { return reader_ && reader_->hadByteOrderMark(); }
    std::span<const std::string> header() const noexcept { return headerUtf8_; }  // as spelled, in UTF-8
    std::string_view headerText() const noexcept;                                 // as read
    std::size_t headerLine() const noexcept;
    // Whether the header's line ended in CR LF: the output's lines then do too.
    bool crlf() const noexcept;
    const std::string& label() const noexcept { return label_; }

    bool dataError() const noexcept { return dataError_; }
    bool usageError() const noexcept { return usageError_; }

    // Reports at the input's line: "label:line".
    void report(std::size_t line, std::string_view what);

private:
    struct KeptLine {
        std::size_t line;
        std::string text;
    };
    struct KeptHeader;

    bool nextBeforeRecords(TableLine& line);
    bool nextOtherRecord(TableLine& line);
    void reportNoRecords(std::string_view what);
    bool readLine(csv::Record& record);
    void adoptHeader(const csv::Record& record, std::span<const std::string_view> utf8);
    bool decode(const csv::Record& record, bool every);

    InputBytes& bytes_;
    std::string label_;
    const TableOptions& options_;
    Reporter report_;
    encoding::Encoding encoding_ = encoding::Encoding::Utf8;
    bool forcedEncoding_ = false;
    char delimiter_ = ',';
    std::unique_ptr<csv::Reader> reader_;
    csv::Record record_;
    std::vector<KeptLine> above_;
    std::size_t aboveGiven_ = 0;
    std::unique_ptr<KeptHeader> header_;
    // The lines above, the header and a record are given: an input of a
    // header alone is told before, and no record costs a test for it.
    bool readingRecords_ = false;
    bool headerGiven_ = false;
    bool whole_ = false;  // UTF-8 told from the bytes: every record decodes as it is
    std::vector<std::string> headerUtf8_;
    std::vector<bool> convert_;            // empty: every field
    std::vector<std::size_t> convertAt_;   // the fields convert_ names
    std::vector<std::size_t> everyField_;  // 0, 1, ... to the width of the last record
    std::unique_ptr<encoding::Converter> toUtf8_;
    std::vector<std::string_view> fields_;
    std::span<const std::string_view> decoded_;  // the last record's fields in UTF-8
    char lineDelimiter_ = ',';                   // the one the last line was split at
    std::vector<std::string> converted_;         // fields the converter's quick way does not take
    std::string arena_;                          // and those it does, one after another
    bool usable_ = false;
    bool recordsNeeded_ = true;
    bool ended_ = false;  // the input ended before any record
    bool dataError_ = false;
    bool usageError_ = false;
    bool decodeReported_ = false;
};

}  // namespace kestrova::table

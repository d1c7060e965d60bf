// Buffered CSV output to a file descriptor.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "lib/table/csv/cell_sink.hpp"
#include "lib/table/csv/record.hpp"
#include "lib/table/encoding/converter.hpp"

namespace kestrova::rate {

// Kept apart from input errors: a failed write ends the run.
class OutputError : public std::system_error {
public:
    using std::system_error::system_error;
};

// Where the index and refusal go: into columns of those names that the
// input already has, which a rated file does, or else after the fields.
// With --variant, the variant and adjusted columns follow them alike.
struct ResultColumns {
    std::optional<std::size_t> index;
    std::optional<std::size_t> refusal;
    std::optional<std::size_t> variant = {};
    std::optional<std::size_t> adjusted = {};
    bool withVariant = false;
};

// The texts of the variant and adjusted columns of one record.
struct VariantTexts {
    std::string_view variant;
    std::string_view adjusted;
};

class OutputSink {
public:
    static constexpr std::size_t kFlushAt = std::size_t{1} << 18;

    // With lineByLine every record is written as soon as it is complete, for
    // a person watching a terminal.
    explicit OutputSink(int fd, bool lineByLine = false);

    // Into memory rather than a file: every flush appends to out, which must
    // outlive the sink. For a caller given bytes that hands back bytes.
    explicit OutputSink(std::string& out);

    // Records from now on are converted by this converter, or passed through
    // as bytes when it is null. It must outlive its use.
    void recodeWith(encoding::Converter* converter) noexcept { recode_ = converter; }

    // Records from now on give their cells to sink too, in the output's
    // encoding; null for none. It must outlive its use.
    void keepCellsIn(csv::CellSink* sink) noexcept { cells_ = sink; }

    // The delimiter written between fields (',' or '\t'), and the one the
    // records from now on were read with: a record split at another is
    // written field by field, never copied whole.
    void setDelimiter(char output) noexcept { delimiter_ = output; }
    void setInputDelimiter(char input) noexcept { inputDelimiter_ = input; }
    // What ends every line written: LF, or CR LF for an input saved so.
    void setCrLf(bool crlf) noexcept { lineEnd_ = crlf ? "\r\n" : "\n"; }

    // One record: the fields, quoted where needed, empty ones up to width
    // when it has fewer, the index and the refusal (and the variant texts,
    // when at says so), and the line end. Gives how many characters could not be
    // written in the output encoding and were written as "?".
    std::size_t writeRecord(const csv::Record& record, std::string_view index, std::string_view refusal,
                            const ResultColumns& at = {}, std::size_t width = 0, const VariantTexts& variant = {});

    // Bytes as they are, such as a byte-order mark or a blank line.
    void writeBytes(std::string_view bytes);

    // A line as it was read, converted as records are, and the line end. Gives how
    // many characters were written as "?".
    std::size_t writeLine(std::string_view bytes);

    // Bytes made elsewhere (a piece rated on another thread), after what is
    // buffered and without a copy into the buffer.
    void writeThrough(std::string_view bytes);

    // Throws OutputError when the bytes cannot be written.
    void flush();

private:
    // A plain byte buffer rather than a string: every record appends five
    // pieces, and each append on a string pays for its checks and terminator.
    void put(std::string_view bytes) {
        if (bytes.empty()) return;  // an empty view may have no data at all, not even for memcpy
        if (bytes.size() > capacity_ - size_) makeRoom(bytes.size());
        std::memcpy(buffer_.get() + size_, bytes.data(), bytes.size());
        size_ += bytes.size();
    }
    struct Results {
        std::string_view index, refusal;
        const VariantTexts* variant;  // by reference: a copy read back the caller's fresh stores whole
    };
    bool copiesWhole(const csv::Record& record, const ResultColumns& at, std::size_t width) const noexcept;
    bool putPlain(const csv::Record& record, std::string_view index, std::string_view refusal, const ResultColumns& at,
                  std::size_t width);
    template <class Put>
    void emit(const csv::Record& record, const Results& results, const ResultColumns& at, std::size_t width, Put&& put);
    void giveCells(const csv::Record& record, const Results& results, const ResultColumns& at, std::size_t width);
    void makeRoom(std::size_t bytes);
    void recordDone();

    int fd_;
    std::string* memory_ = nullptr;
    bool lineByLine_;
    char delimiter_ = ',';
    char inputDelimiter_ = ',';
    std::string_view lineEnd_ = "\n";
    std::size_t capacity_;
    std::size_t size_ = 0;
    std::unique_ptr<char[]> buffer_;
    std::string quoted_;  // a field that needs quotes, on its way to the buffer
    encoding::Converter* recode_ = nullptr;
    csv::CellSink* cells_ = nullptr;
    std::string cell_;       // a cell converted for cells_
    std::string line_;       // a record before it is converted
    std::string converted_;  // and after
};

}  // namespace kestrova::rate

// Buffered CSV output to a file descriptor.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "csv/record.hpp"

namespace kestrova::rate {

// Kept apart from input errors: a failed write ends the run.
class OutputError : public std::system_error {
public:
    using std::system_error::system_error;
};

class OutputSink {
public:
    static constexpr std::size_t kFlushAt = std::size_t{1} << 18;

    explicit OutputSink(int fd);

    // One record: the fields, quoted where needed, the two added columns and
    // an LF.
    void writeRecord(const csv::Record& record, std::string_view index, std::string_view refusal) {
        writeFields(record);
        writeRating(index, refusal);
    }

    // The same in two halves: the input fields, then the two added columns
    // and the end of the record.
    void writeFields(const csv::Record& record);
    void writeRating(std::string_view index, std::string_view refusal);

    // Throws OutputError when the bytes cannot be written.
    void flush();

private:
    int fd_;
    std::string buffer_;
};

}  // namespace kestrova::rate

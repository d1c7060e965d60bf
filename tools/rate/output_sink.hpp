// Buffered CSV output to a file descriptor.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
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
    void writeRecord(const csv::Record& record, std::string_view index, std::string_view refusal);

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
    void putField(std::string_view field);
    void makeRoom(std::size_t bytes);

    int fd_;
    std::size_t capacity_;
    std::size_t size_ = 0;
    std::unique_ptr<char[]> buffer_;
    std::string quoted_;  // a field that needs quotes, on its way to the buffer
};

}  // namespace kestrova::rate

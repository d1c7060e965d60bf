// Buffered CSV output to a file descriptor.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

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

    // One record: the fields, quoted where needed, and an LF.
    void writeRecord(std::span<const std::string_view> fields, std::string_view index, std::string_view refusal);

    // Throws OutputError when the bytes cannot be written.
    void flush();

private:
    int fd_;
    std::string buffer_;
};

}  // namespace kestrova::rate

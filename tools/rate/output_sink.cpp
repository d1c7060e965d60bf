#include "rate/output_sink.hpp"

#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "csv/field_writer.hpp"

namespace kestrova::rate {

// Room for a full buffer plus one ordinary record, so the steady state never
// grows the string.
OutputSink::OutputSink(int fd) : fd_(fd) { buffer_.reserve(kFlushAt * 2); }

void OutputSink::writeFields(const csv::Record& record) {
    if (record.plain) {
        buffer_.append(record.text).push_back(',');
        return;
    }
    for (const std::string_view f : record.fields) {
        csv::appendField(buffer_, f);
        buffer_.push_back(',');
    }
}

void OutputSink::writeRating(std::string_view index, std::string_view refusal) {
    csv::appendField(buffer_, index);
    buffer_.push_back(',');
    csv::appendField(buffer_, refusal);
    buffer_.push_back('\n');
    if (buffer_.size() >= kFlushAt) flush();
}

void OutputSink::flush() {
    std::string_view rest = buffer_;
    while (!rest.empty()) {
        const ssize_t n = ::write(fd_, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw OutputError(errno, std::generic_category());
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    buffer_.clear();
}

}  // namespace kestrova::rate

#include "rate/output_sink.hpp"

#include <system_error>

#include "csv/field_writer.hpp"
#include "platform/file_io.hpp"

namespace kestrova::rate {

// Room for a full buffer plus ordinary records, so the steady state only
// flushes and never grows the buffer.
OutputSink::OutputSink(int fd) : fd_(fd), capacity_(kFlushAt * 2), buffer_(new char[capacity_]) {}

void OutputSink::writeRecord(const csv::Record& record, std::string_view index, std::string_view refusal) {
    if (record.plain) {
        put(record.text);
        put(",");
    } else {
        for (const std::string_view f : record.fields) {
            putField(f);
            put(",");
        }
    }
    putField(index);
    put(",");
    putField(refusal);
    put("\n");
    if (size_ >= kFlushAt) flush();
}

void OutputSink::putField(std::string_view field) {
    if (!csv::needsQuotes(field)) {
        put(field);
        return;
    }
    quoted_.clear();
    csv::appendField(quoted_, field);
    put(quoted_);
}

// Writes out what is buffered; a piece longer than the whole buffer gets a
// buffer of its own size, kept from then on.
void OutputSink::makeRoom(std::size_t bytes) {
    flush();
    if (bytes <= capacity_) return;
    buffer_ = std::make_unique<char[]>(bytes);
    capacity_ = bytes;
}

void OutputSink::flush() {
    const int error = platform::writeAll(fd_, std::string_view(buffer_.get(), size_));
    if (error != 0) throw OutputError(error, std::generic_category());
    size_ = 0;
}

}  // namespace kestrova::rate

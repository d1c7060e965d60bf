#include "rate/output_sink.hpp"

#include <algorithm>
#include <system_error>

#include "lib/table/csv/field_writer.hpp"
#include "platform/file_io.hpp"

namespace kestrova::rate {

// Room for a full buffer plus ordinary records, so the steady state only
// flushes and never grows the buffer.
OutputSink::OutputSink(int fd, bool lineByLine)
    : fd_(fd), lineByLine_(lineByLine), capacity_(kFlushAt * 2), buffer_(new char[capacity_]) {}

// The descriptor -1 is never written to, since flush appends to memory_ and returns before
// reaching it.
OutputSink::OutputSink(std::string& out) : OutputSink(-1) {
    memory_ = &out;
}

namespace {

// The output record's field at i, below the wider of the record and the
// header: the results in their own columns, else the record's field.
template <class Results>
std::string_view fieldAt(const csv::Record& record, const Results& results, const ResultColumns& at, std::size_t i) {
    if (i == at.index) return results.index;
    if (i == at.refusal) return results.refusal;
    if (at.withVariant && i == at.variant) return results.variant->variant;
    if (at.withVariant && i == at.adjusted) return results.variant->adjusted;
    return i < record.fields.size() ? record.fields[i] : std::string_view{};
}

// The results that have no column of their own, in the order they follow the fields.
template <class Results, class Visit>
void forEachResultAfter(const Results& results, const ResultColumns& at, Visit&& visit) {
    if (!at.index) visit(results.index);
    if (!at.refusal) visit(results.refusal);
    if (at.withVariant) {
        if (!at.variant) visit(results.variant->variant);
        if (!at.adjusted) visit(results.variant->adjusted);
    }
}

}  // namespace

template <class Put>
void OutputSink::emit(const csv::Record& record, const Results& results, const ResultColumns& at, std::size_t width,
                      Put&& put) {
    const std::string_view delimiter(&delimiter_, 1);
    const auto putField = [&](std::string_view field) {
        if (!csv::needsQuotes(field, delimiter_)) {
            put(field);
            return;
        }
        quoted_.clear();
        csv::appendField(quoted_, field, delimiter_);
        put(quoted_);
    };
    const std::size_t fields = std::max(record.fields.size(), width);
    if (copiesWhole(record, at, width)) {
        put(record.text);
    } else {
        for (std::size_t i = 0; i < fields; ++i) {
            if (i > 0) put(delimiter);
            putField(fieldAt(record, results, at, i));
        }
    }
    forEachResultAfter(results, at, [&](std::string_view text) {
        put(delimiter);
        putField(text);
    });
    put(lineEnd_);
}

void OutputSink::giveCells(const csv::Record& record, const Results& results, const ResultColumns& at,
                           std::size_t width) {
    const auto give = [&](std::string_view field) {
        if (recode_ == nullptr) {
            cells_->cell(field);
            return;
        }
        cell_.clear();
        recode_->convertReplacing(field, cell_);
        cells_->cell(cell_);
    };
    const std::size_t fields = std::max(record.fields.size(), width);
    for (std::size_t i = 0; i < fields; ++i) give(fieldAt(record, results, at, i));
    forEachResultAfter(results, at, give);
    cells_->endRow();
}

bool OutputSink::copiesWhole(const csv::Record& record, const ResultColumns& at, std::size_t width) const noexcept {
    return record.plain && !at.index && !at.refusal && !at.variant && !at.adjusted && inputDelimiter_ == delimiter_ &&
           width <= record.fields.size();
}

// The common record, copied whole with its index and refusal after it, goes
// into the buffer in one reservation: a put per piece reloaded and stored the
// buffer's size five times a record. Measured on realistic-1M, one core, in
// turns: 186 against 193 ms of CPU time (perf stat, six runs each).
bool OutputSink::putPlain(const csv::Record& record, std::string_view index, std::string_view refusal,
                          const ResultColumns& at, std::size_t width) {
    if (recode_ != nullptr || cells_ != nullptr || at.withVariant || !copiesWhole(record, at, width) ||
        csv::needsQuotes(index, delimiter_) || csv::needsQuotes(refusal, delimiter_))
        return false;
    const std::size_t n = record.text.size() + index.size() + refusal.size() + 2 + lineEnd_.size();
    if (n > capacity_ - size_) makeRoom(n);
    char* to = buffer_.get() + size_;
    const auto copy = [&to](std::string_view bytes) {
        if (bytes.empty()) return;  // an empty view may have no data at all
        std::memcpy(to, bytes.data(), bytes.size());
        to += bytes.size();
    };
    copy(record.text);
    *to++ = delimiter_;
    copy(index);
    *to++ = delimiter_;
    copy(refusal);
    copy(lineEnd_);
    size_ = static_cast<std::size_t>(to - buffer_.get());
    return true;
}

std::size_t OutputSink::writeRecord(const csv::Record& record, std::string_view index, std::string_view refusal,
                                    const ResultColumns& at, std::size_t width, const VariantTexts& variant) {
    if (putPlain(record, index, refusal, at, width)) {
        recordDone();
        return 0;
    }
    std::size_t replaced = 0;
    const Results results{index, refusal, &variant};
    if (recode_ == nullptr) {
        emit(record, results, at, width, [this](std::string_view b) { put(b); });
    } else {
        line_.clear();
        emit(record, results, at, width, [this](std::string_view b) { line_.append(b); });
        converted_.clear();
        replaced = recode_->convertReplacing(line_, converted_);
        put(converted_);
    }
    if (cells_ != nullptr) giveCells(record, results, at, width);
    recordDone();
    return replaced;
}

void OutputSink::writeBytes(std::string_view bytes) {
    put(bytes);
    recordDone();
}

std::size_t OutputSink::writeLine(std::string_view bytes) {
    std::size_t replaced = 0;
    if (recode_ == nullptr) {
        put(bytes);
    } else {
        converted_.clear();
        replaced = recode_->convertReplacing(bytes, converted_);
        put(converted_);
    }
    put(lineEnd_);
    recordDone();
    return replaced;
}

void OutputSink::recordDone() {
    // Below kFlushAt, 262144 bytes, the buffer is kept. Its capacity is at least twice that, so
    // the next record starts with room for 262145 bytes or more.
    if (lineByLine_ || size_ >= kFlushAt) flush();
}

// Writes out what is buffered; a piece longer than the whole buffer gets a
// buffer of its own size, kept from then on.
void OutputSink::makeRoom(std::size_t bytes) {
    flush();
    if (bytes <= capacity_) return;
    // The old bytes need no copying, as the flush above has emptied the buffer.
    buffer_ = std::make_unique<char[]>(bytes);
    capacity_ = bytes;
}

void OutputSink::writeThrough(std::string_view bytes) {
    flush();
    if (memory_ != nullptr) {
        memory_->append(bytes);
        return;
    }
    if (const int error = platform::writeAll(fd_, bytes); error != 0) throw OutputError(error, std::generic_category());
}

void OutputSink::flush() {
    if (memory_ != nullptr) {
        memory_->append(buffer_.get(), size_);
        size_ = 0;
        return;
    }
    const int error = platform::writeAll(fd_, std::string_view(buffer_.get(), size_));
    if (error != 0) throw OutputError(error, std::generic_category());
    size_ = 0;
}

}  // namespace kestrova::rate

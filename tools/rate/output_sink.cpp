#include "rate/output_sink.hpp"

#include <algorithm>
#include <system_error>

#include "csv/field_writer.hpp"
#include "platform/file_io.hpp"

namespace kestrova::rate {

// Room for a full buffer plus ordinary records, so the steady state only
// flushes and never grows the buffer.
OutputSink::OutputSink(int fd, bool lineByLine)
    : fd_(fd), lineByLine_(lineByLine), capacity_(kFlushAt * 2), buffer_(new char[capacity_]) {}

OutputSink::OutputSink(std::string& out) : OutputSink(-1) {
    memory_ = &out;
}

namespace {

// The fields of the output record in order, each with whether it comes after
// the record's own: those (unless ownFields is false), empty ones up to width,
// then the results in their columns or after the fields.
template <class Results, class Visit>
void forEachField(const csv::Record& record, const Results& results, const ResultColumns& at, std::size_t width,
                  bool ownFields, Visit&& visit) {
    if (ownFields) {
        const auto fieldAt = [&](std::size_t i) {
            if (i == at.index) return results.index;
            if (i == at.refusal) return results.refusal;
            if (at.withVariant && i == at.variant) return results.variant.variant;
            if (at.withVariant && i == at.adjusted) return results.variant.adjusted;
            return i < record.fields.size() ? record.fields[i] : std::string_view{};
        };
        const std::size_t fields = std::max(record.fields.size(), width);
        for (std::size_t i = 0; i < fields; ++i) visit(fieldAt(i), i == 0);
    }
    const auto after = [&](const std::optional<std::size_t>& in, std::string_view text) {
        if (!in) visit(text, false);
    };
    after(at.index, results.index);
    after(at.refusal, results.refusal);
    if (at.withVariant) {
        after(at.variant, results.variant.variant);
        after(at.adjusted, results.variant.adjusted);
    }
}

}  // namespace

template <class Put>
void OutputSink::emit(const csv::Record& record, const Results& results, const ResultColumns& at, std::size_t width,
                      Put&& put) {
    const std::string_view delimiter(&delimiter_, 1);
    // A record none of whose fields change, split as the output is, goes as it was read.
    const bool whole = record.plain && !at.index && !at.refusal && !at.variant && !at.adjusted &&
                       inputDelimiter_ == delimiter_ && width <= record.fields.size();
    if (whole) put(record.text);
    forEachField(record, results, at, width, !whole, [&](std::string_view field, bool first) {
        if (!first) put(delimiter);
        if (!csv::needsQuotes(field, delimiter_)) {
            put(field);
            return;
        }
        quoted_.clear();
        csv::appendField(quoted_, field, delimiter_);
        put(quoted_);
    });
    put("\n");
}

void OutputSink::giveCells(const csv::Record& record, const Results& results, const ResultColumns& at,
                           std::size_t width) {
    forEachField(record, results, at, width, true, [&](std::string_view field, bool) {
        if (recode_ == nullptr) {
            cells_->cell(field);
            return;
        }
        cell_.clear();
        recode_->convertReplacing(field, cell_);
        cells_->cell(cell_);
    });
    cells_->endRow();
}

std::size_t OutputSink::writeRecord(const csv::Record& record, std::string_view index, std::string_view refusal,
                                    const ResultColumns& at, std::size_t width, const VariantTexts& variant) {
    std::size_t replaced = 0;
    const Results results{index, refusal, variant};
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
    put("\n");
    recordDone();
    return replaced;
}

void OutputSink::recordDone() {
    if (lineByLine_ || size_ >= kFlushAt) flush();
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

#include "lib/table/csv/reader.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrova::csv {

static_assert(Reader::kMaxRecordBytes == std::size_t{1} << 20, "the message for Malformation::TooLong names 1 MiB");

namespace {

std::size_t countLineFeeds(const char* from, const char* to) {
    return static_cast<std::size_t>(std::count(from, to, '\n'));
}

// The bytes that end an unquoted field. A quote inside one is a character
// like any other, as spreadsheet programs read it: ミス"ラッキー". One table
// per delimiter, fixed at compile time: the split of unquoted fields is the
// reader's innermost loop.
template <char Delimiter>
constexpr std::array<bool, 256> kStopsUnquoted = [] {
    std::array<bool, 256> stops{};
    stops[static_cast<unsigned char>(Delimiter)] = true;
    stops[static_cast<unsigned char>('\n')] = true;
    return stops;
}();

// The stops of 64 bytes from base, a bit each, for the fields of one record.
// With SSE2 they are found 16 bytes at a time, once for several fields: a
// byte loop mispredicted at nearly every field's end, and a 16-byte test per
// field cost more than it saved on fields of a few bytes.
struct StopBits {
    std::size_t base = 0;
    std::uint64_t bits = 0;
    bool valid = false;
};

#if defined(__SSE2__)
template <char Delimiter>
std::uint64_t stopBitsAt(const char* p) {
    const __m128i delimiter = _mm_set1_epi8(Delimiter);
    const __m128i lineFeed = _mm_set1_epi8('\n');
    std::uint64_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        const __m128i stops = _mm_or_si128(_mm_cmpeq_epi8(v, delimiter), _mm_cmpeq_epi8(v, lineFeed));
        bits |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(stops))} << (16 * i);
    }
    return bits;
}
#endif

// Where the unquoted field from j ends: its delimiter or line feed, or end.
template <char Delimiter>
std::size_t unquotedEnd(const char* data, std::size_t j, std::size_t end, [[maybe_unused]] StopBits& s) {
#if defined(__SSE2__)
    for (;;) {
        if (s.valid && j >= s.base && j - s.base < 64) {
            const std::uint64_t rest = s.bits >> (j - s.base);
            if (rest != 0) return j + static_cast<std::size_t>(std::countr_zero(rest));
            j = s.base + 64;
        }
        if (end - j < 64) break;
        s = {j, stopBitsAt<Delimiter>(data + j), true};
    }
#endif
    while (j < end && !kStopsUnquoted<Delimiter>[static_cast<unsigned char>(data[j])]) ++j;
    return j;
}

}  // namespace

Reader::Reader(ByteSource& source, std::size_t initialCapacity, std::size_t maxRecordBytes)
    : source_(source), maxRecordBytes_(maxRecordBytes), buffer_(std::max<std::size_t>(initialCapacity, 4)) {
    scratch_.reserve(buffer_.size());
    setDelimiter(',');
}

void Reader::setDelimiter(char delimiter) noexcept {
    delimiter_ = delimiter == '\t' ? '\t' : ',';
}

void Reader::readAgain() noexcept {
    begin_ = lastBegin_;
    line_ = lastLine_;
}

void Reader::grow() {
    buffer_.resize(buffer_.size() * 2);
    scratch_.reserve(buffer_.size());
}

bool Reader::next(Record& record) {
    if (!started_) skipByteOrderMark();
    scratch_.clear();
    for (;;) {
        if (skipping_ && !skipRestOfLine()) {
            refill();
            continue;
        }
        if (begin_ == end_) {
            if (eof_) return false;
            refill();
            continue;
        }
        const std::size_t start = begin_;
        const std::size_t line = line_;
        lastBegin_ = start;
        lastLine_ = line;
        const Step step = delimiter_ == '\t' ? parse<'\t'>(record) : parse<','>(record);
        if (step == Step::Done) {
            // Whole, but too long all the same; an unclosed quote runs to the end of input.
            const bool open = record.malformation == Malformation::UnterminatedQuote;
            if ((open ? end_ : begin_) - start > maxRecordBytes_) {
                begin_ = start;
                line_ = line;
                tooLong(record);
            }
            return true;
        }
        scratch_.clear();  // drop what the unfinished attempt unescaped
        if (end_ - begin_ > maxRecordBytes_) {
            tooLong(record);
            return true;
        }
        refill();
    }
}

void Reader::skipByteOrderMark() {
    started_ = true;
    while (end_ < 3 && !eof_) refill();
    byteOrderMark_ = end_ >= 3 && std::memcmp(buffer_.data(), "\xEF\xBB\xBF", 3) == 0;
    if (byteOrderMark_) begin_ = 3;
}

// Keeps the unfinished record, moved to the front, and reads at least as many
// new bytes as it already has, so re-parsing a long record stays linear.
void Reader::refill() {
    const std::size_t kept = end_ - begin_;
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, kept);
        begin_ = 0;
        end_ = kept;
    }
    if (end_ == buffer_.size()) grow();
    const std::size_t want = std::min(buffer_.size() - end_, std::max<std::size_t>(kept, 1));
    for (std::size_t got = 0; got < want;) {
        const std::size_t n = source_.read(std::span<char>(buffer_.data() + end_, buffer_.size() - end_));
        if (n == 0) {
            eof_ = true;
            return;
        }
        end_ += n;
        got += n;
    }
}

// Parses the record at begin_ from scratch; asks for more input when the
// record may go on past the bytes read so far.
template <char Delimiter>
Reader::Step Reader::parse(Record& record) {
    record.fields.clear();
    record.malformation.reset();
    const char* data = buffer_.data();
    std::size_t at = begin_;
    bool anyQuoted = false;  // only a quoted field can hold a line break or a quote
    StopBits stops;
    for (bool recordEnds = false; !recordEnds;) {
        if (at < end_ && data[at] == '"') {
            anyQuoted = true;
            const Step step = parseQuoted(at, recordEnds, record);
            if (step == Step::NeedMore || record.malformation) return step;
            continue;
        }
        // An unquoted field, up to its delimiter or line feed; the common case,
        // so it is split here rather than in a call of its own.
        const std::size_t j = unquotedEnd<Delimiter>(data, at, end_, stops);
        if (j == end_ && !eof_) return Step::NeedMore;
        std::size_t size = j - at;
        recordEnds = j == end_ || data[j] == '\n';
        if (j < end_ && recordEnds && size > 0 && data[j - 1] == '\r') --size;  // CRLF ends the record
        record.fields.emplace_back(data + at, size);
        at = j == end_ ? j : j + 1;
    }
    finish(record, at, anyQuoted);
    return Step::Done;
}

Reader::Step Reader::parseQuoted(std::size_t& at, bool& recordEnds, Record& record) {
    const char* data = buffer_.data();
    const std::size_t opening = at;
    std::size_t segment = at + 1;  // start of the text not yet taken into the field
    bool unescaped = false;
    const std::size_t scratchStart = scratch_.size();
    for (std::size_t from = segment;;) {
        const void* hit = std::memchr(data + from, '"', end_ - from);
        if (hit == nullptr) {
            if (!eof_) return Step::NeedMore;
            return fault(opening, Malformation::UnterminatedQuote, record);
        }
        const std::size_t quote = static_cast<std::size_t>(static_cast<const char*>(hit) - data);
        const std::size_t after = quote + 1;
        if (after == end_ && !eof_) return Step::NeedMore;
        if (after < end_ && data[after] == '"') {  // a doubled quote stands for one
            scratch_.append(data + segment, after - segment);
            unescaped = true;
            segment = after + 1;
            from = segment;
            continue;
        }
        std::size_t next = after;
        if (after == end_) {
            recordEnds = true;
        } else if (data[after] == delimiter_) {
            next = after + 1;
        } else if (data[after] == '\n') {
            recordEnds = true;
            next = after + 1;
        } else if (data[after] == '\r' && after + 1 < end_ && data[after + 1] == '\n') {
            recordEnds = true;
            next = after + 2;
        } else if (data[after] == '\r' && after + 1 == end_ && !eof_) {
            return Step::NeedMore;
        } else {
            return fault(after, Malformation::TextAfterClosingQuote, record);
        }
        if (unescaped) {
            scratch_.append(data + segment, quote - segment);
            record.fields.emplace_back(scratch_.data() + scratchStart, scratch_.size() - scratchStart);
        } else {
            record.fields.emplace_back(data + segment, quote - segment);
        }
        at = next;
        return Step::Done;
    }
}

// The record runs on to the end of the line the fault is on; reading carries
// on at the next line, so one bad quote costs one record, not the rest.
Reader::Step Reader::fault(std::size_t at, Malformation kind, Record& record) {
    const char* data = buffer_.data();
    const void* lf = std::memchr(data + at, '\n', end_ - at);
    if (lf == nullptr && !eof_) return Step::NeedMore;
    const std::size_t lineEnd = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) : end_;
    std::size_t rawEnd = lineEnd;
    if (lf && rawEnd > begin_ && data[rawEnd - 1] == '\r') --rawEnd;

    record.malformation = kind;
    record.plain = false;
    record.faultLine = line_ + countLineFeeds(data + begin_, data + at);
    record.line = line_;
    splitRaw(begin_, rawEnd, record);
    const std::size_t next = lf ? lineEnd + 1 : end_;
    line_ += countLineFeeds(data + begin_, data + next);
    begin_ = next;
    return Step::Done;
}

// The record is its first line, up to the limit, split like a malformed one;
// reading resumes on the next line.
void Reader::tooLong(Record& record) {
    const char* data = buffer_.data();
    const std::size_t limit = std::min(end_, begin_ + maxRecordBytes_);
    const void* lf = std::memchr(data + begin_, '\n', limit - begin_);
    const std::size_t lineEnd = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) : limit;
    record.malformation = Malformation::TooLong;
    record.plain = false;
    record.line = line_;
    record.faultLine = line_;
    splitRaw(begin_, lineEnd, record);
    // Its fields stay in the buffer until the next read; the rest of the
    // line is dropped from then on.
    begin_ = lineEnd;
    skipping_ = true;
}

// A malformed record keeps its raw text, split at every delimiter, quotes and
// all, so that nothing of it is lost on the way out.
void Reader::splitRaw(std::size_t from, std::size_t to, Record& record) const {
    const char* data = buffer_.data();
    record.fields.clear();
    record.text = std::string_view(data + from, to - from);
    for (;;) {
        const void* hit = std::memchr(data + from, delimiter_, to - from);
        const std::size_t end = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - data) : to;
        record.fields.emplace_back(data + from, end - from);
        if (!hit) break;
        from = end + 1;
    }
}

// Drops bytes up to and with the next line feed; false when more input is
// needed to find it.
bool Reader::skipRestOfLine() {
    const void* lf = std::memchr(buffer_.data() + begin_, '\n', end_ - begin_);
    if (lf == nullptr) {
        begin_ = end_;
        if (eof_) skipping_ = false;
        return eof_;
    }
    begin_ = static_cast<std::size_t>(static_cast<const char*>(lf) - buffer_.data()) + 1;
    ++line_;
    skipping_ = false;
    return true;
}

void Reader::finish(Record& record, std::size_t next, bool anyQuoted) {
    const char* data = buffer_.data();
    record.line = line_;
    record.plain = false;
    record.crlf = false;
    std::size_t textEnd = next;
    if (textEnd > begin_ && data[textEnd - 1] == '\n') {
        --textEnd;
        if (textEnd > begin_ && data[textEnd - 1] == '\r') {
            --textEnd;
            record.crlf = true;
        }
    }
    record.text = std::string_view(data + begin_, textEnd - begin_);
    if (!anyQuoted) record.plain = std::memchr(record.text.data(), '\r', record.text.size()) == nullptr;
    if (anyQuoted) {
        line_ += countLineFeeds(data + begin_, data + next);
    } else if (next > begin_ && data[next - 1] == '\n') {
        ++line_;
    }
    begin_ = next;
}

}  // namespace kestrova::csv

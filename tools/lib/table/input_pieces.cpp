#include "lib/table/input_pieces.hpp"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "lib/table/csv/reader.hpp"

namespace kestrova::table {
namespace {

// Pieces of a megabyte (InputPieces::kPieceBytes): each costs its reader,
// rater and display-text cache anew, about 0.5 ms. Measured with --jobs 4 on
// realistic-1M (perf stat, 7 runs, one run): 256 kB pieces took 16 % more
// CPU time and 512 kB 6 % more than 1 MB, for no shorter wall time.

// A piece grows past its size while its last record is not known to end;
// this much beyond it, it is cut at a line end all the same, and the reader
// of the piece finds the record it cannot read alone.
constexpr std::size_t kLongestGuess = 2 * csv::Reader::kMaxRecordBytes;
constexpr std::size_t kLookBack = std::size_t{1} << 13;

const char* find(std::string_view bytes, std::size_t from, std::size_t to, char c) {
    return static_cast<const char*>(std::memchr(bytes.data() + from, c, to - from));
}

// The end of the record that begins at start, read by the reader's rules:
// a quote opens a field only at its start, a doubled quote in it stands for
// one, and a fault runs the record to the end of the line it is on.
std::optional<std::size_t> recordEnd(std::string_view bytes, std::size_t start, char delimiter) {
    const std::size_t size = bytes.size();
    const auto lineEndFrom = [&](std::size_t at) -> std::optional<std::size_t> {
        const char* lf = find(bytes, at, size, '\n');
        if (lf == nullptr) return std::nullopt;
        return static_cast<std::size_t>(lf - bytes.data()) + 1;
    };
    for (std::size_t at = start;;) {
        if (at < size && bytes[at] == '"') {
            for (std::size_t from = at + 1;;) {
                const char* quote = find(bytes, from, size, '"');
                if (quote == nullptr) return std::nullopt;
                const std::size_t after = static_cast<std::size_t>(quote - bytes.data()) + 1;
                if (after >= size) return std::nullopt;
                const char c = bytes[after];
                if (c == '"') {
                    from = after + 1;
                    continue;
                }
                if (c == delimiter) {
                    at = after + 1;
                    break;
                }
                if (c == '\n') return after + 1;
                if (c == '\r') {
                    if (after + 1 >= size) return std::nullopt;
                    if (bytes[after + 1] == '\n') return after + 2;
                }
                return lineEndFrom(after);
            }
            continue;
        }
        std::size_t j = at;
        while (j < size && bytes[j] != delimiter && bytes[j] != '\n') ++j;
        if (j == size) return std::nullopt;
        if (bytes[j] == '\n') return j + 1;
        at = j + 1;
    }
}

// The line ends of a piece, counted on the one thread that reads the input
// while the others rate: std::count's byte loop took 6.6 % of a --jobs 4 run
// on realistic-1M (perf), 16 bytes at a time far less.
std::size_t lineEnds(std::string_view bytes) {
    std::size_t n = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    // Each match adds one to its byte of sums, 255 blocks at most before the
    // bytes are added up (no popcnt instruction in the baseline x86-64).
    const __m128i lineFeed = _mm_set1_epi8('\n');
    while (i + 16 <= bytes.size()) {
        __m128i sums = _mm_setzero_si128();
        for (int k = 0; k < 255 && i + 16 <= bytes.size(); ++k, i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
            sums = _mm_sub_epi8(sums, _mm_cmpeq_epi8(v, lineFeed));
        }
        const __m128i total = _mm_sad_epu8(sums, _mm_setzero_si128());
        n += static_cast<std::size_t>(_mm_cvtsi128_si32(total)) +
             static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(total, total)));
    }
#endif
    return n + static_cast<std::size_t>(std::count(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end(), '\n'));
}

}  // namespace

// Lines without a quote are records of their own, so only a record that
// holds a quote is read field by field; a table without quotes is scanned
// by two memchr calls a piece.
std::optional<std::size_t> recordBoundaryAfter(std::string_view bytes, std::size_t from, char delimiter) {
    std::size_t start = 0;  // a record's start
    while (start < from) {
        const char* lf = find(bytes, from, bytes.size(), '\n');
        if (lf == nullptr) return std::nullopt;
        const auto lineEnd = static_cast<std::size_t>(lf - bytes.data());
        const char* quote = find(bytes, start, lineEnd, '"');
        if (quote == nullptr) return lineEnd + 1;
        const auto q = static_cast<std::size_t>(quote - bytes.data());
        const std::size_t before = bytes.substr(start, q - start).rfind('\n');
        const std::optional<std::size_t> end =
            recordEnd(bytes, before == std::string_view::npos ? start : start + before + 1, delimiter);
        if (!end) return std::nullopt;
        start = *end;
    }
    return start;
}

bool cannotEndPiece(const csv::Record& record) noexcept {
    return record.malformation == csv::Malformation::UnterminatedQuote ||
           record.malformation == csv::Malformation::TooLong;
}

std::size_t offsetOfLine(std::string_view piece, std::size_t firstLine, std::size_t line) {
    std::size_t at = 0;
    for (std::size_t n = firstLine; n < line; ++n) at = piece.find('\n', at) + 1;
    return at;
}

InputPieces::InputPieces(InputBytes& rest, const TableInput::Unread& unread, char delimiter, std::size_t pieceBytes)
    : rest_(rest), carry_(unread.bytes), line_(unread.line), delimiter_(delimiter), pieceBytes_(pieceBytes) {}

// Reads until bytes holds upTo bytes or the input ends; false at its end.
bool InputPieces::readMore(std::string& bytes, std::size_t upTo) {
    while (!end_ && bytes.size() < upTo) {
        const std::size_t had = bytes.size();
        bytes.resize(upTo);
        const std::size_t got = rest_.read(std::span<char>(bytes.data() + had, upTo - had));
        bytes.resize(had + got);
        if (got == 0) end_ = true;
    }
    return !end_;
}

bool InputPieces::next(Piece& piece) {
    if (done_) return false;
    piece.bytes.clear();
    piece.bytes.append(carry_);
    carry_.clear();
    piece.firstLine = line_;
    // The cut is looked for near the end of what is read, so that little is
    // carried over to the next piece: looked for from a megabyte on, the
    // record across it made nearly every piece read and carry a second
    // megabyte (14 % of the reading thread's time in memmove, perf).
    std::optional<std::size_t> cut;
    for (std::size_t want = pieceBytes_; readMore(piece.bytes, want); want *= 2) {
        const std::size_t size = piece.bytes.size();
        const std::size_t from = size - std::min({size - 1, kLookBack, pieceBytes_ / 2});
        cut = recordBoundaryAfter(piece.bytes, from, delimiter_);
        if (cut) break;
        if (want >= pieceBytes_ + kLongestGuess) {
            const std::size_t lf = piece.bytes.find('\n', from);
            if (lf != std::string::npos) {
                cut = lf + 1;
                break;
            }
        }
    }
    if (!cut || (end_ && *cut == piece.bytes.size())) {
        piece.last = true;
        done_ = true;
    } else {
        piece.last = false;
        carry_.assign(piece.bytes, *cut, std::string::npos);
        piece.bytes.resize(*cut);
    }
    line_ += lineEnds(piece.bytes);
    if (piece.bytes.empty()) done_ = true;
    return !piece.bytes.empty();
}

}  // namespace kestrova::table

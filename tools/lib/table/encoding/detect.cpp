#include "lib/table/encoding/detect.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "lib/table/encoding/converter.hpp"
#include "lib/table/encoding/utf8_check.hpp"

namespace kestrova::encoding {
namespace {

using Read = std::function<std::size_t(std::span<char>)>;

constexpr std::size_t kPiece = std::size_t{1} << 18;  // as much as the CSV reader holds at first
constexpr std::size_t kNoFault = static_cast<std::size_t>(-1);

// Gives the offset of the first byte that is not part of valid UTF-8, or kNoFault.
std::size_t utf8Fault(const Read& read) {
    std::vector<char> buffer(kPiece);
    std::size_t kept = 0;  // a sequence cut off by the end of the last piece
    std::size_t done = 0;  // bytes before buffer[0]
    for (;;) {
        const std::size_t n = read(std::span<char>(buffer.data() + kept, buffer.size() - kept));
        const std::size_t size = kept + n;
        const Utf8Scan scan = scanUtf8({buffer.data(), size});
        if (scan.valid < size && (!scan.incomplete || n == 0)) return done + scan.valid;
        if (n == 0) return kNoFault;
        kept = size - scan.valid;
        std::memmove(buffer.data(), buffer.data() + scan.valid, kept);
        done += scan.valid;
    }
}

// The end of the last whole CP932 character of a piece that starts on a
// character: after its last line feed, which is never part of a character,
// or else found by walking the characters.
std::size_t cp932PieceEnd(std::string_view piece) {
    const std::size_t lf = piece.rfind('\n');
    if (lf != std::string_view::npos) return lf + 1;
    std::size_t at = 0;
    while (at < piece.size()) {
        const auto c = static_cast<unsigned char>(piece[at]);
        const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        const std::size_t n = lead ? 2 : 1;
        if (at + n > piece.size()) break;
        at += n;
    }
    return at;
}

// Gives the offset of the first byte that does not convert from CP932, or kNoFault.
std::size_t cp932Fault(const Read& read) {
    Converter toUtf8(Encoding::Cp932, Encoding::Utf8);
    std::vector<char> buffer(kPiece);
    std::size_t kept = 0;
    std::size_t done = 0;
    for (;;) {
        const std::size_t n = read(std::span<char>(buffer.data() + kept, buffer.size() - kept));
        const std::size_t size = kept + n;
        const std::string_view all(buffer.data(), size);
        const std::size_t end = n == 0 ? size : cp932PieceEnd(all);
        if (const auto fault = toUtf8.check(all.substr(0, end))) return done + *fault;
        if (n == 0) return kNoFault;
        kept = size - end;
        std::memmove(buffer.data(), buffer.data() + end, kept);
        done += end;
    }
}

std::size_t lineAt(const Read& read, std::size_t offset) {
    std::vector<char> buffer(kPiece);
    std::size_t line = 1;
    for (std::size_t done = 0; done < offset;) {
        const std::size_t n = read(buffer);
        if (n == 0) break;
        const std::size_t upTo = std::min(n, offset - done);
        line += static_cast<std::size_t>(std::count(buffer.data(), buffer.data() + upTo, '\n'));
        done += n;
    }
    return line;
}

}  // namespace

Detection detectEncoding(const Read& read, const std::function<void()>& rewind) {
    const std::size_t utf8 = utf8Fault(read);
    if (utf8 == kNoFault) return {Encoding::Utf8, 0};
    rewind();
    const std::size_t cp932 = cp932Fault(read);
    if (cp932 == kNoFault) return {Encoding::Cp932, 0};
    // The reading that gets further is likelier the one the file was meant in.
    rewind();
    return {std::nullopt, lineAt(read, std::max(utf8, cp932))};
}

}  // namespace kestrova::encoding

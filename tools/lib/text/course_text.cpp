#include "lib/text/course_text.hpp"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <span>

#include "lib/text/ascii_forms.hpp"

namespace kestrova::rate {
namespace {

constexpr std::string_view kSurfaceWords[] = {"ダート", "ダ", "芝", "障"};  // the longer of ダート and ダ first
constexpr std::string_view kCourseWords[] = {"右", "左", "直線", "外", "内", " ", "\u3000"};

bool dropWord(std::string_view& text, std::string_view word) noexcept {
    if (!text.starts_with(word)) return false;
    text.remove_prefix(word.size());
    return true;
}

bool isDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view s) noexcept {
    for (const char c : s) {
        if (!isDigit(c)) return false;
    }
    return !s.empty();
}

// The marks a time is written with, each read as one ASCII byte: the wide
// forms of digits, colon and full stop as ASCII, and 分 and 秒 as 'm' and 's'.
constexpr std::string_view kMinuteMark = "分";
constexpr std::string_view kSecondMark = "秒";

// Gives the length written, or nothing when the text does not fit or holds
// another character.
std::optional<std::size_t> fold(std::string_view text, std::span<char> out) noexcept {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size();) {
        char c = text[i];
        std::size_t used = 1;
        if (const auto wide =
                static_cast<unsigned char>(c) >= 0x80 ? text::asciiFormAt(text.substr(i)) : std::nullopt) {
            c = wide->ascii;
            used = wide->length;
        } else if (text.substr(i).starts_with(kMinuteMark)) {
            c = 'm';
            used = kMinuteMark.size();
        } else if (text.substr(i).starts_with(kSecondMark)) {
            c = 's';
            used = kSecondMark.size();
        }
        if (!isDigit(c) && c != ':' && c != '.' && c != 'm' && c != 's') return std::nullopt;
        if (n == out.size()) return std::nullopt;
        out[n++] = c;
        i += used;
    }
    return n;
}

// The text split at every one of the marks, in order: "1:33.5" at ":." gives
// 1, 33 and 5. Nothing when the marks are not there in that order or digits
// are missing between them.
template <std::size_t N>
std::optional<std::array<std::string_view, N + 1>> splitAt(std::string_view t, const char (&marks)[N + 1]) noexcept {
    std::array<std::string_view, N + 1> parts;
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t at = t.find(marks[i]);
        if (at == std::string_view::npos) return std::nullopt;
        parts[i] = t.substr(0, at);
        t.remove_prefix(at + 1);
    }
    parts[N] = t;
    for (const std::string_view p : parts) {
        if (!allDigits(p)) return std::nullopt;
    }
    return parts;
}

bool hasDigits(std::string_view s, std::size_t least, std::size_t most) noexcept {
    return s.size() >= least && s.size() <= most;
}

// Minutes and seconds as the window's two boxes would hold them, from a
// number of seconds: 93 is 1 and 33. Written after the folded text in the
// buffer; a count too long to be any time gives minutes far out of range.
TimeParts fromSeconds(std::string_view seconds, std::string_view tenths, std::span<char> buffer, std::size_t used) {
    while (seconds.size() > 1 && seconds.front() == '0') seconds.remove_prefix(1);
    if (seconds.size() > 9) return {"99999", "0", tenths};
    std::uint32_t total = 0;
    for (const char c : seconds) total = total * 10 + static_cast<std::uint32_t>(c - '0');
    char* const start = buffer.data() + used;
    const auto written = std::to_chars(start, buffer.data() + buffer.size(), total / 60);
    char* const secondsAt = written.ptr;
    const auto end = std::to_chars(secondsAt, buffer.data() + buffer.size(), total % 60);
    return {std::string_view(start, static_cast<std::size_t>(secondsAt - start)),
            std::string_view(secondsAt, static_cast<std::size_t>(end.ptr - secondsAt)), tenths};
}

}  // namespace

CourseText readCourseText(std::string_view text) noexcept {
    CourseText course;
    for (const std::string_view word : kSurfaceWords) {
        if (!dropWord(text, word)) continue;
        course.surface = word == "芝"   ? names::SurfaceName::Turf
                         : word == "障" ? names::SurfaceName::Jump
                                        : names::SurfaceName::Dirt;
        break;
    }
    if (course.surface == names::SurfaceName::Unknown) return course;
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (const std::string_view word : kCourseWords) dropped = dropWord(text, word) || dropped;
    }
    course.distance = distanceText(text);
    return course;
}

// By bytes: every record of a 距離 column passes here, nearly all ending in
// an ASCII digit.
std::string_view distanceText(std::string_view text) noexcept {
    if (text.empty()) return text;
    const char last = text.back();
    if (last == 'm' || last == 'M') {
        text.remove_suffix(1);
    } else if (static_cast<unsigned char>(last) >= 0x80) {
        const auto wide = text::asciiFormAtEnd(text);
        if (wide && (wide->ascii == 'm' || wide->ascii == 'M')) text.remove_suffix(wide->length);
    }
    return text;
}

std::optional<TimeParts> readTimeText(std::string_view text, TimeBuffer& buffer) noexcept {
    const auto size = fold(text, std::span<char>(buffer.data(), kTimeTextMost));
    if (!size) return std::nullopt;
    const std::string_view t(buffer.data(), *size);
    if (t.empty()) return TimeParts{};
    if (allDigits(t)) {
        // 1335 is 1:33.5; 598 is 0:59.8, a sub-minute time whose leading
        // zero a spreadsheet dropped.
        if (t.size() == 3) return TimeParts{"0", t.substr(0, 2), t.substr(2, 1)};
        if (t.size() != 4) return std::nullopt;
        return TimeParts{t.substr(0, 1), t.substr(1, 2), t.substr(3, 1)};
    }
    if (const auto p = splitAt<1>(t, ".")) {  // 58.9, 93.5: seconds alone
        if ((*p)[1].size() != 1) return std::nullopt;
        return fromSeconds((*p)[0], (*p)[1], buffer, *size);
    }
    auto p = splitAt<2>(t, ":.");     // 1:33.5
    if (!p) p = splitAt<2>(t, "..");  // 1.33.5
    if (!p) p = splitAt<2>(t, "ms");  // 1分33秒5
    if (p) {
        const auto& [fun, byo, ss] = *p;
        const bool kanji = t.find('m') != std::string_view::npos;
        if (!hasDigits(fun, 1, 2) || !hasDigits(byo, kanji ? 1 : 2, 2) || ss.size() != 1) return std::nullopt;
        return TimeParts{fun, byo, ss};
    }
    if (const auto h = splitAt<3>(t, "::.")) {  // 0:01:33.5, as Excel's h:mm:ss.0 writes it
        const auto& [hours, fun, byo, ss] = *h;
        if (!hasDigits(hours, 1, 2) || hours.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
        if (!hasDigits(fun, 1, 2) || byo.size() != 2 || ss.size() != 1) return std::nullopt;
        return TimeParts{fun, byo, ss};
    }
    return std::nullopt;
}

}  // namespace kestrova::rate

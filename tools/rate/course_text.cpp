/*
 * Cuts course and time texts into the pieces a rating takes. Course texts are trimmed from both
 * ends, and what remains is passed on as the distance without a check that it is a number. Time
 * texts are first folded to ASCII in the caller's buffer, then sliced by the places of colon and
 * dot, so their parts last only as long as that buffer is left alone.
 */
#include "rate/course_text.hpp"

#include <cstddef>

namespace kestrova::rate {
namespace {

constexpr std::string_view kSurfaceWords[] = {"ダート", "ダ", "芝", "障"};  // the longer of ダート and ダ first
constexpr std::string_view kCourseWords[] = {"右", "左", "直線", "外", "内", " ", "\u3000"};
constexpr std::string_view kMetres[] = {"m", "\uFF4D"};  // m and its full-width form

bool dropWord(std::string_view& text, std::string_view word) noexcept {
    if (!text.starts_with(word)) return false;
    text.remove_prefix(word.size());
    return true;
}

bool isDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

// Folds full-width digits, colon and full stop (U+FF10..FF1A, U+FF0E) and
// drops blanks around the text. Gives the length written, or nothing when
// the text does not fit or holds another character.
std::optional<std::size_t> fold(std::string_view text, std::array<char, 16>& out) noexcept {
    const auto blankAt = [&](std::size_t i) { return text[i] == ' ' || text[i] == '\t'; };
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && blankAt(b)) ++b;
    while (e > b && blankAt(e - 1)) --e;
    std::size_t n = 0;
    for (std::size_t i = b; i < e;) {
        char c = text[i];
        std::size_t used = 1;
        // In UTF-8 these full-width characters are three bytes starting EF BC, and the third byte
        // must lie inside the trimmed text.
        if (text.substr(i, 2) == "\xEF\xBC" && i + 2 < e) {
            const auto last = static_cast<unsigned char>(text[i + 2]);
            // One subtraction serves digits and colon: 0x9A gives '0' + 10, which is ':' in ASCII.
            if (last >= 0x90 && last <= 0x9A)
                c = static_cast<char>('0' + (last - 0x90));  // ０..９ and ：
            else if (last == 0x8E)
                c = '.';
            else
                return std::nullopt;
            used = 3;
        }
        if (!isDigit(c) && c != ':' && c != '.') return std::nullopt;
        // The limit counts folded characters, so a full-width digit takes one place, not three.
        if (n == out.size()) return std::nullopt;
        out[n++] = c;
        i += used;
    }
    return n;
}

bool allDigits(std::string_view s) noexcept {
    for (const char c : s) {
        if (!isDigit(c)) return false;
    }
    return !s.empty();
}

}  // namespace

CourseText readCourseText(std::string_view text) noexcept {
    CourseText course;
    // At most one surface word is dropped. Were ダ tried before ダート, ダート1800 would leave ート1800 as
    // its distance.
    for (const std::string_view word : kSurfaceWords) {
        if (!dropWord(text, word)) continue;
        course.surface = word == "芝"   ? names::SurfaceName::Turf
                         : word == "障" ? names::SurfaceName::Jump
                                        : names::SurfaceName::Dirt;
        break;
    }
    // The distance stays empty here, even for a bare 1600.
    if (course.surface == names::SurfaceName::Unknown) return course;
    // Passes repeat until one drops nothing, because the words come in any order. For 右 外1600m the
    // first pass drops 右 and the blank, the second 外, and the third ends the loop.
    for (bool dropped = true; dropped;) {
        dropped = false;
        // dropWord stands before the ||, so it still runs once an earlier word has been dropped.
        for (const std::string_view word : kCourseWords) dropped = dropWord(text, word) || dropped;
    }
    for (const std::string_view m : kMetres) {
        if (text.ends_with(m)) {
            text.remove_suffix(m.size());
            break;
        }
    }
    course.distance = text;
    return course;
}

std::optional<TimeParts> readTimeText(std::string_view text, std::array<char, 16>& buffer) noexcept {
    const auto size = fold(text, buffer);
    if (!size) return std::nullopt;
    const std::string_view t(buffer.data(), *size);
    if (t.empty()) return TimeParts{};
    const std::size_t colon = t.find(':');
    const std::size_t dot = t.find('.');
    if (colon == std::string_view::npos && dot == std::string_view::npos) {
        if (t.size() != 4 || !allDigits(t)) return std::nullopt;  // 1335: 1:33.5
        return TimeParts{t.substr(0, 1), t.substr(1, 2), t.substr(3, 1)};
    }
    // The first dot must be next to last with a digit after it: in 1:33.5 it is at 4 and the size
    // is 6. A second dot fails this.
    if (dot == std::string_view::npos || dot + 2 != t.size() || !allDigits(t.substr(dot + 1))) return std::nullopt;
    if (colon == std::string_view::npos) {
        const std::string_view seconds = t.substr(0, dot);
        if (seconds.size() > 2 || !allDigits(seconds)) return std::nullopt;  // 58.9
        return TimeParts{"0", seconds, t.substr(dot + 1)};
    }
    const std::string_view minutes = t.substr(0, colon);
    // The dot is followed by a single digit, so the colon lies before it and the subtraction
    // cannot wrap. A second colon, as in 1:2:3.5, makes the seconds too long and is refused.
    const std::string_view seconds = t.substr(colon + 1, dot - colon - 1);
    if (colon > dot || minutes.size() > 2 || !allDigits(minutes) || seconds.size() != 2 || !allDigits(seconds))
        return std::nullopt;
    return TimeParts{minutes, seconds, t.substr(dot + 1)};
}

}  // namespace kestrova::rate

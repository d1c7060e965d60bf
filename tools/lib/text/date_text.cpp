#include "lib/text/date_text.hpp"

#include <array>
#include <optional>

#include "lib/text/ascii_forms.hpp"
#include "lib/text/field_text.hpp"

namespace kestrova::text {
namespace {

// The text with the wide forms of digits and marks as ASCII and the blanks
// around dropped; the three blanks are ASCII space, tab and U+3000.
std::string folded(std::string_view text) {
    const std::string ascii = asciiForms(text);
    return std::string(trimBlanks(ascii));
}

struct Number {
    unsigned value = 0;
    std::size_t digits = 0;
};

// Reads digits at the front of text, advancing past them.
Number digitsAt(std::string_view& text) {
    Number n;
    while (!text.empty() && text.front() >= '0' && text.front() <= '9' && n.digits < 9) {
        n.value = n.value * 10 + static_cast<unsigned>(text.front() - '0');
        ++n.digits;
        text.remove_prefix(1);
    }
    return n;
}

bool skip(std::string_view& text, std::string_view mark) {
    if (!text.starts_with(mark)) return false;
    text.remove_prefix(mark.size());
    return true;
}

bool leapYear(unsigned y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

DateReading dateOf(Number y, Number m, Number d) {
    if (y.digits != 4) return y.digits == 2 ? DateFault::Ambiguous : DateFault::Invalid;
    if (m.digits < 1 || m.digits > 2 || d.digits < 1 || d.digits > 2) return DateFault::Invalid;
    static constexpr std::array<unsigned, 12> kDays{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y.value < 1000 || m.value < 1 || m.value > 12 || d.value < 1) return DateFault::Invalid;
    if (d.value > kDays[m.value - 1] || (m.value == 2 && d.value == 29 && !leapYear(y.value)))
        return DateFault::Invalid;
    return RunDate{y.value * 10000 + m.value * 100 + d.value};
}

// " 0:00" or " 12:30:00" after the date: a spreadsheet's date cell.
bool timeOfDay(std::string_view rest) {
    if (rest.empty()) return true;
    if (!skip(rest, " ")) return false;
    while (skip(rest, " ")) {
    }
    const Number h = digitsAt(rest);
    if (h.digits < 1 || h.digits > 2 || !skip(rest, ":")) return false;
    if (digitsAt(rest).digits != 2) return false;
    if (skip(rest, ":") && digitsAt(rest).digits != 2) return false;
    return rest.empty();
}

// Three numbers parted by one mark: 2024/10/28, 24/10/28, 10/28/2024.
std::optional<DateReading> partedBy(std::string_view text, char mark) {
    const std::string_view marks(&mark, 1);
    const Number a = digitsAt(text);
    if (a.digits == 0 || !skip(text, marks)) return std::nullopt;
    const Number b = digitsAt(text);
    if (b.digits == 0 || !skip(text, marks)) return DateFault::Invalid;
    const Number c = digitsAt(text);
    if (c.digits == 0 || !timeOfDay(text)) return DateFault::Invalid;
    if (a.digits != 4 && c.digits == 4) return DateFault::Ambiguous;  // 10/28/2024 or 28/10/2024
    return dateOf(a, b, c);
}

std::optional<DateReading> japanese(std::string_view text) {
    const Number y = digitsAt(text);
    if (y.digits == 0 || !skip(text, "年")) return std::nullopt;
    const Number m = digitsAt(text);
    if (!skip(text, "月")) return DateFault::Invalid;
    const Number d = digitsAt(text);
    if (!skip(text, "日") || !timeOfDay(text)) return DateFault::Invalid;
    return dateOf(y, m, d);
}

DateReading eightDigits(std::string_view text) {
    std::string_view rest = text;
    const Number all = digitsAt(rest);
    if (all.digits == 6 && timeOfDay(rest)) return DateFault::Ambiguous;  // 241028
    if (all.digits != 8 || !timeOfDay(rest)) return DateFault::Invalid;
    return dateOf({all.value / 10000, 4}, {all.value / 100 % 100, 2}, {all.value % 100, 2});
}

// One of the three columns: digits, and the column's own mark if any.
Number part(std::string_view text, std::string_view mark) {
    const std::string f = folded(text);
    std::string_view rest = f;
    const Number n = digitsAt(rest);
    skip(rest, mark);
    return rest.empty() ? n : Number{};
}

DateReading readFolded(std::string_view f) {
    if (f.empty()) return DateFault::Missing;
    for (const char mark : {'/', '-', '.'}) {
        if (auto d = partedBy(f, mark)) return *d;
    }
    if (auto d = japanese(f)) return *d;
    return eightDigits(f);
}

// ASCII with no blank at either end: as most files write dates, read as it
// is, with nothing to fold.
bool plain(std::string_view text) noexcept {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return text.empty() || (!blank(text.front()) && !blank(text.back()));
}

// 2024/10/28 or 2024-1-5 exactly, the form nearly every record of a large
// file has, read in one pass; anything else goes the general way.
std::optional<DateReading> quickDate(std::string_view t) noexcept {
    const auto digit = [&](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    if (t.size() < 8 || !digit(0) || !digit(1) || !digit(2) || !digit(3)) return std::nullopt;
    const char mark = t[4];
    if (mark != '/' && mark != '-') return std::nullopt;
    std::size_t i = 5;
    const auto part = [&](Number& n) {
        while (digit(i) && n.digits < 3) {
            n.value = n.value * 10 + static_cast<unsigned>(t[i++] - '0');
            ++n.digits;
        }
    };
    Number m, d;
    part(m);
    if (m.digits == 0 || i >= t.size() || t[i++] != mark) return std::nullopt;
    part(d);
    if (d.digits == 0 || i != t.size()) return std::nullopt;
    const auto y = static_cast<unsigned>((t[0] - '0') * 1000 + (t[1] - '0') * 100 + (t[2] - '0') * 10 + (t[3] - '0'));
    return dateOf({y, 4}, m, d);
}

}  // namespace

DateReading readDate(std::string_view text) {
    if (auto d = quickDate(text)) return *d;
    if (plain(text)) return readFolded(text);
    return readFolded(folded(text));
}

DateReading readDate(std::string_view year, std::string_view month, std::string_view day) {
    if (folded(year).empty() && folded(month).empty() && folded(day).empty()) return DateFault::Missing;
    // A column that says it holds the year leaves no doubt of the century:
    // exports that write 25 there mean 2025.
    Number y = part(year, "年");
    if (y.digits == 2) y = {2000 + y.value, 4};
    return dateOf(y, part(month, "月"), part(day, "日"));
}

std::string dateText(RunDate d) {
    std::string text = "0000-00-00";
    const auto put = [&](std::size_t end, unsigned value, int digits) {
        for (int i = 0; i < digits; ++i, value /= 10)
            text[end - static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    };
    put(3, d.value / 10000, 4);
    put(6, d.value / 100 % 100, 2);
    put(9, d.value % 100, 2);
    return text;
}

}  // namespace kestrova::text

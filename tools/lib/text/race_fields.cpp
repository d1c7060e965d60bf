/*
 * Turns date, race number and finish cells into one spelling or value. Apart from a short cut for
 * plain one- and two-digit finishes, each public function trims the cell, folds wide forms into a
 * local string and lets readDigits judge the rest, with -1 meaning no number. The two keys then
 * fall back to the trimmed, unfolded cell, a finish to nothing.
 */
#include "lib/text/race_fields.hpp"

#include <algorithm>
#include <array>

#include "lib/text/placing_marks.hpp"
#include "lib/text/text_forms.hpp"

namespace kestrova::variant {
namespace {

struct Date {
    long year, month, day;
};

// Bounds the month and day, so the eight digits 20241340 are no date and dateKey keeps them as
// written.
bool plausible(const Date& d) noexcept {
    return d.year >= 1000 && d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31;
}

// Three runs of digits split by one separator each: 2024/10/28, 2024年10月28日.
std::optional<Date> separatedDate(std::string_view text) {
    static constexpr std::array<std::array<std::string_view, 3>, 4> kSeparators{{
        {"/", "/", ""},
        {"-", "-", ""},
        {".", ".", ""},
        {"年", "月", "日"},
    }};
    for (const auto& marks : kSeparators) {
        std::string_view rest = text;
        std::array<long, 3> parts{};
        bool read = true;
        for (std::size_t i = 0; i < 3 && read; ++i) {
            const std::size_t end = marks[i].empty() ? rest.size() : rest.find(marks[i]);
            // A missing mark, an empty run or one too long (four digits for the year, two for the
            // others) gives up this row of marks, and the next is tried.
            if (end == std::string_view::npos || end == 0 || end > (i == 0 ? 4u : 2u)) {
                read = false;
                break;
            }
            parts[i] = readDigits(rest.substr(0, end));
            read = parts[i] >= 0;
            rest.remove_prefix(end + marks[i].size());
        }
        // Text left over, as in 2024年10月28日(月), fails the row, and so does the year of 24/10/28,
        // being under 1000.
        if (read && rest.empty() && parts[0] >= 1000) return Date{parts[0], parts[1], parts[2]};
    }
    return std::nullopt;
}

// Appended piece by piece: GCC 12 warns falsely of overlap in "0" + text.
void appendTwoDigits(std::string& out, long n) {
    if (n < 10) out += '0';
    out += std::to_string(n);
}

}  // namespace

std::string dateKey(std::string_view text) {
    const std::string_view trimmed = trimBlanks(text);
    std::string folded;
    text::appendAsciiForms(trimmed, folded);
    std::optional<Date> date;
    if (folded.size() == 8 && readDigits(folded) >= 0) {
        date =
            Date{readDigits(std::string_view(folded).substr(0, 4)), readDigits(std::string_view(folded).substr(4, 2)),
                 readDigits(std::string_view(folded).substr(6, 2))};
    } else {
        date = separatedDate(folded);
    }
    if (!date || !plausible(*date)) return std::string(trimmed);
    std::string key = std::to_string(date->year);
    key += '-';
    appendTwoDigits(key, date->month);
    key += '-';
    appendTwoDigits(key, date->day);
    return key;
}

std::string raceNumberKey(std::string_view text) {
    const std::string_view trimmed = trimBlanks(text);
    std::string folded;
    text::appendAsciiForms(trimmed, folded);
    std::string_view digits = folded;
    // The R goes before the inner blanks, so 011 R gives 11. A lone R leaves no digits and is
    // returned as written.
    if (digits.ends_with('R') || digits.ends_with('r')) digits.remove_suffix(1);
    const long n = readDigits(trimBlanks(digits));
    return n >= 0 ? std::to_string(n) : std::string(trimmed);
}

std::optional<int> readFinishPosition(std::string_view text) {
    // One or two ASCII digits, as nearly every placing is, need no folding
    // nor marks looked for: 22 M instructions so against 3 M on 100 000
    // records of bench/variant's season.
    if (!text.empty() && text.size() <= 2 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const int n = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
        // 0 and 00 end here as no placing.
        return n >= 1 ? std::optional<int>(n) : std::nullopt;
    }
    std::string folded;
    text::appendAsciiForms(trimBlanks(text), folded);
    // Trimming again once the mark is gone lets 3 (降) read as 3.
    const long n = readDigits(trimBlanks(withoutPlacingMarks(folded)));
    if (n < 1 || n > 99) return std::nullopt;
    return static_cast<int>(n);
}

}  // namespace kestrova::variant

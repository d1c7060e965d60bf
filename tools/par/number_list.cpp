/*
 * Reads a comma-separated list of numbers and stepped ranges into sorted, distinct doubles. Each
 * item is eaten from the front by takeDecimal as whole numbers with a scale, and ranges are
 * stepped in those integers, so no rounding error builds up from one value to the next. Doubles
 * are made only at the end, by valueOf. Any mistake leaves as a ListError, and no partial list is
 * returned.
 */
#include "par/number_list.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "i18n/translate.hpp"
#include "lib/text/quoted.hpp"

namespace kestrova::par {
namespace {

constexpr std::size_t kMostWholeDigits = 9;
constexpr std::size_t kMostFractionDigits = 6;
constexpr std::array<std::int64_t, kMostFractionDigits + 1> kPowersOfTen{1, 10, 100, 1000, 10000, 100000, 1000000};

// A decimal held exactly: units / 10^scale. At most 15 digits in all, so
// units and the double made of it are exact.
struct Decimal {
    std::int64_t units = 0;
    std::size_t scale = 0;

    // Needs s to be at least scale, as the subtraction is unsigned. With 1.5 held as 15 at scale
    // 1, unitsAt(3) is 15 x 100 = 1500.
    std::int64_t unitsAt(std::size_t s) const { return units * kPowersOfTen[s - scale]; }
};

using i18n::message;
using i18n::translate;

std::string tooManyValues() {
    return message("the list has more than {1} values", {std::to_string(kMostListValues)});
}

std::size_t digitRun(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return end - from;
}

// Reads a decimal from the front of text and drops it from there.
Decimal takeDecimal(std::string_view& text) {
    const std::string_view start = text;
    const bool negative = text.starts_with('-');
    std::size_t at = negative ? 1 : 0;
    const std::size_t whole = digitRun(text, at);
    at += whole;
    std::size_t fraction = 0;
    // A point counts only after a digit, so .5 is refused below as not beginning with a number,
    // and 5. here for its bare point.
    if (whole > 0 && at < text.size() && text[at] == '.') {
        fraction = digitRun(text, at + 1);
        if (fraction == 0) throw ListError(message("{1} has a point with no digit after it", {text::quoted(start)}));
        at += 1 + fraction;
    }
    if (whole == 0) throw ListError(message("{1} does not begin with a number", {text::quoted(start)}));
    // Checked before the digits are summed, so units cannot overflow.
    if (whole > kMostWholeDigits || fraction > kMostFractionDigits) {
        throw ListError(message("{1} has too many digits", {text::quoted(start.substr(0, at))}));
    }
    Decimal d{0, fraction};
    // Sign and point are skipped: -12.50 gives 1250 at scale 2, then -1250.
    for (const char c : start.substr(negative ? 1 : 0, at - (negative ? 1 : 0))) {
        if (c != '.') d.units = d.units * 10 + (c - '0');
    }
    if (negative) d.units = -d.units;
    text.remove_prefix(at);
    return d;
}

double valueOf(std::int64_t units, std::size_t scale) {
    // Both operands are exact, so 0.1 and 0.10 divide to the same double and the list can drop one
    // as a duplicate.
    const double value = static_cast<double>(units) / static_cast<double>(kPowersOfTen[scale]);
    return value == 0.0 ? 0.0 : value;  // no -0
}

void appendRange(const Decimal& first, const Decimal& last, const Decimal& step, std::vector<double>& values) {
    // The finest scale of the three makes all of them whole: 1-2/0.25 becomes 100 to 200 by 25.
    const std::size_t scale = std::max({first.scale, last.scale, step.scale});
    const std::int64_t from = first.unitsAt(scale);
    const std::int64_t to = last.unitsAt(scale);
    const std::int64_t by = step.unitsAt(scale);
    if (by <= 0) throw ListError(translate("a range's step must be more than 0"));
    if (to < from) throw ListError(translate("a range must end at or after its start"));
    // The range holds one value more than this quotient, hence >= and not >. For 0-1000/0.001 the
    // quotient is 1000000, refused before anything is stored. values never exceeds the limit, so
    // the subtraction cannot wrap.
    if (static_cast<std::uint64_t>((to - from) / by) >= kMostListValues - values.size()) {
        throw ListError(tooManyValues());
    }
    // An end the steps do not hit is left out: 1000-1500/200 stops at 1400.
    for (std::int64_t u = from; u <= to; u += by) values.push_back(valueOf(u, scale));
}

// One item between commas: a number, or first-last/step.
void appendItem(std::string_view item, std::vector<double>& values) {
    const std::string_view whole = item;
    if (item.empty()) throw ListError(translate("the list has an empty item"));
    // A minus at the front belongs to the number and the next one marks the range, so -5--1/2
    // reads as -5 to -1 by 2.
    const Decimal first = takeDecimal(item);
    if (item.empty()) {
        if (values.size() >= kMostListValues) {
            throw ListError(tooManyValues());
        }
        values.push_back(valueOf(first.units, first.scale));
        return;
    }
    if (!item.starts_with('-')) throw ListError(message("{1} is no number and no range", {text::quoted(whole)}));
    item.remove_prefix(1);
    const Decimal last = takeDecimal(item);
    if (!item.starts_with('/')) throw ListError(message("the range {1} lacks its step (/STEP)", {text::quoted(whole)}));
    item.remove_prefix(1);
    const Decimal step = takeDecimal(item);
    if (!item.empty()) throw ListError(message("{1} has more after its step", {text::quoted(whole)}));
    appendRange(first, last, step, values);
}

}  // namespace

std::vector<double> readNumberList(std::string_view text) {
    if (text.empty()) throw ListError(translate("the list is empty"));
    std::vector<double> values;
    for (;;) {
        // With no comma left, substr takes the rest. A trailing comma leaves an empty text for the
        // next round, which appendItem refuses.
        const std::size_t comma = text.find(',');
        appendItem(text.substr(0, comma), values);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    // Sorting comes first because unique drops only equal neighbours. The limit has by then been
    // applied with duplicates counted.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

}  // namespace kestrova::par

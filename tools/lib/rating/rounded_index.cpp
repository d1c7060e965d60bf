/*
 * Rounds the written digits as text, so no binary fraction can shift a half. The view returned is
 * of out, or display itself when that is no plain decimal, so whichever it views must outlive it.
 */
#include "rating/rounded_index.hpp"

#include <algorithm>

namespace kestrova::rate {

std::string_view roundedIndex(std::string_view display, int decimals, std::string& out) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::string_view t = display;
    const bool negative = t.starts_with('-');
    if (negative) t.remove_prefix(1);
    const std::size_t point = t.find('.');
    const std::string_view whole = t.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : t.substr(point + 1);
    if (whole.empty() || !std::all_of(whole.begin(), whole.end(), digit) ||
        !std::all_of(fraction.begin(), fraction.end(), digit))
        return display;

    const auto kept = static_cast<std::size_t>(decimals);
    // Whole and kept decimals form one digit string without the point, so a carry crosses it
    // unhindered.
    std::string digits(whole);
    digits.append(fraction.substr(0, kept));
    digits.append(kept - std::min(kept, fraction.size()), '0');
    if (fraction.size() > kept && fraction[kept] >= '5') {
        // 9.96 at one decimal: 99 carries to 00, a 1 goes in front, and 100 is written 10.0.
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    out.clear();
    if (negative && digits.find_first_not_of('0') != std::string::npos) out.push_back('-');  // no "-0"
    out.append(digits, 0, digits.size() - kept);
    if (kept > 0) out.append(".").append(digits, digits.size() - kept, kept);
    return out;
}

}  // namespace kestrova::rate

/*
 * Rounds on decimal digits rather than on the binary value: the number is written with 15
 * significant digits, cut after the wanted decimals, and a carry is run through the text by hand.
 */
#include "form/rounded_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kestrova::form {

std::string roundedText(double value, int decimals) {
    if (!std::isfinite(value)) return value != value ? "nan" : value > 0 ? "inf" : "-inf";
    // d.dddddddddddddde±x: the 15 significant digits the index is shown with.
    std::array<char, 32> sci{};
    // One digit before the point and 14 after it make the 15.
    const auto r = std::to_chars(sci.data(), sci.data() + sci.size(), value, std::chars_format::scientific, 14);
    std::string_view text(sci.data(), static_cast<std::size_t>(r.ptr - sci.data()));
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    std::string mantissa;
    for (const char c : text.substr(0, e)) {
        if (c != '.') mantissa.push_back(c);
    }
    // digits[i] has the place value 10^(exponent - i); pad so that the whole
    // part and the wanted decimals all have a digit.
    std::string digits = exponent >= 0 ? mantissa : std::string(static_cast<std::size_t>(-exponent), '0') + mantissa;
    const int whole = exponent >= 0 ? exponent + 1 : 1;
    // For 46.85 to one place the digits are 4685..., whole is 2 and keep is 3, so digits[3], a 5,
    // rounds 468 up to 469.
    const std::size_t keep = static_cast<std::size_t>(whole + decimals);
    if (digits.size() < keep + 1) digits.append(keep + 1 - digits.size(), '0');
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        // A run of nines turns to zeros and may add a digit in front: 9.96 to one place goes from
        // 99 to 100.
        std::size_t i = keep;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    // Counted from the end because the carry may have lengthened the whole part: 100 gives 10.0.
    const std::size_t wholeDigits = digits.size() - static_cast<std::size_t>(decimals);
    std::string out;
    if (negative && digits.find_first_not_of('0') != std::string::npos) out.push_back('-');
    out.append(digits, 0, wholeDigits);
    if (decimals > 0) out.append(".").append(digits, wholeDigits);
    return out;
}

}  // namespace kestrova::form

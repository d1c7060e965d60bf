/*
 * Appends numbers to a string as the table shows them, with times held in whole tenths of a second
 * so that their digits come from integer division alone.
 */
#include "par/number_text.hpp"

#include <array>
#include <charconv>

namespace kestrova::par {
namespace {

void appendInt(std::string& out, int value) {
    std::array<char, 16> chars{};
    const auto end = std::to_chars(chars.begin(), chars.end(), value).ptr;
    out.append(chars.begin(), end);
}

}  // namespace

void appendShortest(std::string& out, double value) {
    std::array<char, 400> chars{};  // fixed notation of the largest double needs 309 digits
    const auto end = std::to_chars(chars.begin(), chars.end(), value, std::chars_format::fixed).ptr;
    out.append(chars.begin(), end);
}

void appendIndexLabel(std::string& out, double value) {
    const std::size_t at = out.size();
    appendShortest(out, value);
    // The search starts at this number's first character, so a point already in out does not
    // count; 60 becomes 60.0.
    if (out.find('.', at) == std::string::npos) out.append(".0");
}

// 1234 tenths give 2 minutes, 123 % 60 = 3 seconds padded to 03, and 4 tenths: 2:03.4.
void appendClockTime(std::string& out, int tenths) {
    appendInt(out, tenths / 600);
    out.push_back(':');
    const int seconds = tenths / 10 % 60;
    if (seconds < 10) out.push_back('0');
    appendInt(out, seconds);
    out.push_back('.');
    appendInt(out, tenths % 10);
}

void appendSeconds(std::string& out, int tenths) {
    appendInt(out, tenths / 10);
    out.push_back('.');
    appendInt(out, tenths % 10);
}

}  // namespace kestrova::par

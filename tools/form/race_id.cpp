/*
 * Converts between a RacePlace and the text of a race ID, with one venue table serving both
 * directions. Writing checks no ranges: a number too large for its place loses its high digits, so
 * callers test the counters against mostMeeting() first. Reading takes 12 digits as a year with
 * venue, meeting, day and race, not as the date form, which has the same length.
 */
#include "form/race_id.hpp"

#include <array>

namespace kestrova::form {

void appendDigits(std::string& out, unsigned value, std::size_t width) {
    std::string digits(width, '0');
    // Filled from the right: 7 in width 2 gives 07, and 123 gives 23.
    for (std::size_t i = width; i > 0; --i, value /= 10) digits[i - 1] = static_cast<char>('0' + value % 10);
    out.append(digits);
}

namespace {

// In the order of the codes, 01 to 10.
constexpr std::array<Venue, 10> kVenueByCode{Venue::Sapporo, Venue::Hakodate, Venue::Fukushima, Venue::Niigata,
                                             Venue::Tokyo,   Venue::Nakayama, Venue::Chukyo,    Venue::Kyoto,
                                             Venue::Hanshin, Venue::Kokura};

char hexDigit(unsigned value) noexcept {
    // The mask keeps the index within the table: 11 gives B, 17 would give 1.
    return "0123456789ABCDEF"[value & 0xF];
}

// The value of a run of ASCII digits, or nothing.
std::optional<unsigned> digitsValue(std::string_view text) noexcept {
    unsigned value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

}  // namespace

unsigned venueCode(Venue v) noexcept {
    for (std::size_t i = 0; i < kVenueByCode.size(); ++i) {
        if (kVenueByCode[i] == v) return static_cast<unsigned>(i + 1);
    }
    // No code is 0, and venueOfCode() refuses it.
    return 0;
}

std::optional<Venue> venueOfCode(unsigned code) noexcept {
    if (code < 1 || code > kVenueByCode.size()) return std::nullopt;
    return kVenueByCode[code - 1];
}

unsigned mostMeeting(RaceIdForm form) noexcept {
    return form == RaceIdForm::Old ? 15 : 99;
}

std::string raceIdText(const RacePlace& p, RaceIdForm form) {
    std::string id;
    switch (form) {
        case RaceIdForm::New:
            appendDigits(id, p.date, 8);
            appendDigits(id, venueCode(p.venue), 2);
            appendDigits(id, p.meeting, 2);
            appendDigits(id, p.day, 2);
            break;
        case RaceIdForm::Old:
            appendDigits(id, venueCode(p.venue), 2);
            // 20240505 gives 2024, then 24. With 東京, 5回 4日 and 11R the whole old ID is 05245411.
            appendDigits(id, p.date / 10000 % 100, 2);
            id.push_back(hexDigit(p.meeting));
            id.push_back(hexDigit(p.day));
            break;
        case RaceIdForm::Date:
            appendDigits(id, p.date, 8);
            appendDigits(id, venueCode(p.venue), 2);
            break;
    }
    appendDigits(id, p.race, 2);
    return id;
}

std::optional<RacePlace> readRaceId(std::string_view digits) noexcept {
    // This call tests for digits alone and drops the value, since 16 digits would wrap an
    // unsigned. The slices read below have at most 8 digits, which fit.
    if ((digits.size() != 12 && digits.size() != 16) || !digitsValue(digits)) return std::nullopt;
    RacePlace p;
    if (digits.size() == 12) {
        // 2024 becomes 20240000, so month and day read as 0.
        p.date = *digitsValue(digits.substr(0, 4)) * 10000;
        digits.remove_prefix(4);
    } else {
        p.date = *digitsValue(digits.substr(0, 8));
        digits.remove_prefix(8);
    }
    // Both lengths now have the same 8 digits left: 05050411 is venue 05, meeting 5, day 4, race
    // 11.
    const auto venue = venueOfCode(*digitsValue(digits.substr(0, 2)));
    if (!venue) return std::nullopt;
    p.venue = *venue;
    p.meeting = *digitsValue(digits.substr(2, 2));
    p.day = *digitsValue(digits.substr(4, 2));
    p.race = *digitsValue(digits.substr(6, 2));
    return p;
}

}  // namespace kestrova::form

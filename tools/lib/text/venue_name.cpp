#include <array>

#include "common/ascii_case.hpp"
#include "lib/text/ascii_forms.hpp"
#include "lib/text/names.hpp"

namespace kestrova::names {
namespace {

// In the order of Venue, as the JRA writes them in English.
constexpr std::array<std::string_view, kVenueTexts.size()> kEnglishVenues{
    "kyoto", "hanshin", "tokyo", "nakayama", "chukyo", "hakodate", "sapporo", "kokura", "fukushima", "niigata"};

constexpr std::string_view kMeetingMark = "回";  // 1回: the first meeting of the year at the venue
constexpr std::string_view kDayMark = "日";      // 2日: the second day of the meeting
constexpr std::size_t kMostCounterDigits = 2;
constexpr std::string_view kRacecourse = "競馬場";

// The byte length of the R of a race number (11R, 11r, either width) text
// ends with, or 0.
std::size_t raceMark(std::string_view text) noexcept {
    if (text.ends_with('R') || text.ends_with('r')) return 1;
    const auto wide = text::asciiFormAtEnd(text);
    return wide && (wide->ascii == 'R' || wide->ascii == 'r') ? wide->length : 0;
}

// Drops a meeting counter (5, 1回) from the front; false when a mark stands
// without digits or the counter has too many of them.
bool dropMeeting(std::string_view& text, std::optional<unsigned>& meeting) noexcept {
    std::size_t digits = 0;
    unsigned value = 0;
    for (std::optional<text::Digit> d; (d = text::digitAt(text)); ++digits) {
        value = value * 10 + d->value;
        text.remove_prefix(d->length);
    }
    if (digits > kMostCounterDigits) return false;
    if (text.starts_with(kMeetingMark)) {
        if (digits == 0) return false;
        text.remove_prefix(kMeetingMark.size());
    }
    if (digits > 0) meeting = value;
    return true;
}

// Drops the digits the text ends with; how many they were, and their value.
std::size_t dropTrailingDigits(std::string_view& text, unsigned& value) noexcept {
    std::size_t digits = 0;
    value = 0;
    unsigned place = 1;
    for (std::optional<text::Digit> d; (d = text::digitAtEnd(text)); ++digits, place *= 10) {
        value += place * d->value;
        text.remove_suffix(d->length);
    }
    return digits;
}

// Drops a day counter (8, 2日) from the back, the same way.
bool dropDay(std::string_view& text, std::optional<unsigned>& day) noexcept {
    const bool marked = text.ends_with(kDayMark);
    if (marked) text.remove_suffix(kDayMark.size());
    unsigned value = 0;
    const std::size_t digits = dropTrailingDigits(text, value);
    if (digits > 0) day = value;
    return digits <= kMostCounterDigits && (digits > 0 || !marked);
}

// Drops what result tables print after a venue: 競馬場 (東京競馬場), or a race
// number (東京11R). False when an R stands without digits or with too many.
bool dropRaceSuffix(std::string_view& text, std::optional<unsigned>& race) noexcept {
    if (text.ends_with(kRacecourse)) {
        text.remove_suffix(kRacecourse.size());
        return true;
    }
    const std::size_t mark = raceMark(text);
    if (mark == 0) return true;
    text.remove_suffix(mark);
    unsigned value = 0;
    const std::size_t digits = dropTrailingDigits(text, value);
    if (digits == 0 || digits > kMostCounterDigits) return false;
    race = value;
    return true;
}

// Drops every counter and mark around a venue's name, keeping their values;
// false when one is malformed.
bool dropCounters(std::string_view& text, MeetingText& m) noexcept {
    return dropRaceSuffix(text, m.race) && dropMeeting(text, m.meeting) && dropDay(text, m.day);
}

std::optional<Venue> venueOfText(std::string_view text) noexcept {
    for (std::size_t i = 0; i < kVenueTexts.size(); ++i) {
        if (text == kVenueTexts[i]) return static_cast<Venue>(i);
    }
    return std::nullopt;
}

std::optional<Venue> venueOfEnglish(std::string_view text) noexcept {
    for (std::size_t i = 0; i < kEnglishVenues.size(); ++i) {
        if (tools::equalsIgnoringAsciiCase(text, kEnglishVenues[i])) return static_cast<Venue>(i);
    }
    return std::nullopt;
}

}  // namespace

// The table's own texts first: most records give them as they are.
std::optional<Venue> readVenue(std::string_view text) noexcept {
    return readMeeting(text).venue;
}

MeetingText readMeeting(std::string_view text) noexcept {
    MeetingText m;
    if ((m.venue = venueOfText(text)) || (m.venue = venueOfEnglish(text))) return m;
    if (!dropCounters(text, m)) return {};
    m.venue = venueOfText(text);
    return m.venue ? m : MeetingText{};
}

std::string_view venueStem(std::string_view text) noexcept {
    std::string_view stem = text;
    MeetingText counters;
    if (!dropCounters(stem, counters) || stem.empty()) return text;
    return stem;
}

std::string_view venueTextOf(std::string_view text) noexcept {
    const auto venue = readVenue(text);
    return venue ? venueText(*venue) : kUnknown;
}

}  // namespace kestrova::names

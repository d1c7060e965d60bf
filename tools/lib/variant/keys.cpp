/*
 * Gives dates, venues, race numbers and race ids small numbers, and packs these into day and race
 * keys. For the first three, a spelling not met before is read into its normal form and takes that
 * form's number, so two spellings of one venue share a number. Each number is the map's size at
 * insertion, so numbers run from 0 without gaps. They depend on the order of meeting, so keys from
 * two KeyMakers cannot be compared.
 */
#include "lib/variant/keys.hpp"

#include <optional>

#include "lib/text/names.hpp"
#include "lib/text/race_fields.hpp"
#include "lib/text/text_forms.hpp"

namespace kestrova::variant {

std::string_view venueKeyOf(std::string_view venue) noexcept {
    const std::string_view trimmed = trimBlanks(venue);
    // Most files give the table's own texts: those are looked for first.
    for (const std::string_view text : kVenueTexts) {
        if (trimmed == text) return text;
    }
    const std::optional<Venue> known = names::readVenue(trimmed);
    // An unknown venue comes back as a view into the argument, which must outlive it; venueNumber
    // therefore copies the result.
    return known ? venueText(*known) : trimmed;
}

KeyMaker::KeyMaker() {
    // The table's venues first, so that their numbers are their own.
    for (const std::string_view text : kVenueTexts) {
        venues_.read.emplace(text, static_cast<std::uint32_t>(venues_.read.size()));
    }
}

template <class Read>
std::uint32_t KeyMaker::numberMet(Kind& kind, std::string_view field, Read& reading) {
    if (const auto w = kind.written.find(field); w != kind.written.end()) return w->second;
    // The size is taken before the insertion, and a form already present keeps its old number:
    // 5東京8 read as 東京 gets the number 東京 has.
    const std::uint32_t number =
        kind.read.try_emplace(reading(field), static_cast<std::uint32_t>(kind.read.size())).first->second;
    kind.written.emplace(field, number);
    return number;
}

std::uint32_t KeyMaker::venueNumber(std::string_view field) {
    return numberOf(venues_, field, [](std::string_view f) { return std::string(venueKeyOf(f)); });
}

DayKey KeyMaker::day(std::string_view date, std::string_view venue, Surface surface) {
    const DayKey d = numberOf(dates_, date, [](std::string_view f) { return dateKey(f); });
    const DayKey v = venueNumber(venue);
    // Date 2, venue 3 on dirt gives 2 << 32 | 7, and venueNumberOf gets 3 back from 7 >> 1.
    return d << 32 | v << 1 | (surface == Surface::Dirt ? 1 : 0);
}

RaceKey KeyMaker::race(std::string_view date, std::string_view venue, std::string_view number) {
    return {.date = numberOf(dates_, date, [](std::string_view f) { return dateKey(f); }),
            .venue = venueNumber(venue),
            .number = numberOf(numbers_, number, [](std::string_view f) { return raceNumberKey(f); })};
}

std::vector<std::string_view> KeyMaker::byNumber(const Kind& kind) {
    std::vector<std::string_view> texts(kind.read.size());
    // The numbers have no gaps, so each slot is filled; the views point into the map's own keys.
    for (const auto& [text, n] : kind.read) texts[n] = text;
    return texts;
}

RaceKey KeyMaker::raceWithId(std::string_view id) {
    const std::string_view trimmed = trimBlanks(id);
    auto found = ids_.find(trimmed);
    if (found == ids_.end()) found = ids_.emplace(std::string(trimmed), static_cast<std::uint32_t>(ids_.size())).first;
    // Date and venue stay 0, and byId keeps the key unequal to one made from a race number.
    return {.number = found->second, .byId = true};
}

}  // namespace kestrova::variant

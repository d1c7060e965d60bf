/*
 * Folds a run's date, venue and race into one 32-bit hash, each part stirred into the result of
 * the one before. Venue and race number are first brought to one form, so that different spellings
 * of a run meet in one key. The header's columns decide which field raceTextOf takes, and raceIsId
 * must agree with that choice, since ids and numbers are hashed differently.
 */
#include "lib/variant/run_key.hpp"

#include "lib/text/field_text.hpp"
#include "lib/text/race_fields.hpp"
#include "lib/variant/columns.hpp"
#include "lib/variant/keys.hpp"

namespace kestrova::variant {
namespace {

// FNV-1a, mixed once more: the key's bits must all count in 32.
std::uint64_t hashText(std::uint64_t h, std::string_view text) noexcept {
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return variant::mixBits(h);
}

// 11, 011 and 11R as 11 without making a text: nearly every race number is
// one or two ASCII digits.
std::optional<std::uint32_t> plainRaceNumber(std::string_view text) noexcept {
    if (text.ends_with('R') || text.ends_with('r')) text.remove_suffix(1);
    // A lone R is empty by now and is no number; 0011 is too long and is left to raceNumberKey.
    if (text.empty() || text.size() > 3) return std::nullopt;
    std::uint32_t n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return n;
}

}  // namespace

RunKeyColumns locateRunKeyColumns(std::span<const std::string> header) {
    RunKeyColumns at;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const auto c = variant::variantColumnNamed(text::trimBlanks(header[i]));
        // The first column of each kind wins; later ones of the same kind are ignored.
        if (c == variant::VariantColumn::RaceNumber && !at.raceNumber) at.raceNumber = i;
        if (c == variant::VariantColumn::RaceId && !at.raceId) at.raceId = i;
    }
    return at;
}

std::string_view raceTextOf(std::span<const std::string_view> fields, const RunKeyColumns& at) {
    const std::optional<std::size_t> i = at.raceId ? at.raceId : at.raceNumber;
    return text::fieldAt(fields, i);
}

std::uint32_t runKeyOf(text::RunDate date, std::string_view venue, std::string_view race, bool raceIsId) {
    return runKeyOfVenueKey(date, variant::venueKeyOf(venue), race, raceIsId);
}

std::uint32_t runKeyOfVenueKey(text::RunDate date, std::string_view venueKey, std::string_view race, bool raceIsId) {
    // The low bit keeps an id 11 apart from a race number 11. The date is widened first, so the
    // shift loses none of its bits.
    std::uint64_t h = variant::mixBits(std::uint64_t{date.value} << 1 | (raceIsId ? 1 : 0));
    h = hashText(h, venueKey);
    if (race.empty()) {
        // No race column: the date and venue tell a horse's runs apart.
    } else if (raceIsId) {
        // An id is hashed as it stands, so two spellings of one id are two runs.
        h = hashText(h, race);
    } else if (const auto n = plainRaceNumber(race)) {
        h = variant::mixBits(h ^ *n);
    } else {
        const std::string number = variant::raceNumberKey(race);
        const auto read = plainRaceNumber(number);
        // A number that becomes plain once read must be mixed by value, as above, or １１Ｒ and 11
        // would give different keys.
        h = read ? variant::mixBits(h ^ *read) : hashText(h, number);
    }
    // Folding the upper half in lets all 64 bits count in the 32 kept.
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

}  // namespace kestrova::variant

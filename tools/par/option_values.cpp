/*
 * Turns the option texts into a Selection by starting from the whole default table and narrowing
 * it. Venues, surfaces and goings are read one text at a time into a list of named keys, which
 * then filters the default list. Distances and indices are instead read from one number list each,
 * which replaces the default list outright. A text that cannot be read ends the work with a
 * UsageError that quotes the accepted forms.
 */
#include "par/option_values.hpp"

#include <algorithm>
#include <cmath>

#include "i18n/translate.hpp"
#include "lib/cli/usage_error.hpp"
#include "lib/text/ascii_forms.hpp"
#include "lib/text/names.hpp"
#include "par/number_list.hpp"
#include "par/number_text.hpp"

namespace kestrova::par {
namespace {

using i18n::marked;
using i18n::message;
using i18n::translate;

std::string venueForms() {
    std::string venues;
    for (const std::string_view v : kVenueTexts) venues.append(venues.empty() ? "" : " ").append(v);
    return message("one of {1}, with meeting counters (5東京8, 1回東京2日), or in English (Tokyo)", {venues});
}
// These form texts are only marked for translation here; translate() is called on them where an
// error is built.
constexpr const char* kSurfaceForms = marked("芝, ダート, ダ, turf or dirt");
constexpr const char* kGoingForms =
    marked("良, 稍重, 重, 不良, 稍, 不, or in English: Firm, Standard, Good, Yielding, Muddy, Soft, Sloppy");
constexpr const char* kDistanceForms = marked(
    "whole metres: one number (1600), numbers with commas (1200,1400,1600) or a range with a step (1000-2400/200)");
constexpr const char* kIndexForms =
    marked("one number (100), numbers with commas (80,98.5,120) or a range with a step (80-120/2.5)");

// Every key named, in the table's order; all keys when none is named.
template <class Key>
std::vector<Key> keysOf(const std::vector<std::optional<Key>>& named, std::vector<Key> all) {
    if (named.empty()) return all;
    // Filtering the full list, rather than copying the named one, drops duplicates and the user's
    // order: with A, B, C in all, naming C, A, C leaves A, C.
    std::erase_if(all, [&](Key k) { return std::find(named.begin(), named.end(), k) == named.end(); });
    return all;
}

// The ten venues named, and into others those of the user's lines.
std::vector<Venue> venuesOf(const std::vector<std::string>& texts, const fitted::LineBook* lines,
                            std::vector<std::string>& others) {
    std::vector<std::optional<Venue>> named;
    for (const std::string& t : texts) {
        // The built-in names are tried first, so a text that reads as one of the ten is never
        // looked up in the user's lines.
        if (const auto venue = names::readVenue(t)) {
            named.push_back(venue);
            continue;
        }
        const std::string key = fitted::LineBook::venueKeyOf(t);
        if (lines == nullptr || lines->linesOf(key) == nullptr)
            throw cli::UsageError(message("--venue: \"{1}\" is none of the ten venues; give {2}", {t, venueForms()}));
        if (std::find(others.begin(), others.end(), key) == others.end()) others.push_back(key);
    }
    // When only venues of the user's lines were named, named is empty, which keysOf() would take
    // for no choice at all and answer with all ten.
    if (named.empty() && !others.empty()) return {};
    if (texts.empty() && lines != nullptr) others = lines->otherVenues();
    return keysOf(named, defaultSelection().venues);
}

std::vector<Surface> surfacesOf(const std::vector<std::string>& texts) {
    std::vector<std::optional<Surface>> named;
    for (const std::string& t : texts) {
        switch (names::readSurface(t)) {
            case names::SurfaceName::Turf: named.push_back(Surface::Turf); break;
            case names::SurfaceName::Dirt: named.push_back(Surface::Dirt); break;
            case names::SurfaceName::Jump:
                throw cli::UsageError(message("--surface: \"{1}\" is a jump race, which has no standard pace; give {2}",
                                              {t, translate(kSurfaceForms)}));
            case names::SurfaceName::Unknown:
                throw cli::UsageError(
                    message("--surface: \"{1}\" is no surface; give {2}", {t, translate(kSurfaceForms)}));
        }
    }
    return keysOf(named, defaultSelection().surfaces);
}

std::vector<Going> goingsOf(const std::vector<std::string>& texts) {
    std::vector<std::optional<Going>> named;
    for (const std::string& t : texts) {
        named.push_back(names::readGoing(t));
        // The throw keeps an empty optional from ever reaching keysOf().
        if (!named.back())
            throw cli::UsageError(
                message("--going: \"{1}\" is none of the four goings; give {2}", {t, translate(kGoingForms)}));
    }
    return keysOf(named, defaultSelection().goings);
}

// A ListError says only what is wrong with the list, so the option's name and its accepted forms
// are added here.
std::vector<double> listOf(const char* option, const std::string& text, const char* forms) {
    try {
        return readNumberList(text::asciiForms(text));
    } catch (const ListError& e) {
        throw cli::UsageError(message("{1}: {2}; give {3}", {option, e.what(), translate(forms)}));
    }
}

std::vector<int> distancesOf(const std::string& text) {
    std::vector<int> metres;
    for (const double d : listOf("--distance", text, kDistanceForms)) {
        // Tested before the cast, since converting a double beyond the range of int is undefined.
        // 1600.5 fails because its floor is 1600, and a NaN fails because it is unequal even to
        // itself.
        if (d != std::floor(d) || d < 1 || d > kLongestDistance) {
            std::string shown;
            appendShortest(shown, d);
            throw cli::UsageError(message("--distance: {1} is no whole number of metres from 1 to {2}; give {3}",
                                          {shown, std::to_string(kLongestDistance), translate(kDistanceForms)}));
        }
        metres.push_back(static_cast<int>(d));
    }
    return metres;
}

}  // namespace

// The options are read in a fixed order, so with both a bad surface and a bad going only the
// surface is reported. venuesOf() fills otherVenues as well as returning the built-in venues.
Selection selectionOf(const OptionValues& values, const fitted::LineBook* lines) {
    Selection s = defaultSelection();
    s.lines = lines;
    s.venues = venuesOf(values.venues, lines, s.otherVenues);
    s.surfaces = surfacesOf(values.surfaces);
    s.goings = goingsOf(values.goings);
    if (values.distances) s.distances = distancesOf(*values.distances);
    if (values.indices) s.indices = listOf("--index", *values.indices, kIndexForms);
    return s;
}

}  // namespace kestrova::par

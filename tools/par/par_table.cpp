#include "par/par_table.hpp"

namespace kestrova::par {

namespace {

void appendCourse(const Selection& s, const Course& course, std::vector<ParRow>& rows) {
    for (const int d : s.distances) {
        const TimeRater rater(course, d);
        for (const double i : s.indices) rows.push_back({course, d, i, findParTime(rater, i)});
    }
}

// The user's line for a course, where the book has one; one of the ten
// venues keeps the table's row unless the book replaces it.
std::optional<CoefficientPair> lineOf(const Selection& s, std::string_view venue, Surface surface, Going g,
                                      bool builtin) {
    if (s.lines == nullptr || (builtin && !s.lines->replacesBuiltin())) return std::nullopt;
    const fitted::VenueLines* lines = s.lines->linesOf(venue);
    return lines ? lines->find(surface, g, fitted::CourseWord::None) : std::nullopt;
}

}  // namespace

std::vector<ParRow> parTable(const Selection& s) {
    std::vector<ParRow> rows;
    rows.reserve((s.venues.size() + s.otherVenues.size()) * s.surfaces.size() * s.goings.size() * s.distances.size() *
                 s.indices.size());
    for (const Venue v : s.venues) {
        for (const Surface surface : s.surfaces) {
            for (const Going g : s.goings) {
                appendCourse(s, {v, surface, g, {}, lineOf(s, venueText(v), surface, g, true)}, rows);
            }
        }
    }
    // A venue of the user's lines has pars only where it has a line.
    for (const std::string& other : s.otherVenues) {
        for (const Surface surface : s.surfaces) {
            for (const Going g : s.goings) {
                const auto line = lineOf(s, other, surface, g, false);
                if (line) appendCourse(s, {Venue::Kyoto, surface, g, other, line}, rows);
            }
        }
    }
    return rows;
}

}  // namespace kestrova::par

/*
 * Makes one row for each selected combination by nested loops, whose order is the order of the
 * rows.
 */
#include "par/par_table.hpp"

namespace kestrova::par {

std::vector<ParRow> parTable(const Selection& s) {
    std::vector<ParRow> rows;
    rows.reserve(s.venues.size() * s.surfaces.size() * s.goings.size() * s.distances.size() * s.indices.size());
    for (const Venue v : s.venues) {
        for (const Surface surface : s.surfaces) {
            for (const Going g : s.goings) {
                const Course course{v, surface, g};
                for (const int d : s.distances) {
                    // Depends on course and distance only, so one rater serves all indices of the
                    // innermost loop.
                    const TimeRater rater(course, d);
                    for (const double i : s.indices) rows.push_back({course, d, i, findParTime(rater, i)});
                }
            }
        }
    }
    return rows;
}

}  // namespace kestrova::par

// The rows of the par-time table for a selection.
#pragma once

#include <vector>

#include "par/course.hpp"
#include "par/par_time.hpp"
#include "par/selection.hpp"

namespace kestrova::par {

struct ParRow {
    Course course;
    int distance = 0;
    double index = 0.0;
    ParTime par;
};

// Venue by venue, then surface, going, distance and index, each in the
// selection's order: the rows of one course and distance lie together.
std::vector<ParRow> parTable(const Selection& selection);

}  // namespace kestrova::par

// Which part of the par-time table is written: the courses, distances and
// indices, each in the table's order.
#pragma once

#include <string>
#include <vector>

#include "kestrova/race_keys.hpp"
#include "lib/fitted/line_book.hpp"

namespace kestrova::par {

struct Selection {
    std::vector<Venue> venues;
    std::vector<Surface> surfaces;
    std::vector<Going> goings;
    std::vector<int> distances;   // metres, ascending
    std::vector<double> indices;  // ascending
    // --lines: the venues of the user's lines beyond the ten, after them in
    // the order of the file, and the lines every course is rated on where
    // the book has one.
    std::vector<std::string> otherVenues;
    const fitted::LineBook* lines = nullptr;
};

// The whole table: every venue, surface and going; 1000 to 3600 m in steps
// of 100 and 1150 m; the indices 80 to 120 in steps of 10.
Selection defaultSelection();

}  // namespace kestrova::par

// kestrova-lines' help: what it does, and what its output says, in English
// as the catalogue's keys; main translates them.
#pragma once

#include "i18n/translate.hpp"

namespace kestrova::lines {

// The English text is itself the key, so changing even a line break here makes another key, which
// the catalogue's entry must then match.
inline constexpr const char* kDescription = i18n::marked(
    "Fits standard-pace lines, pace = a x distance + b, from a season of results:\n"
    "one a venue, surface and going, for kestrova-rate, kestrova-par and\n"
    "kestrova-form to rate with (--lines).");

// The rules told here are carried out elsewhere and must change together with them: the first
// three home, or the three fastest, is racePace's choice, and the columns are those linesCsv
// writes. As an example of the pace, 1600 m in 96 s is 96 / 1600 x 1000 = 60 seconds per 1000 m.
inline constexpr const char* kFooter = i18n::marked(
    "Input: results as kestrova-rate reads them, with a date and race number (or race-id) column, and\n"
    "finish (着順) where the file has it. A race's pace is the mean over its first three home of time /\n"
    "distance x 1000, in seconds per 1000 m (the three fastest when no finish is given); a race with\n"
    "fewer than three timed horses gives none. Each line is fitted by least squares, one point a race.\n"
    "\n"
    "Output (CSV, UTF-8): venue,surface,going,a,b,races,distances,residual-sd,status\n"
    "(with --by-course, course after going: 内, 外, 直線 or empty). status is ok, too-few-races (fewer\n"
    "than --min-races) or too-few-distances (fewer than 3 distinct distances); a row that is not ok has\n"
    "no a and b. residual-sd is how far a race's pace strays from the line, in seconds per 1000 m.\n"
    "\n"
    "Exit status: 0 success, 64 usage, 65 malformed input, 66 a file could not be read, 74 output\n"
    "failed.\n");

}  // namespace kestrova::lines

// The texts of --help, in English as the catalogue's keys; main translates
// them.
#pragma once

#include "i18n/translate.hpp"

namespace kestrova::par {

// Holds the two help texts as single strings joined from adjacent literals, with the line breaks
// written out. As the English text is the catalogue key, changing even a space or a break changes
// the key. The numbered marks in the footer must be filled in before it is shown. The default
// table has 27 distances from 1000 to 3600 m plus 1150 m, so 28; with five indices that makes 140
// rows for each venue, surface and going. In the example, 1:33.4 is 60 + 33.4 = 93.4 seconds, and
// the last comma ends in an empty note.
inline constexpr const char* kDescription = i18n::marked(
    "Writes par times: for each course, distance and speed index, the slowest\n"
    "time that the window rates at that index or higher.");

// {1} {2}: the notes, {3} {4}: the same with --japanese.
inline constexpr const char* kFooter = i18n::marked(
    "With no options the whole table is written: every venue, surface and\n"
    "going, 1000 to 3600 m in steps of 100 and 1150 m, the indices 80, 90,\n"
    "100, 110 and 120. Columns: venue,surface,going,distance,index,time,seconds,note.\n"
    "\n"
    "The par time is the slowest time in whole tenths of a second from 0:00.0\n"
    "to 5:59.9 whose index, as the window shows it, is at least the index\n"
    "asked for. The note says {1} when no time in that range is rated\n"
    "so high (the time is then empty), and {2} when even 5:59.9 is;\n"
    "with --japanese it says {3} and {4}.\n"
    "\n"
    "--venue, --surface and --going may be given more than once, or with\n"
    "commas; venues and goings are written as the table names them (東京,\n"
    "稍重) whichever form was given. A LIST is one number (1600), numbers with\n"
    "commas (1200,1400,1600), a range with a step (1000-2400/200), or a mix;\n"
    "it is written in ascending order. Digits and marks may be full-width\n"
    "(１６００). Distances are whole metres; an index may be any number with\n"
    "up to 6 decimals (98.5, -20). Names of formats and encodings may be\n"
    "written in any case.\n"
    "\n"
    "Example:\n"
    "  $ kestrova-par --venue Tokyo --surface 芝 --going 良 --distance 1600 --index 100\n"
    "  venue,surface,going,distance,index,time,seconds,note\n"
    "  東京,turf,良,1600,100,1:33.4,93.4,\n"
    "\n"
    "Exit status: 0 the table was written, 64 bad usage (nothing is written),\n"
    "74 the output could not be written.");

}  // namespace kestrova::par

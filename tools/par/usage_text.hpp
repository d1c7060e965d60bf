// The texts of --help and --version.
#pragma once

#include <string_view>

namespace kestrova::par {

inline constexpr std::string_view kDescription =
    "Writes par times: for each course, distance and speed index, the slowest\n"
    "time that the window rates at that index or higher.";

inline constexpr std::string_view kFooter =
    "With no options the whole table is written: every venue, surface and\n"
    "going, 1000 to 3600 m in steps of 100 and 1150 m, the indices 80, 90,\n"
    "100, 110 and 120. Columns: venue,surface,going,distance,index,time,seconds,note.\n"
    "\n"
    "The par time is the slowest time in whole tenths of a second from 0:00.0\n"
    "to 5:59.9 whose index, as the window shows it, is at least the index\n"
    "asked for. The note says unreachable when no time in that range is rated\n"
    "so high (the time is then empty), and at-limit when even 5:59.9 is.\n"
    "\n"
    "--venue, --surface and --going may be given more than once, or with\n"
    "commas; venues and goings are written as the table names them (東京,\n"
    "稍重) whichever form was given. A LIST is one number (1600), numbers with\n"
    "commas (1200,1400,1600), a range with a step (1000-2400/200), or a mix;\n"
    "it is written in ascending order. Distances are whole metres; an index\n"
    "may be any number with up to 6 decimals (98.5, -20).\n"
    "\n"
    "Example:\n"
    "  $ kestrova-par --venue Tokyo --surface 芝 --going 良 --distance 1600 --index 100\n"
    "  venue,surface,going,distance,index,time,seconds,note\n"
    "  東京,turf,良,1600,100,1:33.4,93.4,\n"
    "\n"
    "Exit status: 0 the table was written, 64 bad usage (nothing is written),\n"
    "74 the output could not be written.";

}  // namespace kestrova::par

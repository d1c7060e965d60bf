// Numbers as the table writes them.
#pragma once

#include <string>

namespace kestrova::par {

// The shortest plain decimal that reads back as the value: 80, 98.5, -2.25.
void appendShortest(std::string& out, double value);

// An index as a column of the text table is labelled: with one decimal at
// least, as people read indices (100.0), and never rounded, so that 95.25
// still names its own column.
void appendIndexLabel(std::string& out, double value);

// A time of whole tenths as m:ss.t (1:33.5) and as seconds (93.5).
void appendClockTime(std::string& out, int tenths);
void appendSeconds(std::string& out, int tenths);

}  // namespace kestrova::par

// Telling a header line's delimiter: a table copied from a web page is
// split at tabs, every other at commas.
#pragma once

#include <string_view>

namespace kestrova::csv {

// Whether a line read as tab-separated has a tab between fields and no comma
// outside a quoted field. A field is quoted when it starts with a quote, and
// ends at the quote before a tab or the end; "" inside stands for a quote.
bool tabSeparated(std::string_view line);

}  // namespace kestrova::csv

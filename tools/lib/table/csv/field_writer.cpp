/*
 * Appends a field as it is, or quoted when needsQuotes says so.
 */
#include "lib/table/csv/field_writer.hpp"

namespace kestrova::csv {

void appendField(std::string& out, std::string_view field, char delimiter) {
    if (!needsQuotes(field, delimiter)) {
        out.append(field);
        return;
    }
    out.push_back('"');
    // Each turn copies through the next quote and doubles it: a"b goes out as "a""b".
    for (std::size_t quote; (quote = field.find('"')) != std::string_view::npos;) {
        out.append(field.substr(0, quote + 1));
        out.push_back('"');
        field.remove_prefix(quote + 1);
    }
    out.append(field);
    out.push_back('"');
}

}  // namespace kestrova::csv

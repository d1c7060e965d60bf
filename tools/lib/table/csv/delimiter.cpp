/*
 * Walks a line field by field as if tabs split it, giving up at the first comma outside quotes or
 * at an unclosed quote.
 */
#include "lib/table/csv/delimiter.hpp"

namespace kestrova::csv {

bool tabSeparated(std::string_view line) {
    bool tab = false;
    // After a trailing tab, at equals the size: the empty last field finds no tab and ends the
    // loop.
    for (std::size_t at = 0; at <= line.size();) {
        std::size_t end = line.find('\t', at);
        if (at < line.size() && line[at] == '"') {
            std::size_t close = at + 1;
            while ((close = line.find('"', close)) != std::string_view::npos && close + 1 < line.size() &&
                   line[close + 1] == '"')
                close += 2;
            if (close == std::string_view::npos) return false;  // broken quoting: leave it to the comma reading
            // The tab found above may lie inside the quotes, so search again from the closing one.
            end = line.find('\t', close);
        } else if (line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at).find(',') !=
                   std::string_view::npos) {
            return false;
        }
        if (end == std::string_view::npos) break;
        tab = true;
        at = end + 1;
    }
    return tab;
}

}  // namespace kestrova::csv

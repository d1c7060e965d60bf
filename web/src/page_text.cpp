// What the page shows people in place of the tools' file texts: each
// column's Japanese caption, and an index rounded for reading, by the tools'
// own tables and rounding so that the page never spells or rounds apart.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "form/form_columns.hpp"
#include "form/horse_match.hpp"
#include "lib/decimal/rounding.hpp"
#include "lib/table/column_names.hpp"
#include "rate/rated_columns.hpp"

namespace {

std::string roundingText;
std::string rounded;

void addCaption(std::string& t, std::string_view english, std::string_view japanese) {
    if (english.empty() || japanese.empty()) return;
    t.append(english).append("\t").append(japanese).append("\n");
}

}  // namespace

extern "C" {

// English column names and their Japanese captions, a tab between, a line
// each: the columns the tools write first, the words of the form's note
// column, then the names the tools read columns by (venue 開催地, date
// 日付), for a table whose header is English.
EMSCRIPTEN_KEEPALIVE const char* kestrova_tools_captions() {
    static const std::string table = [] {
        std::string t;
        for (const auto& c : kestrova::rate::kRatedColumns) addCaption(t, c.english, c.japanese);
        for (const auto& c : kestrova::form::kFormColumns) addCaption(t, c.english, c.japanese);
        for (const auto& c : kestrova::form::kFieldColumns) addCaption(t, c.english, c.japanese);
        for (const auto& c : {kestrova::form::kHorseIdColumn, kestrova::form::kNoteColumn}) {
            addCaption(t, c.english, c.japanese);
        }
        // The words of the note column's cells.
        for (const auto& n : kestrova::form::kMatchNotes) addCaption(t, n.name, n.japanese);
        for (const auto& c : kestrova::table::kQuantityNames) {
            for (const std::string_view e : c.english) addCaption(t, e, c.japanese[0]);
        }
        return t;
    }();
    return table.c_str();
}

// Room for an index text to round.
EMSCRIPTEN_KEEPALIVE char* kestrova_tools_rounding_text(std::size_t bytes) {
    roundingText.assign(bytes, '\0');
    return roundingText.data();
}

// The text written last rounded to decimals (0 to 3) as kestrova-rate
// --decimals rounds an index, NUL-ended.
EMSCRIPTEN_KEEPALIVE const char* kestrova_tools_round(int decimals) {
    if (decimals < 0 || decimals > kestrova::decimal::kMostDecimals) return roundingText.c_str();
    std::string out;
    rounded = std::string(kestrova::decimal::roundedIndex(roundingText, decimals, out));
    return rounded.c_str();
}

}  // extern "C"

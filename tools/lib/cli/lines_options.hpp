// kestrova-lines' options, in the order --help lists them.
#pragma once

#include <string_view>

#include "i18n/translate.hpp"
#include "lib/cli/option_table.hpp"
#include "lib/cli/shared_options.hpp"

namespace kestrova::cli {

// Each value indexes the slot of the entry at the same place in kLinesOptionList: MinRaces is 1,
// the second entry. Keep both in one order.
enum class LinesOption {
    Files,
    MinRaces,
    Class,
    Since,
    Until,
    ByCourse,
    Encoding,
    Delimiter,
};

// --min-races refuses 2 and takes 3, and its default is written as digits because defaultValue is
// text. --class adds values each time it is given, whereas a repeated --since or --until keeps the
// last. --encoding has no default, so its absence leaves the encoding to be told from the bytes;
// accepts lets aliases through that allowed does not name.
inline constexpr Option kLinesOptionList[] = {
    {"FILE", Takes::Files, {}, i18n::marked("Results, read in order; - or none for standard input")},
    {.name = "--min-races",
     .takes = Takes::Whole,
     .valueName = "N",
     .help = i18n::marked("Races a line needs to be fitted"),
     .defaultValue = "30",
     .least = 3,
     .most = 1000000},
    {"--class", Takes::CommaTexts, "LIST",
     i18n::marked("Fit only races of these classes, comma-separated (未勝利,1勝クラス)")},
    {"--since", Takes::Text, "DATE", i18n::marked("Fit only races on this date or later")},
    {"--until", Takes::Text, "DATE", i18n::marked("Fit only races on this date or earlier")},
    {"--by-course",
     Takes::Nothing,
     {},
     i18n::marked("Fit apart the courses a course text names (内, 外, 直線), in a course column")},
    {.name = "--encoding",
     .takes = Takes::Text,
     .valueName = "NAME",
     .help = i18n::marked("utf-8 or cp932: read every input in this encoding rather than tell it from the bytes"),
     .allowed = kEncodings,
     .refusal = kEncodingRefusal,
     .accepts = isEncodingName},
    kDelimiterOption,
};

// Points at the list above without copying it.
inline constexpr ProgramTable kLinesOptions{"kestrova-lines", kLinesOptionList};

}  // namespace kestrova::cli

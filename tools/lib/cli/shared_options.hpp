// What the programs' tables share, so that an option the programs have in
// common is taken and refused alike.
#pragma once

#include <string_view>

#include "cli/option_table.hpp"
#include "i18n/translate.hpp"

namespace kestrova::cli {

inline constexpr std::string_view kDelimiters[] = {"comma", "tab"};
inline constexpr std::string_view kFormats[] = {"csv", "text"};

inline constexpr const char* kEncodingRefusal = i18n::marked("--encoding: \"{1}\" is no encoding; give utf-8 or cp932");
inline constexpr const char* kDelimiterRefusal =
    i18n::marked("--delimiter: \"{1}\" is no delimiter; give comma or tab");
inline constexpr const char* kFormatRefusal = i18n::marked("--format: \"{1}\" is no format; give csv or text");

inline constexpr const char* kWindowFallbackHelp = i18n::marked(
    "read as the window does: a venue or going the table does not know on the window's fallback line, an "
    "empty time as 0:00.0");
inline constexpr const char* kWeightBaseHelp =
    i18n::marked("with --per-kg: adjusted gains (weight - KG) x POINTS, from the weight column");
inline constexpr const char* kPerKgHelp = i18n::marked("points a kilogram over --weight-base is worth");

inline constexpr std::string_view kNeedsPerKg[] = {"--per-kg"};
inline constexpr std::string_view kNeedsWeightBase[] = {"--weight-base"};

}  // namespace kestrova::cli

// kestrova-backtest's options, in the order --help lists them; those it reads
// as kestrova-form does are the shared rows.
#pragma once

#include <string_view>

#include "i18n/translate.hpp"
#include "lib/cli/option_table.hpp"
#include "lib/cli/shared_options.hpp"
#include "lib/decimal/rounding.hpp"

namespace kestrova::cli {

// Sets out kestrova-backtest's command line as constant data for the table-driven parser. The
// enumerators and the rows of kBacktestOptionList run in step: By is 7, and --by is row 7 counted
// from 0. The parser keeps its values by row number, so an option added to one list must go in the
// same place in the other, or the enumerators after it no longer match their rows.
enum class BacktestOption {
    Files,
    Last,
    Decimals,
    SameSurface,
    Within,
    Since,
    Until,
    By,
    Format,
    Japanese,
    Encoding,
    OutputEncoding,
    Bom,
    Delimiter,
    Adjusted,
    VariantFile,
    WeightBase,
    PerKg,
    WindowFallback,
    Lines,
    ReplaceBuiltin,
};

// The ways a figure's line is split, in the order of the segments' enum.
inline constexpr std::string_view kSegmentKindNames[] = {"surface", "distance", "class", "venue", "month"};

// Some texts repeat what the code holds elsewhere: the help of --decimals says 0 to 3 while its
// bound is kMostDecimals, and the help and refusal of --by spell out the names in
// kSegmentKindNames. Change them together. The {1} in a refusal becomes the value refused.
inline constexpr Option kBacktestOptionList[] = {
    kHistoryFilesOption,
    kLastOption,
    {.name = "--decimals",
     .takes = Takes::Whole,
     .valueName = "N",
     .help = i18n::marked("Round every index to N decimals, 0 to 3"),
     .least = 0,
     .most = decimal::kMostDecimals},
    {"--same-surface", Takes::Nothing, {}, i18n::marked("Count only earlier runs on the race's surface")},
    {.name = "--within",
     .takes = Takes::Whole,
     .valueName = "W",
     .help = i18n::marked("Count only earlier runs within W metres of the race's distance"),
     .least = 0,
     .most = kLongestDistance},
    {"--since", Takes::Text, "DATE", i18n::marked("Score only races on this date or later")},
    {"--until", Takes::Text, "DATE", i18n::marked("Score only races on this date or earlier")},
    {.name = "--by",
     .takes = Takes::CommaTexts,
     .valueName = "LIST",
     .help = i18n::marked("Split every figure's line by surface, distance, class, venue or month (comma-separated)"),
     .allowed = kSegmentKindNames,
     .refusal =
         i18n::marked("--by: \"{1}\" is no way to split the races; give surface, distance, class, venue or month")},
    kFormatOption,
    kJapaneseOption,
    kHistoryEncodingOption,
    kOutputEncodingOption,
    kBomOption,
    kHistoryDelimiterOption,
    {"--adjusted",
     Takes::Nothing,
     {},
     i18n::marked("Score adjusted-last, adjusted-best and adjusted-mean3 too: the figures by the index less its day's "
                  "track variant, as kestrova-rate --variant works it out from the same files")},
    kVariantFileOption,
    kWeightBaseOption,
    kPerKgOption,
    kWindowFallbackOption,
    kLinesOption,
    kReplaceBuiltinOption,
};

// Static storage matters here, as the parser keeps a reference to the table.
inline constexpr ProgramTable kBacktestOptions{"kestrova-backtest", kBacktestOptionList};

}  // namespace kestrova::cli

// kestrova-form's options, in the order --help lists them.
#pragma once

#include <string_view>

#include "i18n/translate.hpp"
#include "lib/cli/option_table.hpp"
#include "lib/cli/shared_options.hpp"
#include "lib/decimal/rounding.hpp"

namespace kestrova::cli {

enum class FormOption {
    Files,
    Last,
    Decimals,
    Surface,
    Distance,
    Within,
    Since,
    Entries,
    Horse,
    RankBy,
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

namespace form_detail {
inline constexpr std::string_view kFigures[] = {"best", "last", "mean3"};
inline constexpr std::string_view kNeedsDistance[] = {"--distance"};
}  // namespace form_detail

inline constexpr Option kFormOptionList[] = {
    {"FILE", Takes::Files, {}, i18n::marked("Results, read in order; - or none for standard input")},
    {.name = "--last",
     .takes = Takes::Whole,
     .valueName = "N",
     .help = i18n::marked("How many of the latest rated runs best and indices read (5)"),
     .least = 1,
     .most = 100},
    {.name = "--decimals",
     .takes = Takes::Whole,
     .valueName = "N",
     .help = i18n::marked("Round every index to N decimals, 0 to 3"),
     .least = 0,
     .most = decimal::kMostDecimals},
    {"--surface", Takes::Text, "NAME", i18n::marked("Count only runs on turf or dirt (芝, ダート)")},
    {.name = "--distance",
     .takes = Takes::Whole,
     .valueName = "D",
     .help = i18n::marked("Count only runs near this distance in metres"),
     .least = 0,
     .most = kLongestDistance},
    {.name = "--within",
     .takes = Takes::Whole,
     .valueName = "W",
     .help = i18n::marked("How far from --distance a run may be, in metres (0)"),
     .least = 0,
     .most = kLongestDistance,
     .needs = form_detail::kNeedsDistance},
    {"--since", Takes::Text, "DATE", i18n::marked("Count only runs on this date or later")},
    {"--entries", Takes::File, "FILE", i18n::marked("A race card: only its horses, in its order, ranked")},
    {"--horse", Takes::Texts, "NAME", i18n::marked("Only this horse, ranked with the others named (repeatable)")},
    {.name = "--rank-by",
     .takes = Takes::Text,
     .valueName = "NAME",
     .help = i18n::marked("best (the default), last or mean3"),
     .defaultValue = "best",
     .allowed = form_detail::kFigures,
     .refusal = i18n::marked("--rank-by: \"{1}\" is no figure; give best, last or mean3")},
    kFormatOption,
    {"--japanese", Takes::Nothing, {}, i18n::marked("Japanese captions in the header")},
    {.name = "--encoding",
     .takes = Takes::Text,
     .valueName = "NAME",
     .help = i18n::marked("utf-8 or cp932: read every input in this encoding, and write the output in it"),
     .refusal = kEncodingRefusal,
     .accepts = isEncodingName},
    {.name = "--output-encoding",
     .takes = Takes::Text,
     .valueName = "NAME",
     .help = i18n::marked("utf-8 or cp932: write the output in this encoding rather than the first input's"),
     .refusal = i18n::marked("--output-encoding: \"{1}\" is no encoding; give utf-8 or cp932"),
     .accepts = isEncodingName},
    {"--bom",
     Takes::Nothing,
     {},
     i18n::marked("Begin a UTF-8 output with a byte-order mark, as Excel's \"CSV UTF-8\" does")},
    {.name = "--delimiter",
     .takes = Takes::Text,
     .valueName = "NAME",
     .help = i18n::marked("comma or tab: split every input so, rather than tell it from its header line"),
     .allowed = kDelimiters,
     .refusal = kDelimiterRefusal},
    {"--adjusted",
     Takes::Nothing,
     {},
     i18n::marked("Count every run by its adjusted index: the index less its day's track variant, as kestrova-rate "
                  "--variant works it out from the same files")},
    {"--variant-file", Takes::File, "FILE",
     i18n::marked("CSV of date, venue, surface, variant: these days take the file's variant (implies --adjusted)")},
    kWeightBaseOption,
    kPerKgOption,
    kWindowFallbackOption,
    kLinesOption,
    kReplaceBuiltinOption,
};

inline constexpr ProgramTable kFormOptions{"kestrova-form", kFormOptionList};

}  // namespace kestrova::cli

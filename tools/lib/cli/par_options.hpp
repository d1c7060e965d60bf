// kestrova-par's options, in the order --help lists them.
#pragma once

#include "i18n/translate.hpp"
#include "lib/cli/option_table.hpp"
#include "lib/cli/shared_options.hpp"

namespace kestrova::cli {

// Each value is the index of its entry in kParOptionList. There are no positionals here, so Venue,
// not Files, is 0.
enum class ParOption {
    Venue,
    Surface,
    Going,
    Distance,
    Index,
    Japanese,
    Encoding,
    Format,
    Lines,
    ReplaceBuiltin,
};

// --distance is Text because its value is a list, so most serves the help and is not a Whole
// option's bound. A repeated --venue, --surface or --going adds values, while a repeated
// --distance or --index replaces the list before it. Unlike the encoding options that govern
// input, --encoding has a default, so text() gives utf-8 when it is absent.
inline constexpr Option kParOptionList[] = {
    {"--venue", Takes::CommaTexts, "NAME", i18n::marked("Only this venue (東京, 5東京8, Tokyo)")},
    {"--surface", Takes::CommaTexts, "NAME", i18n::marked("Only this surface (芝, ダート, ダ, turf, dirt)")},
    {"--going", Takes::CommaTexts, "NAME", i18n::marked("Only this going (良, 稍重, 稍, Good, Muddy…)")},
    // {1} in the help is the longest distance.
    {.name = "--distance",
     .takes = Takes::Text,
     .valueName = "LIST",
     .help = i18n::marked("Distances in whole metres, 1 to {1}"),
     .most = kLongestDistance},
    {"--index", Takes::Text, "LIST", i18n::marked("Speed indices, up to 6 decimals")},
    {"--japanese",
     Takes::Nothing,
     {},
     i18n::marked("The window's captions as header, 芝 and ダート as surfaces, notes in Japanese")},
    {.name = "--encoding",
     .takes = Takes::Text,
     .valueName = "NAME",
     .help = i18n::marked("utf-8 or cp932, Shift_JIS for Excel"),
     .defaultValue = "utf-8",
     .allowed = kEncodings,
     .refusal = kEncodingRefusal,
     .accepts = isEncodingName},
    kFormatOption,
    kLinesOption,
    kReplaceBuiltinOption,
};

// Lists no Files entry, so optionListing gives a line for every option in it.
inline constexpr ProgramTable kParOptions{"kestrova-par", kParOptionList};

}  // namespace kestrova::cli

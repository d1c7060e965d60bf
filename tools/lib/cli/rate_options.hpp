// kestrova-rate's options, in the order --help lists them.
#pragma once

#include <string_view>

#include "i18n/translate.hpp"
#include "lib/cli/option_table.hpp"
#include "lib/cli/shared_options.hpp"
#include "lib/decimal/rounding.hpp"

namespace kestrova::cli {

// Used as an index into the values parsed, so it must run in step with kRateOptionList: Files is
// 0, Course 8 and Jobs 19. Inserting an option in one place only would shift each later lookup by
// one.
enum class RateOption {
    Files,
    Encoding,
    Delimiter,
    WindowFallback,
    Venue,
    Going,
    Surface,
    Distance,
    Course,
    Column,
    Decimals,
    Japanese,
    Lines,
    ReplaceBuiltin,
    Variant,
    VariantFile,
    WriteVariantFile,
    WeightBase,
    PerKg,
    Jobs,
};

namespace rate_detail {
// A course such as 芝1600 already holds both a surface and a distance. The exclusion is written on
// --course alone; --surface and --distance do not exclude each other and can be given together.
inline constexpr std::string_view kCourseExcludes[] = {"--surface", "--distance"};
}  // namespace rate_detail

// --column is Texts, not CommaTexts, so each use adds one pair and a comma in a header cell does
// not split it. --write-variant-file is Text because File marks files the program reads; the page
// would otherwise be asked for its bytes. --distance is Text too, so the table sets no range for
// it. --decimals has no default, and 0 is a valid choice, so given() tells whether rounding was
// asked for. --variant-file is written out here because its help names --variant where the shared
// option names --adjusted.
inline constexpr Option kRateOptionList[] = {
    {"FILE", Takes::Files, {}, i18n::marked("CSV input, read in order; - or none for standard input")},
    {.name = "--encoding",
     .takes = Takes::Text,
     .valueName = "NAME",
     .help = i18n::marked("utf-8 or cp932 (also utf8, shift_jis, sjis, windows-31j, ms932, in any case): read every "
                          "input in this encoding rather than tell it from the bytes"),
     .allowed = kEncodings,
     .refusal = kEncodingRefusal,
     .accepts = isEncodingName},
    kDelimiterOption,
    kWindowFallbackOption,
    {"--venue", Takes::Text, "VENUE", i18n::marked("the venue of every record, for an input with no venue column")},
    {"--going", Takes::Text, "GOING", i18n::marked("the going of every record, for an input with no going column")},
    {"--surface", Takes::Text, "SURFACE",
     i18n::marked("the surface of every record, for an input with no surface column")},
    {"--distance", Takes::Text, "METRES",
     i18n::marked("the distance of every record, for an input with no distance column")},
    {.name = "--course",
     .takes = Takes::Text,
     .valueName = "COURSE",
     .help = i18n::marked("the course of every record (芝1600), for an input with no course column"),
     .excludes = rate_detail::kCourseExcludes},
    {"--column", Takes::Texts, "QUANTITY=HEADER",
     i18n::marked("QUANTITY=HEADER: read the quantity from this header cell (venue=場所)")},
    {.name = "--decimals",
     .takes = Takes::Whole,
     .valueName = "N",
     .help = i18n::marked("0 to 3: write the index rounded half away from zero to N decimals"),
     .least = 0,
     .most = decimal::kMostDecimals},
    {"--japanese", Takes::Nothing, {}, i18n::marked("write the refusal column in Japanese")},
    kLinesOption,
    kReplaceBuiltinOption,
    {"--variant",
     Takes::Nothing,
     {},
     i18n::marked("add the day's track variant and the adjusted index (index - variant) as two more columns")},
    {"--variant-file", Takes::File, "FILE",
     i18n::marked("CSV of date, venue, surface, variant: these days take the file's variant (implies --variant)")},
    {"--write-variant-file", Takes::Text, "FILE",
     i18n::marked("write every day's variant to FILE as --variant-file reads it, in the output's encoding and line "
                  "ends (with --variant)")},
    kWeightBaseOption,
    kPerKgOption,
    kJobsOption,
};

// The array has to outlive this table, which keeps a pointer and a length.
inline constexpr ProgramTable kRateOptions{"kestrova-rate", kRateOptionList};

}  // namespace kestrova::cli

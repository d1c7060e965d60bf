// kestrova-form's options, in the order --help lists them.
#pragma once

#include <string_view>

#include "i18n/translate.hpp"
#include "lib/cli/option_table.hpp"
#include "lib/cli/shared_options.hpp"
#include "lib/decimal/rounding.hpp"

namespace kestrova::cli {

// An id is its option's place in kFormOptionList. OptionValues casts it to an index into slots
// kept in table order, so Files reads slot 0, Decimals slot 2 and Jobs, the last, slot 32. An
// option added, dropped or moved here must change in the list at the same place. A mismatch still
// compiles, but the ids from that place on then read a neighbour's values.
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
    Layout,
    RaceId,
    WithRank,
    OutputDir,
    Date,
    Venue,
    Kai,
    Nichi,
    Race,
    Jobs,
};

namespace form_detail {
// An Option holds a span over such an array, not a copy, so the array has to live as long as the
// table, which namespace scope gives it. The help and refusal of --rank-by spell the same three
// names out by hand, so a new figure goes into all three places.
inline constexpr std::string_view kFigures[] = {"best", "last", "mean3"};
// Matched by name, dashes included, so renaming --distance must change this too. The need runs one
// way: --within needs --distance, while --distance can stand alone.
inline constexpr std::string_view kNeedsDistance[] = {"--distance"};
// Differs from the shared kFormats by target. Many later options make sense only with that value,
// but needs can name an option and not one of its values, so the table ties them to it in their
// help alone.
inline constexpr std::string_view kFormats[] = {"csv", "text", "target"};
// The default, horse, is what text() returns when --layout is absent, whatever the format, so
// given() is the way to tell that it was asked for.
inline constexpr std::string_view kLayouts[] = {"horse", "race"};
// Compared in any ASCII case, so OLD passes as old does.
inline constexpr std::string_view kRaceIdForms[] = {"new", "old", "date"};
}  // namespace form_detail

// Must keep FormOption's order. The short form fills name, takes, valueName and help by position;
// entries that set a later field name their fields, in Option's order. --decimals has no
// defaultValue because its default depends on --format: whole() cannot tell an absent option from
// a given 0, so given() has to be asked first. Its help says 0 to 3 in words and must follow
// decimal::kMostDecimals. --output-dir is Text, not File, since File is for what the program
// reads. --kai, --nichi and --race start at 1, so 0 is out of range.
inline constexpr Option kFormOptionList[] = {
    kHistoryFilesOption,
    kLastOption,
    {.name = "--decimals",
     .takes = Takes::Whole,
     .valueName = "N",
     .help = i18n::marked("Round every index to N decimals, 0 to 3 (1 with --format target)"),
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
     .help = i18n::marked("How far from --distance a run may be, in metres"),
     .defaultValue = "0",
     .least = 0,
     .most = kLongestDistance,
     .needs = form_detail::kNeedsDistance},
    {"--since", Takes::Text, "DATE", i18n::marked("Count only runs on this date or later")},
    {"--entries", Takes::RepeatedFile, "FILE",
     i18n::marked("A race card: only its horses, in its order, ranked (repeatable: more cards)")},
    {"--horse", Takes::Texts, "NAME", i18n::marked("Only this horse, ranked with the others named (repeatable)")},
    {.name = "--rank-by",
     .takes = Takes::Text,
     .valueName = "NAME",
     .help = i18n::marked("best, last or mean3"),
     .defaultValue = "best",
     .allowed = form_detail::kFigures,
     .refusal = i18n::marked("--rank-by: \"{1}\" is no figure; give best, last or mean3")},
    {.name = "--format",
     .takes = Takes::Text,
     .valueName = "NAME",
     .help = i18n::marked("csv; text, an aligned table for a terminal; or target, the external-index "
                          "(外部指数) file of TARGET frontier JV"),
     .defaultValue = "csv",
     .allowed = form_detail::kFormats,
     .refusal = i18n::marked("--format: \"{1}\" is no format; give csv, text or target")},
    kJapaneseOption,
    kHistoryEncodingOption,
    kOutputEncodingOption,
    kBomOption,
    kHistoryDelimiterOption,
    {"--adjusted",
     Takes::Nothing,
     {},
     i18n::marked("Count every run by its adjusted index: the index less its day's track variant, as kestrova-rate "
                  "--variant works it out from the same files")},
    kVariantFileOption,
    kWeightBaseOption,
    kPerKgOption,
    kWindowFallbackOption,
    kLinesOption,
    kReplaceBuiltinOption,
    {.name = "--layout",
     .takes = Takes::Text,
     .valueName = "NAME",
     .help = i18n::marked("with --format target: horse (馬単位), a line a runner, or race (レース単位), a line a race"),
     .defaultValue = "horse",
     .allowed = form_detail::kLayouts,
     .refusal = i18n::marked("--layout: \"{1}\" is no layout; give horse or race")},
    {.name = "--race-id",
     .takes = Takes::Text,
     .valueName = "FORM",
     .help = i18n::marked("with --format target: new (新仕様), old (旧仕様) or date, the race-ID form the "
                          "import is set to"),
     .defaultValue = "new",
     .allowed = form_detail::kRaceIdForms,
     .refusal = i18n::marked("--race-id: \"{1}\" is no race-ID form; give new, old or date")},
    {"--with-rank", Takes::Nothing, {}, i18n::marked("with --format target: each figure followed by its rank")},
    {"--output-dir", Takes::Text, "DIR",
     i18n::marked("with --format target: one file a racing day, kestrova_yyyymmdd.csv, in DIR")},
    {"--date", Takes::Text, "DATE", i18n::marked("with --format target: the date of a card that has no 日付")},
    {"--venue", Takes::Text, "NAME",
     i18n::marked("with --format target: the venue of a card that has no 開催地 (東京, 5回東京4日)")},
    {.name = "--kai",
     .takes = Takes::Whole,
     .valueName = "N",
     .help = i18n::marked("with --format target: the meeting (回) of a card that has none"),
     .least = 1,
     .most = 99},
    {.name = "--nichi",
     .takes = Takes::Whole,
     .valueName = "N",
     .help = i18n::marked("with --format target: the day of the meeting (日) of a card that has none"),
     .least = 1,
     .most = 99},
    {.name = "--race",
     .takes = Takes::Whole,
     .valueName = "N",
     .help = i18n::marked("with --format target: the race number (R) of a card that has none"),
     .least = 1,
     .most = 12},
    kJobsOption,
};

// The span takes its length from the array, so a new entry needs no count changed. The name is a
// literal because the reporter keeps a view of the name it is given.
inline constexpr ProgramTable kFormOptions{"kestrova-form", kFormOptionList};

}  // namespace kestrova::cli

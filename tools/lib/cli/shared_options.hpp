// What the programs' tables share, so that an option the programs have in
// common is taken and refused alike.
#pragma once

#include <string_view>

#include "i18n/translate.hpp"
#include "lib/cli/option_table.hpp"

namespace kestrova::cli {

// Names, not the characters themselves: with no accepts set, TAB passes in any case but a typed
// comma sign does not.
inline constexpr std::string_view kDelimiters[] = {"comma", "tab"};
// kestrova-form has a list of its own with target added, so a value added here does not reach it.
inline constexpr std::string_view kFormats[] = {"csv", "text"};
// The encodings named in help and manual pages; isEncodingName takes their
// aliases too.
inline constexpr std::string_view kEncodings[] = {"utf-8", "cp932"};

// Names its option in the text, so an option of another name needs its own message, as
// --output-encoding has.
inline constexpr const char* kEncodingRefusal = i18n::marked("--encoding: \"{1}\" is no encoding; give utf-8 or cp932");
// {1} becomes the value as given: --delimiter pipe is answered with --delimiter: "pipe" is no
// delimiter; give comma or tab.
inline constexpr const char* kDelimiterRefusal =
    i18n::marked("--delimiter: \"{1}\" is no delimiter; give comma or tab");
inline constexpr const char* kFormatRefusal = i18n::marked("--format: \"{1}\" is no format; give csv or text");

// The longest distance any option takes, in metres.
inline constexpr long long kLongestDistance = 99999;

// With kNeedsWeightBase this makes the need mutual: neither --weight-base nor --per-kg is of use
// without the other.
inline constexpr std::string_view kNeedsPerKg[] = {"--per-kg"};
inline constexpr std::string_view kNeedsWeightBase[] = {"--weight-base"};

// Options the same in every program that has them.
inline constexpr Option kDelimiterOption{
    .name = "--delimiter",
    .takes = Takes::Text,
    .valueName = "NAME",
    .help = i18n::marked("comma or tab: split every input's fields so rather than tell it from the header line"),
    .allowed = kDelimiters,
    .refusal = kDelimiterRefusal};
// A flag has no value to name, so valueName is left out; naming the fields allows that gap.
inline constexpr Option kWindowFallbackOption{
    .name = "--window-fallback",
    .takes = Takes::Nothing,
    .help = i18n::marked("read as the window does: a venue or going the table does not know on the window's "
                         "fallback line, an empty time as 0:00.0")};
// With a base of 55 and 2 points a kilogram, a weight of 57 adds (57 - 55) x 2 = 4, and 53 adds
// -4. Number takes fractions such as 55.5, and least and most do not apply to it.
inline constexpr Option kWeightBaseOption{
    .name = "--weight-base",
    .takes = Takes::Number,
    .valueName = "KG",
    .help = i18n::marked("with --per-kg: adjusted gains (weight - KG) x POINTS, from the weight column"),
    .needs = kNeedsPerKg};
inline constexpr Option kPerKgOption{.name = "--per-kg",
                                     .takes = Takes::Number,
                                     .valueName = "POINTS",
                                     .help = i18n::marked("points a kilogram over --weight-base is worth"),
                                     .needs = kNeedsWeightBase};
// File rather than Text, so that optionListing marks it as a file and the page hands over its
// bytes.
inline constexpr Option kLinesOption{
    .name = "--lines",
    .takes = Takes::File,
    .valueName = "FILE",
    .help = i18n::marked("CSV of standard-pace lines (kestrova-lines): rate each venue of it on its lines")};
// One way only: --lines can be given without --replace-builtin.
inline constexpr std::string_view kNeedsLines[] = {"--lines"};
inline constexpr Option kReplaceBuiltinOption{
    .name = "--replace-builtin",
    .takes = Takes::Nothing,
    .help = i18n::marked("with --lines: its lines for the ten JRA venues take the place of the built-in ones"),
    .needs = kNeedsLines};
// The default has to be a name in kFormats, since text() returns it in place of a value given.
inline constexpr Option kFormatOption{.name = "--format",
                                      .takes = Takes::Text,
                                      .valueName = "NAME",
                                      .help = i18n::marked("csv or text, an aligned table for a terminal"),
                                      .defaultValue = "csv",
                                      .allowed = kFormats,
                                      .refusal = kFormatRefusal};

// The most threads --jobs takes: more than a desktop has cores, and a fixed
// amount of memory each.
inline constexpr long long kMostJobs = 64;
// The help spells out 1 to 64, so a change to kMostJobs has to change it too. A least of 1 rules
// out 0 threads.
inline constexpr Option kJobsOption{
    .name = "--jobs",
    .takes = Takes::Whole,
    .valueName = "N",
    .help = i18n::marked("1 to 64: read and rate the records of each input on N threads; the output is the same"),
    .defaultValue = "1",
    .least = 1,
    .most = kMostJobs};

// Options kestrova-form and kestrova-backtest share, both reading a history
// of results the same way.
inline constexpr Option kHistoryFilesOption{
    "FILE", Takes::Files, {}, i18n::marked("Results, read in order; - or none for standard input")};
// At least one run is always asked for, as 0 is below least.
inline constexpr Option kLastOption{.name = "--last",
                                    .takes = Takes::Whole,
                                    .valueName = "N",
                                    .help = i18n::marked("How many of the latest rated runs best and indices read"),
                                    .defaultValue = "5",
                                    .least = 1,
                                    .most = 100};
// The tables of kestrova-rate and kestrova-par write their own --japanese, as it changes other
// text there.
inline constexpr Option kJapaneseOption{
    "--japanese", Takes::Nothing, {}, i18n::marked("Japanese captions in the header")};
// This choice governs the output as well as the inputs, which sets it apart from the --encoding of
// kestrova-rate and kestrova-lines. Those share its allowed names, refusal and accepts, so the
// same names pass in each.
inline constexpr Option kHistoryEncodingOption{
    .name = "--encoding",
    .takes = Takes::Text,
    .valueName = "NAME",
    .help = i18n::marked("utf-8 or cp932: read every input in this encoding, and write the output in it"),
    .allowed = kEncodings,
    .refusal = kEncodingRefusal,
    .accepts = isEncodingName};
// Has no default, since the encoding used without it depends on the input. Given with --encoding
// cp932, a value of utf-8 reads the one and writes the other.
inline constexpr Option kOutputEncodingOption{
    .name = "--output-encoding",
    .takes = Takes::Text,
    .valueName = "NAME",
    .help = i18n::marked("utf-8 or cp932: write the output in this encoding rather than the first input's"),
    .allowed = kEncodings,
    .refusal = i18n::marked("--output-encoding: \"{1}\" is no encoding; give utf-8 or cp932"),
    .accepts = isEncodingName};
// The empty braces hold valueName's place, so that the text after them lands in help.
inline constexpr Option kBomOption{
    "--bom",
    Takes::Nothing,
    {},
    i18n::marked("Begin a UTF-8 output with a byte-order mark, as Excel's \"CSV UTF-8\" does")};
// Differs from kDelimiterOption in its help alone; the shared names and refusal keep the two
// taking the same values.
inline constexpr Option kHistoryDelimiterOption{
    .name = "--delimiter",
    .takes = Takes::Text,
    .valueName = "NAME",
    .help = i18n::marked("comma or tab: split every input so, rather than tell it from its header line"),
    .allowed = kDelimiters,
    .refusal = kDelimiterRefusal};
// Option has no field for one option implying another, so the help alone says it here. No needs is
// set, and the file can be given without --adjusted.
inline constexpr Option kVariantFileOption{
    "--variant-file", Takes::File, "FILE",
    i18n::marked("CSV of date, venue, surface, variant: these days take the file's variant (implies --adjusted)")};

}  // namespace kestrova::cli

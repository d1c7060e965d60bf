#include "form/form_options.hpp"

#include <algorithm>

#include "common/ascii_case.hpp"
#include "i18n/translate.hpp"
#include "names/names.hpp"

namespace kestrova::form {
namespace {

bool named(std::string_view text, std::string_view lower) {
    return tools::equalsIgnoringAsciiCase(text, lower);
}

Surface surfaceOf(const std::string& text) {
    switch (names::readSurface(text)) {
        case names::SurfaceName::Turf: return Surface::Turf;
        case names::SurfaceName::Dirt: return Surface::Dirt;
        default:
            throw UsageError(i18n::message("--surface: \"{1}\" is no surface; give turf or dirt (芝, ダート)", {text}));
    }
}

text::RunDate sinceOf(const std::string& text) {
    const text::DateReading d = text::readDate(text);
    if (const text::RunDate* date = std::get_if<text::RunDate>(&d)) return *date;
    if (std::get<text::DateFault>(d) == text::DateFault::Ambiguous)
        throw UsageError(
            i18n::message("--since: \"{1}\" is ambiguous; give the year in four digits, as 2024/10/28", {text}));
    throw UsageError(
        i18n::message("--since: \"{1}\" is no date; give it as 2024/10/28, 2024-10-28 or 20241028", {text}));
}

RankBy rankByOf(const std::string& text) {
    if (named(text, "best")) return RankBy::Best;
    if (named(text, "last")) return RankBy::Last;
    if (named(text, "mean3")) return RankBy::Mean3;
    throw UsageError(i18n::message("--rank-by: \"{1}\" is no figure; give best, last or mean3", {text}));
}

Format formatOf(const std::string& text) {
    if (named(text, "csv")) return Format::Csv;
    if (named(text, "text")) return Format::Text;
    throw UsageError(i18n::message("--format: \"{1}\" is no format; give csv or text", {text}));
}

std::optional<char> delimiterOf(const std::string& text) {
    if (text.empty()) return std::nullopt;
    if (named(text, "comma")) return ',';
    if (named(text, "tab")) return '\t';
    throw UsageError(i18n::message("--delimiter: \"{1}\" is no delimiter; give comma or tab", {text}));
}

void readFilter(const CommandLine& c, FormOptions& o) {
    if (!c.surface.empty()) o.filter.surface = surfaceOf(c.surface);
    if (c.within && !c.distance)
        throw UsageError(i18n::translate("--within: needs --distance, the distance it is counted from"));
    if (c.distance) o.filter.distance = DistanceWindow{*c.distance, c.within.value_or(0)};
    if (!c.since.empty()) o.filter.since = sinceOf(c.since);
}

}  // namespace

FormOptions optionsOf(const CommandLine& c) {
    FormOptions o;
    o.files = c.files;
    if (!c.encoding.empty()) {
        o.encoding = encoding::encodingNamed(c.encoding);
        if (!o.encoding)
            throw UsageError(i18n::message("--encoding: \"{1}\" is no encoding; give utf-8 or cp932", {c.encoding}));
    }
    o.outputEncoding = o.encoding;
    if (!c.outputEncoding.empty()) {
        o.outputEncoding = encoding::encodingNamed(c.outputEncoding);
        if (!o.outputEncoding)
            throw UsageError(
                i18n::message("--output-encoding: \"{1}\" is no encoding; give utf-8 or cp932", {c.outputEncoding}));
    }
    o.byteOrderMark = c.byteOrderMark;
    if (o.byteOrderMark && o.outputEncoding && *o.outputEncoding != encoding::Encoding::Utf8)
        throw UsageError(i18n::translate("--bom: only a UTF-8 output begins with a byte-order mark"));
    o.delimiter = delimiterOf(c.delimiter);
    o.windowFallback = c.windowFallback;
    readFilter(c, o);
    if (c.decimals >= 0) o.style.decimals = c.decimals;
    o.style.lastN = static_cast<std::size_t>(c.last);
    o.style.rankBy = rankByOf(c.rankBy);
    o.style.japanese = c.japanese;
    o.format = formatOf(c.format);
    if (!c.entries.empty()) o.entries = c.entries;
    // Standard input can be read once: by the results or by the card.
    const bool resultsFromInput = o.files.empty() || std::find(o.files.begin(), o.files.end(), "-") != o.files.end();
    if (o.entries == "-" && resultsFromInput)
        throw UsageError(i18n::translate("--entries: standard input holds the results; give the race card as a file"));
    o.horses = c.horses;
    o.lines = c.lines;
    o.adjusted = c.adjusted || !c.variantFile.empty();
    o.variant.file = c.variantFile;
    if (c.weightBase.has_value() != c.perKg.has_value())
        throw UsageError(i18n::translate("--weight-base and --per-kg go together"));
    if (c.weightBase) {
        if (!o.adjusted)
            throw UsageError(
                i18n::translate("--weight-base and --per-kg adjust the adjusted index: give --adjusted too"));
        o.variant.weight = variant::WeightRule{*c.weightBase, *c.perKg};
    }
    return o;
}

}  // namespace kestrova::form

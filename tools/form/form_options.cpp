#include "form/form_options.hpp"

#include <algorithm>

#include "common/ascii_case.hpp"
#include "i18n/translate.hpp"
#include "lib/cli/form_options.hpp"
#include "lib/cli/usage_error.hpp"
#include "names/names.hpp"

namespace kestrova::form {
namespace {

using cli::FormOption;

bool named(std::string_view text, std::string_view lower) {
    return tools::equalsIgnoringAsciiCase(text, lower);
}

Surface surfaceOf(const std::string& text) {
    switch (names::readSurface(text)) {
        case names::SurfaceName::Turf: return Surface::Turf;
        case names::SurfaceName::Dirt: return Surface::Dirt;
        default:
            throw cli::UsageError(
                i18n::message("--surface: \"{1}\" is no surface; give turf or dirt (芝, ダート)", {text}));
    }
}

text::RunDate sinceOf(const std::string& text) {
    const text::DateReading d = text::readDate(text);
    if (const text::RunDate* date = std::get_if<text::RunDate>(&d)) return *date;
    if (std::get<text::DateFault>(d) == text::DateFault::Ambiguous)
        throw cli::UsageError(
            i18n::message("--since: \"{1}\" is ambiguous; give the year in four digits, as 2024/10/28", {text}));
    throw cli::UsageError(
        i18n::message("--since: \"{1}\" is no date; give it as 2024/10/28, 2024-10-28 or 20241028", {text}));
}

// The table has checked the names: one of best, last or mean3.
RankBy rankByOf(const std::string& text) {
    if (named(text, "last")) return RankBy::Last;
    if (named(text, "mean3")) return RankBy::Mean3;
    return RankBy::Best;
}

void readFilter(const cli::OptionValues& given, FormOptions& o) {
    if (given.given(FormOption::Surface)) o.filter.surface = surfaceOf(given.text(FormOption::Surface));
    if (given.given(FormOption::Distance))
        o.filter.distance = DistanceWindow{static_cast<unsigned>(given.whole(FormOption::Distance)),
                                           static_cast<unsigned>(given.whole(FormOption::Within))};
    if (given.given(FormOption::Since)) o.filter.since = sinceOf(given.text(FormOption::Since));
}

}  // namespace

FormOptions optionsOf(const cli::OptionValues& given) {
    FormOptions o;
    o.files = given.texts(FormOption::Files);
    if (given.given(FormOption::Encoding)) o.encoding = encoding::encodingNamed(given.text(FormOption::Encoding));
    o.outputEncoding = o.encoding;
    if (given.given(FormOption::OutputEncoding))
        o.outputEncoding = encoding::encodingNamed(given.text(FormOption::OutputEncoding));
    o.byteOrderMark = given.given(FormOption::Bom);
    if (o.byteOrderMark && o.outputEncoding && *o.outputEncoding != encoding::Encoding::Utf8)
        throw cli::UsageError(i18n::translate("--bom: only a UTF-8 output begins with a byte-order mark"));
    if (given.given(FormOption::Delimiter)) o.delimiter = named(given.text(FormOption::Delimiter), "tab") ? '\t' : ',';
    o.windowFallback = given.given(FormOption::WindowFallback);
    readFilter(given, o);
    if (given.given(FormOption::Decimals)) o.style.decimals = static_cast<int>(given.whole(FormOption::Decimals));
    if (given.given(FormOption::Last)) o.style.lastN = static_cast<std::size_t>(given.whole(FormOption::Last));
    o.style.rankBy = rankByOf(given.text(FormOption::RankBy));
    o.style.japanese = given.given(FormOption::Japanese);
    o.format = named(given.text(FormOption::Format), "text") ? Format::Text : Format::Csv;
    if (given.given(FormOption::Entries)) o.entries = given.text(FormOption::Entries);
    // Standard input can be read once: by the results or by the card.
    const bool resultsFromInput = o.files.empty() || std::find(o.files.begin(), o.files.end(), "-") != o.files.end();
    if (o.entries == "-" && resultsFromInput)
        throw cli::UsageError(
            i18n::translate("--entries: standard input holds the results; give the race card as a file"));
    o.horses = given.texts(FormOption::Horse);
    o.lines = {given.text(FormOption::Lines), given.given(FormOption::ReplaceBuiltin)};
    o.variant.file = given.text(FormOption::VariantFile);
    o.adjusted = given.given(FormOption::Adjusted) || !o.variant.file.empty();
    if (given.given(FormOption::WeightBase)) {
        if (!o.adjusted)
            throw cli::UsageError(
                i18n::translate("--weight-base and --per-kg adjust the adjusted index: give --adjusted too"));
        o.variant.weight = variant::WeightRule{given.number(FormOption::WeightBase), given.number(FormOption::PerKg)};
    }
    return o;
}

}  // namespace kestrova::form

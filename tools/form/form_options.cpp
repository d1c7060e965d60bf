/*
 * Turns parsed command-line values into the FormOptions a run works from. optionsOf first reads
 * the options shared with the backtest, then the filter, ranking, cards and horses, and last the
 * target file's settings. That order matters: readTarget looks at the format, entries, horses and
 * decimals that earlier steps filled in. Combinations that cannot work end in a cli::UsageError
 * with a translated message, so no half-checked options are returned.
 */
#include "form/form_options.hpp"

#include <algorithm>

#include "common/ascii_case.hpp"
#include "i18n/translate.hpp"
#include "lib/cli/backtest_options.hpp"
#include "lib/cli/form_options.hpp"
#include "lib/cli/usage_error.hpp"
#include "lib/table/file_source.hpp"
#include "lib/text/names.hpp"

namespace kestrova::form {
namespace {

using cli::FormOption;

bool named(std::string_view text, std::string_view lower) {
    return tools::equalsIgnoringAsciiCase(text, lower);
}

// Whatever readSurface makes of the text, only turf and dirt pass; any other result is refused
// with the user's own text quoted.
Surface surfaceOf(const std::string& text) {
    switch (names::readSurface(text)) {
        case names::SurfaceName::Turf: return Surface::Turf;
        case names::SurfaceName::Dirt: return Surface::Dirt;
        default:
            throw cli::UsageError(
                i18n::message("--surface: \"{1}\" is no surface; give turf or dirt (芝, ダート)", {text}));
    }
}

// The table has checked the names: one of best, last or mean3.
RankBy rankByOf(const std::string& text) {
    // Best is the fall-through, so a ranking name added to the table needs its own test here or it
    // would rank by best.
    if (named(text, "last")) return RankBy::Last;
    if (named(text, "mean3")) return RankBy::Mean3;
    return RankBy::Best;
}

void readFilter(const cli::OptionValues& given, FormOptions& o) {
    if (given.given(FormOption::Surface)) o.filter.surface = surfaceOf(given.text(FormOption::Surface));
    // The window takes both numbers at once; --within is read only beside a distance.
    if (given.given(FormOption::Distance))
        o.filter.distance = DistanceWindow{static_cast<unsigned>(given.whole(FormOption::Distance)),
                                           static_cast<unsigned>(given.whole(FormOption::Within))};
    if (given.given(FormOption::Since)) o.filter.since = dateOption("--since", given.text(FormOption::Since));
}

// The file is keyed by race and 馬番, which only a card gives.
void readTarget(const cli::OptionValues& given, FormOptions& o) {
    // Filled before the format is looked at, because t.any() below must see stray target options
    // under the other formats too.
    TargetCommandLine t;
    t.layout = given.text(FormOption::Layout);
    t.raceId = given.text(FormOption::RaceId);
    t.withRank = given.given(FormOption::WithRank);
    t.outputDir = given.text(FormOption::OutputDir);
    t.date = given.text(FormOption::Date);
    t.venue = given.text(FormOption::Venue);
    // An option not given stays nullopt, which keeps it apart from a given 0.
    const auto whole = [&](FormOption option) {
        return given.given(option) ? std::optional<unsigned>(static_cast<unsigned>(given.whole(option))) : std::nullopt;
    };
    t.kai = whole(FormOption::Kai);
    t.nichi = whole(FormOption::Nichi);
    t.race = whole(FormOption::Race);
    if (o.format != Format::Target) {
        if (t.any() || given.given(FormOption::Layout) || given.given(FormOption::RaceId))
            throw cli::UsageError(i18n::translate(
                "--layout, --race-id, --with-rank, --output-dir, --date, --venue, --kai, --nichi and --race "
                "go with --format target"));
        return;
    }
    if (o.entries.empty())
        throw cli::UsageError(
            i18n::translate("--format target: needs --entries, the race cards that give each runner's race and 馬番"));
    if (!o.horses.empty())
        throw cli::UsageError(
            i18n::translate("--format target: a horse named with --horse has no race or 馬番; give it on a card"));
    // Reached only with the target format, at least one card and no horse named by hand.
    o.target = targetOptionsOf(t);
    // Fills in one decimal only where --decimals left none: --decimals 2 stays 2. This relies on
    // readHistoryOptions having run.
    if (!o.style.decimals) o.style.decimals = 1;
}

}  // namespace

// The option's name is used only in the messages, so any date option can share this. Every fault
// but an ambiguous date gets the general "is no date" message.
text::RunDate dateOption(std::string_view option, const std::string& text) {
    const text::DateReading d = text::readDate(text);
    if (const text::RunDate* date = std::get_if<text::RunDate>(&d)) return *date;
    if (std::get<text::DateFault>(d) == text::DateFault::Ambiguous)
        throw cli::UsageError(
            i18n::message("{1}: \"{2}\" is ambiguous; give the year in four digits, as 2024/10/28", {option, text}));
    throw cli::UsageError(
        i18n::message("{1}: \"{2}\" is no date; give it as 2024/10/28, 2024-10-28 or 20241028", {option, text}));
}

// Id is the option enumeration of the calling command; it must have each enumerator named here,
// with the same meaning.
template <class Id>
void readHistoryOptions(const cli::OptionValues& given, FormOptions& o) {
    o.files = given.texts(Id::Files);
    if (given.given(Id::Encoding)) o.encoding = encoding::encodingNamed(given.text(Id::Encoding));
    // The output follows the input's encoding unless it is named itself. With neither option given
    // both stay empty, and the run has to settle them.
    o.outputEncoding = o.encoding;
    if (given.given(Id::OutputEncoding)) o.outputEncoding = encoding::encodingNamed(given.text(Id::OutputEncoding));
    o.byteOrderMark = given.given(Id::Bom);
    // Tested after the output encoding is settled: --encoding cp932 --bom is refused, but adding
    // --output-encoding utf-8 makes it pass. An encoding still unknown passes here.
    if (o.byteOrderMark && o.outputEncoding && *o.outputEncoding != encoding::Encoding::Utf8)
        throw cli::UsageError(i18n::translate("--bom: only a UTF-8 output begins with a byte-order mark"));
    if (given.given(Id::Delimiter)) o.delimiter = named(given.text(Id::Delimiter), "tab") ? '\t' : ',';
    o.windowFallback = given.given(Id::WindowFallback);
    if (given.given(Id::Decimals)) o.style.decimals = static_cast<int>(given.whole(Id::Decimals));
    o.style.lastN = static_cast<std::size_t>(given.whole(Id::Last));
    o.style.japanese = given.given(Id::Japanese);
    const std::string& format = given.text(Id::Format);
    o.format = named(format, "text") ? Format::Text : named(format, "target") ? Format::Target : Format::Csv;
    o.lines = {given.text(Id::Lines), given.given(Id::ReplaceBuiltin)};
    o.variant.file = given.text(Id::VariantFile);
    // A variant file implies the adjusted index, so --weight-base is accepted below with either
    // option.
    o.adjusted = given.given(Id::Adjusted) || !o.variant.file.empty();
    if (given.given(Id::WeightBase)) {
        if (!o.adjusted)
            throw cli::UsageError(
                i18n::translate("--weight-base and --per-kg adjust the adjusted index: give --adjusted too"));
        o.variant.weight = variant::WeightRule{given.number(Id::WeightBase), given.number(Id::PerKg)};
    }
}

// The template's body is visible only in this source file, so each option enumeration needs an
// instantiation here; without one, its callers would fail to link.
template void readHistoryOptions<cli::FormOption>(const cli::OptionValues&, FormOptions&);
template void readHistoryOptions<cli::BacktestOption>(const cli::OptionValues&, FormOptions&);

FormOptions optionsOf(const cli::OptionValues& given) {
    FormOptions o;
    readHistoryOptions<FormOption>(given, o);
    readFilter(given, o);
    o.style.rankBy = rankByOf(given.text(FormOption::RankBy));
    if (given.given(FormOption::Jobs)) o.jobs = static_cast<unsigned>(given.whole(FormOption::Jobs));
    o.entries = given.texts(FormOption::Entries);
    // Standard input can be read once: by the results or by the card.
    const bool resultsFromInput = table::readsStandardInput(o.files);
    // A card given as "-" is allowed as long as the results come from files.
    const bool cardFromInput = std::find(o.entries.begin(), o.entries.end(), "-") != o.entries.end();
    if (cardFromInput && resultsFromInput)
        throw cli::UsageError(
            i18n::translate("--entries: standard input holds the results; give the race card as a file"));
    o.horses = given.texts(FormOption::Horse);
    readTarget(given, o);
    return o;
}

}  // namespace kestrova::form

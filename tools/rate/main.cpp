// kestrova-rate: rates every race of a CSV file, a filter for whole race
// cards and histories.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "common/exit_status.hpp"
#include "i18n/cli_text.hpp"
#include "i18n/error_text.hpp"
#include "i18n/translate.hpp"
#include "kestrova/version.hpp"
#include "lib/decimal/rounding.hpp"
#include "lib/fitted/lines_option.hpp"
#include "lib/table/encoding/encoding.hpp"
#include "lib/variant/variant_file_input.hpp"
#include "lib/variant/variant_pass.hpp"
#include "lib/variant/variant_tally.hpp"
#include "platform/file_io.hpp"
#include "platform/program_start.hpp"
#include "rate/diagnostics.hpp"
#include "rate/output_sink.hpp"
#include "rate/rate_run.hpp"
#include "rate/usage_text.hpp"
#include "rate/variant_help.hpp"

namespace {

using namespace kestrova::rate;
using kestrova::i18n::message;
using kestrova::i18n::translate;
using kestrova::tools::kExitDataError;
using kestrova::tools::kExitNoInput;
using kestrova::tools::kExitOk;
using kestrova::tools::kExitUsage;

int rateAll(const std::vector<std::string>& files, const RunOptions& options) {
    OutputSink out(kestrova::platform::kStandardOutput,
                   kestrova::platform::isTerminal(kestrova::platform::kStandardOutput));
    RateRun run(out, options);
    try {
        if (files.empty()) run.rateInput("-");
        for (const std::string& f : files) run.rateInput(f);
        out.flush();
    } catch (const OutputError& e) {
        report(translate("standard output"), kestrova::i18n::errorText(e.code()));
        return kestrova::tools::kExitIoError;
    }
    return run.exitStatus();
}

struct VariantOptions {
    bool asked = false;
    std::string file;  // empty: none
    std::optional<double> weightBase;
    std::optional<double> perKg;
};

// The worse of two statuses, as RateRun ranks them.
int worse(int a, int b) {
    for (const int status : {kExitUsage, kExitNoInput, kExitDataError}) {
        if (a == status || b == status) return status;
    }
    return a != kExitOk ? a : b;
}

// Two readings of the same inputs: the first tallies every race, the second
// writes every record with its day's variant. Only per-race sums are held
// between them, never the records.
int rateWithVariants(const std::vector<std::string>& files, RunOptions options, const VariantOptions& asked) {
    VariantRequest request{.file = asked.file, .weight = std::nullopt, .keepRatings = true};
    if (asked.weightBase) request.weight = kestrova::variant::WeightRule{*asked.weightBase, *asked.perKg};
    // The variant's own columns (race names, dates) are read in UTF-8 too.
    options.input.everyFieldInUtf8 = true;
    const auto settled = settleVariants(files, options.input, request, report);
    if (!settled) return kExitNoInput;
    options.variant = &settled->pass;
    options.input.ratings = settled->ratings.get();
    if (settled->standardInput) options.standardInput = &*settled->standardInput;
    const int status = worse(rateAll(files, options), settled->status);
    // Every record is still written; only the figures count each run once.
    if (const std::uint64_t twice = settled->pass.duplicates(); twice > 0)
        report({},
               message("--variant: runs of a race's figure read twice, tallied once: {1}", {std::to_string(twice)}));
    return status;
}

// --column QUANTITY=HEADER: the quantity's header cell. An error message, or
// nothing when the choice is taken.
std::string chooseCell(const std::string& choice, InputOptions& options) {
    const std::size_t equals = choice.find('=');
    const auto column = equals == std::string::npos ? std::nullopt : columnOfQuantity(choice.substr(0, equals));
    if (!column || *column == Column::Index || *column == Column::Refusal)
        return message(
            "--column takes QUANTITY=HEADER, QUANTITY one of venue, going, surface, distance, minutes, seconds, "
            "tenths, course, time, finish: {1}",
            {choice});
    if (equals + 1 == choice.size()) return message("--column {1} names no header cell", {choice});
    options.cells[static_cast<std::size_t>(*column)] = choice.substr(equals + 1);
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const kestrova::platform::ProgramStart start(argc, argv);
    CLI::App app{translate(kDescription), "kestrova-rate"};
    kestrova::i18n::translateCli(app);
    std::vector<std::string> files;
    std::string encodingName;
    std::string delimiterName;
    std::vector<std::string> choices;
    int decimals = -1;
    RunOptions options;
    InputOptions& input = options.input;
    app.add_option("FILE", files, translate("CSV input, read in order; - or none for standard input"));
    app.add_option("--encoding", encodingName,
                   translate("utf-8 or cp932 (also utf8, shift_jis, sjis, windows-31j, ms932, in any case): read "
                             "every input in this encoding rather than tell it from the bytes"))
        ->check([](const std::string& name) {
            return kestrova::encoding::encodingNamed(name) ? std::string() : translate("must be utf-8 or cp932");
        });
    app.add_option("--delimiter", delimiterName,
                   translate("comma or tab: split every input's fields so rather than tell it from the header line"))
        ->check(CLI::IsMember({"comma", "tab"}));
    app.add_flag("--window-fallback", input.windowFallback,
                 translate("read as the window does: a venue or going the table does not know on the window's "
                           "fallback line, an empty time as 0:00.0"));
    const auto value = [&](const char* name, Column c, const char* what) {
        return app.add_option_function<std::string>(
            name, [&input, c](const std::string& v) { input.values[static_cast<std::size_t>(c)] = v; },
            translate(what));
    };
    using kestrova::i18n::marked;
    value("--venue", Column::Venue, marked("the venue of every record, for an input with no venue column"));
    value("--going", Column::Going, marked("the going of every record, for an input with no going column"));
    auto* surface =
        value("--surface", Column::Surface, marked("the surface of every record, for an input with no surface column"));
    auto* distance = value("--distance", Column::Distance,
                           marked("the distance of every record, for an input with no distance column"));
    value("--course", Column::Course, marked("the course of every record (芝1600), for an input with no course column"))
        ->excludes(surface)
        ->excludes(distance);
    app.add_option("--column", choices,
                   translate("QUANTITY=HEADER: read the quantity from this header cell (venue=場所)"))
        ->allow_extra_args(false);
    app.add_option("--decimals", decimals,
                   translate("0 to 3: write the index rounded half away from zero to N decimals"))
        ->check(CLI::Range(0, kestrova::decimal::kMostDecimals));
    app.add_flag("--japanese", options.japanese, translate("write the refusal column in Japanese"));
    kestrova::fitted::LinesRequest linesRequest;
    kestrova::fitted::declareLinesOptions(app, linesRequest);
    VariantOptions variant;
    app.add_flag("--variant", variant.asked,
                 translate("add the day's track variant and the adjusted index (index - variant) as two more columns"));
    app.add_option("--variant-file", variant.file,
                   translate("CSV of date, venue, surface, variant: these days take the file's variant (implies "
                             "--variant)"))
        ->option_text("FILE");
    auto* weightBase =
        app.add_option("--weight-base", variant.weightBase,
                       translate("with --per-kg: adjusted gains (weight - KG) x POINTS, from the weight column"));
    auto* perKg = app.add_option("--per-kg", variant.perKg, translate("points a kilogram over --weight-base is worth"));
    weightBase->option_text("KG")->needs(perKg);
    perKg->option_text("POINTS")->needs(weightBase);
    app.set_version_flag("--version", "kestrova-rate " + std::string(kestrova::kVersion),
                         kestrova::i18n::versionHelp());
    app.footer(usageFooter() + translate(kVariantText));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);  // prints the help, the version or the error
        return status == 0 ? kestrova::tools::kExitOk : kestrova::tools::kExitUsage;
    }
    for (const std::string& c : choices) {
        if (const std::string problem = chooseCell(c, input); !problem.empty()) {
            report(translate("usage"), problem);
            return kestrova::tools::kExitUsage;
        }
    }
    if (!encodingName.empty()) input.encoding = kestrova::encoding::encodingNamed(encodingName);
    if (!delimiterName.empty()) input.delimiter = delimiterName == "tab" ? '\t' : ',';
    if (decimals >= 0) options.decimals = decimals;
    if (!variant.file.empty()) variant.asked = true;
    if (variant.weightBase && !variant.asked) {
        report(translate("usage"),
               translate("--weight-base and --per-kg adjust the adjusted index: give --variant too"));
        return kExitUsage;
    }
    kestrova::fitted::LineBook lines;
    const int linesStatus = kestrova::fitted::loadRequested(linesRequest, lines, report);
    if (linesStatus == kExitNoInput || linesStatus == kExitUsage) return linesStatus;
    input.lines = &lines;
    return worse(variant.asked ? rateWithVariants(files, options, variant) : rateAll(files, options), linesStatus);
}

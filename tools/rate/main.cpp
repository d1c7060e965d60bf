// kestrova-rate: rates every race of a CSV file, a filter for whole race
// cards and histories.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "encoding/encoding.hpp"
#include "kestrova/version.hpp"
#include "platform/file_io.hpp"
#include "platform/program_start.hpp"
#include "rate/diagnostics.hpp"
#include "rate/exit_status.hpp"
#include "rate/output_sink.hpp"
#include "rate/rate_run.hpp"
#include "rate/usage_text.hpp"
#include "rate/variant_file_input.hpp"
#include "rate/variant_pass.hpp"

namespace {

using kestrova::rate::kExitDataError;
using kestrova::rate::kExitNoInput;

struct VariantRequest {
    bool asked = false;
    std::string file;  // empty: none
    std::optional<double> weightBase;
    std::optional<double> perKg;
};

// The worse of two statuses, as RateRun ranks them: no input over bad data.
int worse(int a, int b) {
    if (a == kExitNoInput || b == kExitNoInput) return kExitNoInput;
    if (a == kExitDataError || b == kExitDataError) return kExitDataError;
    return a != 0 ? a : b;
}

void rateEach(kestrova::rate::RateRun& run, const std::vector<std::string>& files) {
    if (files.empty()) run.rateInput("-");
    for (const std::string& f : files) run.rateInput(f);
}

int rateAll(const std::vector<std::string>& files, const kestrova::rate::RunOptions& options) {
    using namespace kestrova::rate;
    OutputSink out(kestrova::platform::kStandardOutput,
                   kestrova::platform::isTerminal(kestrova::platform::kStandardOutput));
    RateRun run(out, options);
    try {
        rateEach(run, files);
        out.flush();
    } catch (const OutputError& e) {
        report("standard output", e.code().message());
        return kExitIoError;
    }
    return run.exitStatus();
}

// Two readings of the same inputs: the first tallies every race, the second
// writes every record with its day's variant. Only per-race sums are held
// between them, never the records.
int rateWithVariants(const std::vector<std::string>& files, kestrova::rate::RunOptions options,
                     const VariantRequest& request) {
    using namespace kestrova::rate;
    std::optional<kestrova::variant::WeightRule> weight;
    if (request.weightBase) weight = kestrova::variant::WeightRule{*request.weightBase, *request.perKg};
    VariantPass pass(weight);
    const int fileStatus = request.file.empty() ? kExitOk : readVariantFile(request.file, pass);
    std::optional<FileSource> standardInput;
    if (files.empty() || std::find(files.begin(), files.end(), "-") != files.end()) {
        try {
            standardInput.emplace("-");
            standardInput->makeRewindable();
        } catch (const std::system_error& e) {
            report("standard input", e.code().message());
            return kExitNoInput;
        }
        options.standardInput = &*standardInput;
    }
    options.variant = &pass;
    {
        RunOptions first = options;
        first.tallyOnly = true;
        OutputSink unused(kestrova::platform::kStandardOutput);
        RateRun tally(unused, first);
        rateEach(tally, files);
    }
    pass.settle();
    return worse(rateAll(files, options), fileStatus);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kestrova::rate;
    const kestrova::platform::ProgramStart start(argc, argv);
    CLI::App app{std::string(kDescription), "kestrova-rate"};
    std::vector<std::string> files;
    std::string encodingName;
    RunOptions options;
    app.add_option("FILE", files, "CSV input, read in order; - or none for standard input");
    app.add_option("--encoding", encodingName,
                   "utf-8 or cp932: read every input in this encoding rather than tell it from the bytes")
        ->check([](const std::string& name) {
            return kestrova::encoding::encodingNamed(name) ? std::string() : "must be utf-8 or cp932";
        });
    app.add_flag("--window-fallback", options.windowFallback,
                 "rate a venue or going the table does not know on the window's fallback line, as the window does");
    VariantRequest variant;
    app.add_flag("--variant", variant.asked,
                 "add the day's track variant and the adjusted index (index - variant) as two more columns");
    app.add_option("--variant-file", variant.file,
                   "CSV of date, venue, surface, variant: these days take the file's variant (implies --variant)");
    auto* weightBase = app.add_option("--weight-base", variant.weightBase,
                                      "with --per-kg: adjusted gains (weight - KG) x POINTS, from the weight column");
    auto* perKg = app.add_option("--per-kg", variant.perKg, "points a kilogram over --weight-base is worth");
    weightBase->option_text("KG")->needs(perKg);
    perKg->option_text("POINTS")->needs(weightBase);
    app.set_version_flag("--version", "kestrova-rate " + std::string(kestrova::kVersion));
    app.footer(usageFooter());
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);  // prints the help, the version or the error
        return status == 0 ? kExitOk : kExitUsage;
    }
    if (!encodingName.empty()) options.encoding = kestrova::encoding::encodingNamed(encodingName);
    if (!variant.file.empty()) variant.asked = true;
    if (variant.weightBase && !variant.asked) {
        report("usage", "--weight-base and --per-kg adjust the adjusted index: give --variant too");
        return kExitUsage;
    }
    return variant.asked ? rateWithVariants(files, options, variant) : rateAll(files, options);
}

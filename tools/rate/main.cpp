// kestrova-rate: rates every race of a CSV file, a filter for whole race
// cards and histories.
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "common/exit_status.hpp"
#include "encoding/encoding.hpp"
#include "kestrova/version.hpp"
#include "platform/file_io.hpp"
#include "platform/program_start.hpp"
#include "rate/diagnostics.hpp"
#include "rate/output_sink.hpp"
#include "rate/rate_run.hpp"
#include "rate/usage_text.hpp"

namespace {

int rateAll(const std::vector<std::string>& files, const kestrova::rate::RunOptions& options) {
    using namespace kestrova::rate;
    OutputSink out(kestrova::platform::kStandardOutput,
                   kestrova::platform::isTerminal(kestrova::platform::kStandardOutput));
    RateRun run(out, options);
    try {
        if (files.empty()) run.rateInput("-");
        for (const std::string& f : files) run.rateInput(f);
        out.flush();
    } catch (const OutputError& e) {
        report("standard output", e.code().message());
        return kestrova::tools::kExitIoError;
    }
    return run.exitStatus();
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
    app.set_version_flag("--version", "kestrova-rate " + std::string(kestrova::kVersion));
    app.footer(usageFooter());
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);  // prints the help, the version or the error
        return status == 0 ? kestrova::tools::kExitOk : kestrova::tools::kExitUsage;
    }
    if (!encodingName.empty()) options.encoding = kestrova::encoding::encodingNamed(encodingName);
    return rateAll(files, options);
}

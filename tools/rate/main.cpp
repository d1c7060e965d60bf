// kestrova-rate: rates every race of a CSV file, a filter for whole race
// cards and histories.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "kestrova/version.hpp"
#include "rate/diagnostics.hpp"
#include "rate/exit_status.hpp"
#include "rate/output_sink.hpp"
#include "rate/rate_run.hpp"
#include "rate/usage_text.hpp"

namespace {

int rateAll(const std::vector<std::string>& files) {
    using namespace kestrova::rate;
    OutputSink out(STDOUT_FILENO);
    RateRun run(out);
    try {
        if (files.empty()) run.rateInput("-");
        for (const std::string& f : files) run.rateInput(f);
        out.flush();
    } catch (const OutputError& e) {
        report("standard output", e.code().message());
        return kExitIoError;
    }
    return run.exitStatus();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kestrova::rate;
    CLI::App app{std::string(kDescription), "kestrova-rate"};
    std::vector<std::string> files;
    app.add_option("FILE", files, "CSV input, read in order; - or none for standard input");
    app.set_version_flag("--version", "kestrova-rate " + std::string(kestrova::kVersion));
    app.footer(std::string(kFooter));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);  // prints the help, the version or the error
        return status == 0 ? kExitOk : kExitUsage;
    }
    return rateAll(files);
}

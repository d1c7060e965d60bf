// kestrova-rate: rates every race of a CSV file, a filter for whole race
// cards and histories.
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "common/exit_status.hpp"
#include "encoding/encoding.hpp"
#include "i18n/cli_text.hpp"
#include "i18n/error_text.hpp"
#include "i18n/translate.hpp"
#include "kestrova/version.hpp"
#include "platform/file_io.hpp"
#include "platform/program_start.hpp"
#include "rate/diagnostics.hpp"
#include "rate/output_sink.hpp"
#include "rate/rate_run.hpp"
#include "rate/rounded_index.hpp"
#include "rate/usage_text.hpp"

namespace {

using namespace kestrova::rate;
using kestrova::i18n::message;
using kestrova::i18n::translate;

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
        ->check(CLI::Range(0, kMostDecimals));
    app.add_flag("--japanese", options.japanese, translate("write the refusal column in Japanese"));
    app.set_version_flag("--version", "kestrova-rate " + std::string(kestrova::kVersion),
                         kestrova::i18n::versionHelp());
    app.footer(usageFooter());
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
    return rateAll(files, options);
}

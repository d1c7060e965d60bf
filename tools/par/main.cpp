// kestrova-par: the par-time table, the times that earn given speed indices
// on every course, from the engine the window rates with.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "common/ascii_case.hpp"
#include "common/exit_status.hpp"
#include "i18n/cli_text.hpp"
#include "i18n/error_text.hpp"
#include "i18n/translate.hpp"
#include "kestrova/version.hpp"
#include "lib/fitted/lines_option.hpp"
#include "lib/table/encoding/converter.hpp"
#include "par/csv_table.hpp"
#include "par/labels.hpp"
#include "par/option_values.hpp"
#include "par/text_table.hpp"
#include "par/usage_error.hpp"
#include "par/usage_text.hpp"
#include "platform/file_io.hpp"
#include "platform/program_start.hpp"

namespace {

using namespace kestrova;
using i18n::message;
using i18n::translate;

struct Output {
    bool japanese = false;
    bool text = false;  // --format text rather than csv
    encoding::Encoding encoding = encoding::Encoding::Utf8;
};

Output outputOf(bool japanese, const std::string& format, const std::string& encodingName) {
    Output o;
    o.japanese = japanese;
    if (tools::equalsIgnoringAsciiCase(format, "text"))
        o.text = true;
    else if (!tools::equalsIgnoringAsciiCase(format, "csv"))
        throw par::UsageError(message("--format: \"{1}\" is no format; give csv or text", {format}));
    const auto named = encoding::encodingNamed(encodingName);
    if (!named)
        throw par::UsageError(message("--encoding: \"{1}\" is no encoding; give utf-8 or cp932", {encodingName}));
    o.encoding = *named;
    return o;
}

std::string tableOf(const par::Selection& selection, const Output& o) {
    const std::vector<par::ParRow> rows = par::parTable(selection);
    const par::Labels& labels = o.japanese ? par::japaneseLabels() : par::englishLabels();
    std::string out;
    if (o.text)
        par::appendTextTable(out, selection, rows, labels);
    else
        par::appendCsvTable(out, rows, labels);
    if (o.encoding == encoding::Encoding::Utf8) return out;
    std::string converted;
    encoding::Converter(encoding::Encoding::Utf8, o.encoding).convertReplacing(out, converted);
    return converted;
}

// What the command line gives, as CLI11 fills it in.
struct CommandLine {
    par::OptionValues values;
    std::string distances;
    std::string indices;
    std::string format = "csv";
    std::string encodingName = "utf-8";
    bool japanese = false;
    CLI::Option* distanceOption = nullptr;
    CLI::Option* indexOption = nullptr;
    fitted::LinesRequest lines;
};

void declareOptions(CLI::App& app, CommandLine& c) {
    app.add_option("--venue", c.values.venues, translate("Only this venue (東京, 5東京8, Tokyo)"))
        ->delimiter(',')
        ->type_name("NAME");
    app.add_option("--surface", c.values.surfaces, translate("Only this surface (芝, ダート, ダ, turf, dirt)"))
        ->delimiter(',')
        ->type_name("NAME");
    app.add_option("--going", c.values.goings, translate("Only this going (良, 稍重, 稍, Good, Muddy…)"))
        ->delimiter(',')
        ->type_name("NAME");
    c.distanceOption =
        app.add_option("--distance", c.distances,
                       message("Distances in whole metres, 1 to {1}", {std::to_string(par::kLongestDistance)}))
            ->type_name("LIST");
    c.indexOption =
        app.add_option("--index", c.indices, translate("Speed indices, up to 6 decimals"))->type_name("LIST");
    app.add_flag("--japanese", c.japanese,
                 translate("The window's captions as header, 芝 and ダート as surfaces, notes in Japanese"));
    app.add_option("--encoding", c.encodingName, translate("utf-8 (the default) or cp932, Shift_JIS for Excel"))
        ->type_name("NAME");
    app.add_option("--format", c.format, translate("csv (the default) or text, an aligned table for a terminal"))
        ->type_name("NAME");
    fitted::declareLinesOptions(app, c.lines);
    app.set_version_flag("--version", "kestrova-par " + std::string(kVersion), i18n::versionHelp());
    const par::Labels& english = par::englishLabels();
    const par::Labels& japanese = par::japaneseLabels();
    using par::ParNote;
    app.footer(message(par::kFooter, {english.note(ParNote::Unreachable), english.note(ParNote::AtLimit),
                                      japanese.note(ParNote::Unreachable), japanese.note(ParNote::AtLimit)}));
}

}  // namespace

int main(int argc, char** argv) {
    const platform::ProgramStart start(argc, argv);
    CLI::App app{translate(par::kDescription), "kestrova-par"};
    i18n::translateCli(app);
    CommandLine c;
    declareOptions(app, c);
    par::Selection selection;
    Output output;
    fitted::LineBook lines;
    int linesStatus = tools::kExitOk;
    try {
        app.parse(argc, argv);
        if (c.distanceOption->count() > 0) c.values.distances = c.distances;
        if (c.indexOption->count() > 0) c.values.indices = c.indices;
        linesStatus = fitted::loadRequested(c.lines, lines, [](std::string_view where, std::string_view what) {
            std::cerr << "kestrova-par: " << where << ": " << what << "\n";
        });
        if (linesStatus == tools::kExitNoInput || linesStatus == tools::kExitUsage) return linesStatus;
        selection = par::selectionOf(c.values, c.lines.file.empty() ? nullptr : &lines);
        output = outputOf(c.japanese, c.format, c.encodingName);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);  // prints the help, the version or the error
        return status == 0 ? tools::kExitOk : tools::kExitUsage;
    } catch (const par::UsageError& e) {
        std::cerr << "kestrova-par: " << e.what() << "\n";
        return tools::kExitUsage;
    }
    if (const int error = platform::writeAll(platform::kStandardOutput, tableOf(selection, output)); error != 0) {
        std::cerr << "kestrova-par: " << message("standard output: {1}", {i18n::errorText(error)}) << "\n";
        return tools::kExitIoError;
    }
    return linesStatus;
}

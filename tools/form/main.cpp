// kestrova-form: every horse's indices over its past runs, and the field of
// the next race ranked by them.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "common/exit_status.hpp"
#include "form/form_columns.hpp"
#include "form/form_options.hpp"
#include "form/form_program.hpp"
#include "form/usage_text.hpp"
#include "i18n/cli_text.hpp"
#include "i18n/translate.hpp"
#include "kestrova/version.hpp"
#include "lib/fitted/lines_option.hpp"
#include "lib/refusals/refusal_list.hpp"
#include "platform/program_start.hpp"

namespace {

using namespace kestrova;
using i18n::translate;

// The columns and refusals for --help, from the tables the output reads.
std::string columnList() {
    std::string list;
    for (const form::OutputColumn& c : form::kFormColumns) list.append(list.empty() ? "" : ",").append(c.english);
    for (const form::OutputColumn& c : form::kFieldColumns) list.append(",").append(c.english);
    list.append(",").append(form::kNoteColumn.english);
    return list;
}

void declareOptions(CLI::App& app, form::CommandLine& c) {
    app.add_option("FILE", c.files, translate("Results, read in order; - or none for standard input"));
    app.add_option("--last", c.last, translate("How many of the latest rated runs best and indices read (5)"))
        ->check(CLI::Range(1, 100))
        ->type_name("N");
    app.add_option("--decimals", c.decimals, translate("Round every index to N decimals, 0 to 3"))
        ->check(CLI::Range(0, 3))
        ->type_name("N");
    app.add_option("--surface", c.surface, translate("Count only runs on turf or dirt (芝, ダート)"))
        ->type_name("NAME");
    app.add_option("--distance", c.distance, translate("Count only runs near this distance in metres"))->type_name("D");
    app.add_option("--within", c.within, translate("How far from --distance a run may be, in metres (0)"))
        ->type_name("W");
    app.add_option("--since", c.since, translate("Count only runs on this date or later"))->type_name("DATE");
    app.add_option("--entries", c.entries, translate("A race card: only its horses, in its order, ranked"))
        ->type_name("FILE");
    // One name each time, so that the files after it stay files.
    app.add_option("--horse", c.horses, translate("Only this horse, ranked with the others named (repeatable)"))
        ->allow_extra_args(false)
        ->type_name("NAME");
    app.add_option("--rank-by", c.rankBy, translate("best (the default), last or mean3"))->type_name("NAME");
    app.add_option("--format", c.format, translate("csv (the default) or text, an aligned table for a terminal"))
        ->type_name("NAME");
    app.add_flag("--japanese", c.japanese, translate("Japanese captions in the header"));
    app.add_option("--encoding", c.encoding,
                   translate("utf-8 or cp932: read every input in this encoding, and write the output in it"))
        ->type_name("NAME");
    app.add_option("--output-encoding", c.outputEncoding,
                   translate("utf-8 or cp932: write the output in this encoding rather than the first input's"))
        ->type_name("NAME");
    app.add_flag("--bom", c.byteOrderMark,
                 translate("Begin a UTF-8 output with a byte-order mark, as Excel's \"CSV UTF-8\" does"));
    app.add_option("--delimiter", c.delimiter,
                   translate("comma or tab: split every input so, rather than tell it from its header line"))
        ->type_name("NAME");
    app.add_flag("--adjusted", c.adjusted,
                 translate("Count every run by its adjusted index: the index less its day's track variant, as "
                           "kestrova-rate --variant works it out from the same files"));
    app.add_option("--variant-file", c.variantFile,
                   translate("CSV of date, venue, surface, variant: these days take the file's variant (implies "
                             "--adjusted)"))
        ->type_name("FILE");
    app.add_option("--weight-base", c.weightBase,
                   translate("with --per-kg: adjusted gains (weight - KG) x POINTS, from the weight column"))
        ->type_name("KG");
    app.add_option("--per-kg", c.perKg, translate("points a kilogram over --weight-base is worth"))
        ->type_name("POINTS");
    app.add_flag("--window-fallback", c.windowFallback,
                 translate("read as the window does: a venue or going the table does not know on the window's "
                           "fallback line, an empty time as 0:00.0"));
    fitted::declareLinesOptions(app, c.lines);
    app.set_version_flag("--version", std::string("kestrova-form ").append(kVersion), i18n::versionHelp());
    app.footer(i18n::message(
        form::kFooter,
        {columnList(),
         refusalList({.formRefusals = true, .japanese = false, .meaningColumn = 22, .malformedNote = {}})}));
}

}  // namespace

int main(int argc, char** argv) {
    const platform::ProgramStart start(argc, argv);
    CLI::App app{translate(form::kDescription), "kestrova-form"};
    i18n::translateCli(app);
    form::CommandLine c;
    declareOptions(app, c);
    form::FormOptions options;
    try {
        app.parse(argc, argv);
        options = form::optionsOf(c);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);  // prints the help, the version or the error
        return status == 0 ? tools::kExitOk : tools::kExitUsage;
    } catch (const form::UsageError& e) {
        std::cerr << "kestrova-form: " << e.what() << "\n";
        return tools::kExitUsage;
    }
    return form::runForm(options);
}

/*
 * Builds the help text, hands it with the option table to the shared command-line runner, and runs
 * the form program on the values that come back.
 */
#include "form/form_command.hpp"

#include <string>

#include "form/form_columns.hpp"
#include "form/form_options.hpp"
#include "form/form_program.hpp"
#include "form/target_help.hpp"
#include "form/usage_text.hpp"
#include "i18n/translate.hpp"
#include "kestrova/version.hpp"
#include "lib/cli/command_line.hpp"
#include "lib/cli/form_options.hpp"
#include "lib/refusals/refusal_list.hpp"

namespace kestrova::form {
namespace {

using i18n::translate;

// The columns for --help, from the tables the output reads.
std::string columnList() {
    // Only the first loop tests for an empty list: once it has run, every later name needs a comma
    // before it.
    std::string list;
    for (const OutputColumn& c : kFormColumns) list.append(list.empty() ? "" : ",").append(c.english);
    for (const OutputColumn& c : kFieldColumns) list.append(",").append(c.english);
    list.append(",").append(kNoteColumn.english);
    return list;
}

}  // namespace

int formCommand(int argc, const char* const* argv, FormTally* tally) {
    const std::string refusals =
        refusalList({.formRefusals = true, .japanese = false, .meaningColumn = 22, .malformedNote = {}});
    const cli::ProgramHelp help{translate(kDescription),
                                i18n::message(kFooter, {columnList(), refusals}) + "\n" + translate(kTargetHelp),
                                std::string("kestrova-form ").append(kVersion)};
    // optionsOf runs inside the callback, on values already parsed, so nothing is read when the
    // runner never calls it. A null tally is passed on as it is.
    return cli::runCommandLine(cli::kFormOptions, help, argc, argv,
                               [tally](const cli::OptionValues& given) { return runForm(optionsOf(given), tally); });
}

}  // namespace kestrova::form

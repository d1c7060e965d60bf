#include "form/form_command.hpp"

#include <string>

#include "cli/command_line.hpp"
#include "cli/form_options.hpp"
#include "form/form_columns.hpp"
#include "form/form_options.hpp"
#include "form/form_program.hpp"
#include "form/form_refusals.hpp"
#include "form/usage_text.hpp"
#include "i18n/translate.hpp"
#include "kestrova/refusals.hpp"
#include "kestrova/version.hpp"

namespace kestrova::form {
namespace {

using i18n::translate;

// The columns and refusals for --help, from the tables the output reads.
std::string columnList() {
    std::string list;
    for (const OutputColumn& c : kFormColumns) list.append(list.empty() ? "" : ",").append(c.english);
    for (const OutputColumn& c : kFieldColumns) list.append(",").append(c.english);
    return list;
}

std::string refusalList() {
    std::string list;
    const auto add = [&](std::string_view name, const char* meaning) {
        std::string line = std::string("  ").append(name);
        line.append(line.size() < 22 ? 22 - line.size() : 1, ' ');
        list.append(line).append(translate(meaning)).push_back('\n');
    };
    for (const FormRefusalText& r : kFormRefusalTexts) add(r.name, r.meaning.data());
    for (const RefusalText& r : kRefusalTexts) add(r.name, r.meaning.data());
    return list;
}

}  // namespace

int formCommand(int argc, const char* const* argv, FormTally* tally) {
    const cli::ProgramHelp help{translate(kDescription), i18n::message(kFooter, {columnList(), refusalList()}),
                                std::string("kestrova-form ").append(kVersion)};
    return cli::runCommandLine(cli::kFormOptions, help, argc, argv,
                               [tally](const cli::OptionValues& given) { return runForm(optionsOf(given), tally); });
}

}  // namespace kestrova::form

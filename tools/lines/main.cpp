// kestrova-lines: standard-pace lines fitted from the user's own results.
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "common/exit_status.hpp"
#include "i18n/cli_text.hpp"
#include "i18n/translate.hpp"
#include "kestrova/version.hpp"
#include "lib/table/encoding/encoding.hpp"
#include "lib/text/date_text.hpp"
#include "lib/variant/race_class.hpp"
#include "lines/lines_program.hpp"
#include "lines/usage_text.hpp"
#include "platform/program_start.hpp"

namespace {

using namespace kestrova;
using i18n::message;
using i18n::translate;

// A date option's yyyymmdd, or a message.
std::string dateOf(const std::string& option, const std::string& text, std::optional<std::uint32_t>& out) {
    const text::DateReading d = text::readDate(text);
    if (const auto* date = std::get_if<text::RunDate>(&d)) {
        out = date->value;
        return {};
    }
    return message("{1}: \"{2}\" is no date; give it as 2024/10/28, 2024-10-28 or 20241028", {option, text});
}

// --class 未勝利,1勝クラス: each read as the variant reads a class.
std::string classesOf(const std::vector<std::string>& texts, std::vector<variant::RaceClass>& out) {
    for (const std::string& t : texts) {
        const auto c = variant::readRaceClass(t);
        if (!c)
            return message(
                "--class: \"{1}\" is no class; give 新馬, 未勝利, 1勝クラス to 3勝クラス, オープン, G3, G2 or G1", {t});
        out.push_back(*c);
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const platform::ProgramStart start(argc, argv);
    CLI::App app{translate(lines::kDescription), "kestrova-lines"};
    i18n::translateCli(app);
    lines::LinesOptions options;
    std::vector<std::string> classes;
    std::string since, until, encodingName, delimiterName;
    app.add_option("FILE", options.files, translate("Results, read in order; - or none for standard input"));
    app.add_option("--min-races", options.minRaces, translate("Races a line needs to be fitted (30)"))
        ->check(CLI::Range(std::size_t{3}, std::size_t{1000000}))
        ->type_name("N");
    app.add_option("--class", classes, translate("Fit only races of these classes, comma-separated (未勝利,1勝クラス)"))
        ->delimiter(',')
        ->allow_extra_args(false)
        ->type_name("LIST");
    app.add_option("--since", since, translate("Fit only races on this date or later"))->type_name("DATE");
    app.add_option("--until", until, translate("Fit only races on this date or earlier"))->type_name("DATE");
    app.add_flag("--by-course", options.byCourse,
                 translate("Fit apart the courses a course text names (内, 外, 直線), in a course column"));
    app.add_option("--encoding", encodingName,
                   translate("utf-8 or cp932: read every input in this encoding rather than tell it from the bytes"))
        ->check([](const std::string& name) {
            return encoding::encodingNamed(name) ? std::string() : translate("must be utf-8 or cp932");
        });
    app.add_option("--delimiter", delimiterName,
                   translate("comma or tab: split every input's fields so rather than tell it from the header line"))
        ->check(CLI::IsMember({"comma", "tab"}));
    app.set_version_flag("--version", std::string("kestrova-lines ").append(kVersion), i18n::versionHelp());
    app.footer(translate(lines::kFooter));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);  // prints the help, the version or the error
        return status == 0 ? tools::kExitOk : tools::kExitUsage;
    }
    std::string problem = classesOf(classes, options.choice.classes);
    if (problem.empty() && !since.empty()) problem = dateOf("--since", since, options.choice.since);
    if (problem.empty() && !until.empty()) problem = dateOf("--until", until, options.choice.until);
    if (!problem.empty()) {
        lines::report(translate("usage"), problem);
        return tools::kExitUsage;
    }
    if (!encodingName.empty()) options.input.encoding = encoding::encodingNamed(encodingName);
    if (!delimiterName.empty()) options.input.delimiter = delimiterName == "tab" ? '\t' : ',';
    options.input.everyFieldInUtf8 = true;  // dates, race numbers and classes are read too
    options.input.indexText = false;
    return lines::runLines(options);
}

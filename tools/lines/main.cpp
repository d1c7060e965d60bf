// kestrova-lines: standard-pace lines fitted from the user's own results.
#include <string>
#include <vector>

#include "common/ascii_case.hpp"
#include "common/exit_status.hpp"
#include "i18n/translate.hpp"
#include "kestrova/version.hpp"
#include "lib/cli/command_line.hpp"
#include "lib/cli/lines_options.hpp"
#include "lib/cli/usage_error.hpp"
#include "lib/table/encoding/encoding.hpp"
#include "lib/text/date_text.hpp"
#include "lib/text/race_class.hpp"
#include "lines/lines_program.hpp"
#include "lines/usage_text.hpp"
#include "platform/program_start.hpp"

namespace {

using namespace kestrova;
using cli::LinesOption;
using i18n::message;
using i18n::translate;

// A date option's yyyymmdd, or a message.
std::string dateOf(const std::string& option, const std::string& text, std::optional<std::uint32_t>& out) {
    // An empty string returned here means success, and out is written only then, so a date that
    // cannot be read leaves the caller's limit unset.
    const text::DateReading d = text::readDate(text);
    if (const auto* date = std::get_if<text::RunDate>(&d)) {
        out = date->value;
        return {};
    }
    return message("{1}: \"{2}\" is no date; give it as 2024/10/28, 2024-10-28 or 20241028", {option, text});
}

// --class 未勝利,1勝クラス: each read as the variant reads a class.
std::string classesOf(const std::vector<std::string>& texts, std::vector<variant::RaceClass>& out) {
    // Stops at the first word that is no class, so the message names that one; the classes read
    // before it stay in out. An empty list leaves out empty, which chooses every race.
    for (const std::string& t : texts) {
        const auto c = variant::readRaceClass(t);
        if (!c)
            return message(
                "--class: \"{1}\" is no class; give 新馬, 未勝利, 1勝クラス to 3勝クラス, オープン, G3, G2 or G1", {t});
        out.push_back(*c);
    }
    return {};
}

// The fit the options ask for; throws UsageError for one that cannot be used.
int fitGiven(const cli::OptionValues& given) {
    lines::LinesOptions options;
    options.files = given.texts(LinesOption::Files);
    options.minRaces = static_cast<std::size_t>(given.whole(LinesOption::MinRaces));
    options.byCourse = given.given(LinesOption::ByCourse);
    // From here problem carries the first failure: each later check runs only while it is empty,
    // so one message comes out, with the class words tried first, then --since, then --until.
    std::string problem = classesOf(given.texts(LinesOption::Class), options.choice.classes);
    if (problem.empty() && given.given(LinesOption::Since))
        problem = dateOf("--since", given.text(LinesOption::Since), options.choice.since);
    if (problem.empty() && given.given(LinesOption::Until))
        problem = dateOf("--until", given.text(LinesOption::Until), options.choice.until);
    // Thrown before runLines is called, so a bad option ends the run before any results are
    // fitted.
    if (!problem.empty()) throw cli::UsageError(problem);
    // Left unset when the option is absent, which is how InputOptions tells a choice of the user's
    // from none.
    if (given.given(LinesOption::Encoding))
        options.input.encoding = encoding::encodingNamed(given.text(LinesOption::Encoding));
    // The word tab in any ASCII case gives a tab; every other text given gives a comma.
    if (given.given(LinesOption::Delimiter))
        options.input.delimiter =
            tools::equalsIgnoringAsciiCase(given.text(LinesOption::Delimiter), "tab") ? '\t' : ',';
    options.input.everyFieldInUtf8 = true;  // dates, race numbers and classes are read too
    options.input.indexText = false;
    return lines::runLines(options);
}

}  // namespace

int main(int argc, char** argv) {
    // Constructed before the help texts are translated and kept until main returns.
    const platform::ProgramStart start(argc, argv);
    const cli::ProgramHelp help{translate(lines::kDescription), translate(lines::kFooter),
                                std::string("kestrova-lines ").append(kVersion)};
    // fitGiven is handed over as the action to run on the options read, and the result is the
    // program's exit status.
    return cli::runCommandLine(cli::kLinesOptions, help, argc, argv, fitGiven);
}

// kestrova-par: the par-time table, the times that earn given speed indices
// on every course, from the engine the window rates with.
#include <string>

#include "common/ascii_case.hpp"
#include "common/exit_status.hpp"
#include "i18n/error_text.hpp"
#include "i18n/translate.hpp"
#include "kestrova/version.hpp"
#include "lib/cli/command_line.hpp"
#include "lib/cli/par_options.hpp"
#include "lib/cli/reporter.hpp"
#include "lib/fitted/lines_file.hpp"
#include "lib/table/encoding/converter.hpp"
#include "par/csv_table.hpp"
#include "par/labels.hpp"
#include "par/option_values.hpp"
#include "par/text_table.hpp"
#include "par/usage_text.hpp"
#include "platform/file_io.hpp"
#include "platform/program_start.hpp"

namespace {

using namespace kestrova;
using cli::ParOption;
using i18n::message;
using i18n::translate;

struct Output {
    bool japanese = false;
    bool text = false;  // --format text rather than csv
    encoding::Encoding encoding = encoding::Encoding::Utf8;
};

// The table is built whole in UTF-8, whichever layout is asked for, and converted once at the end,
// so the two writers need not know of encodings.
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

// The note words in the help are taken from the same labels the table prints, so the two cannot
// drift apart. Their order matters: {1} and {2} are the English words, {3} and {4} the Japanese.
std::string footer() {
    const par::Labels& english = par::englishLabels();
    const par::Labels& japanese = par::japaneseLabels();
    using par::ParNote;
    return message(par::kFooter, {english.note(ParNote::Unreachable), english.note(ParNote::AtLimit),
                                  japanese.note(ParNote::Unreachable), japanese.note(ParNote::AtLimit)});
}

int writeTable(const cli::OptionValues& given) {
    par::OptionValues values;
    values.venues = given.texts(ParOption::Venue);
    values.surfaces = given.texts(ParOption::Surface);
    values.goings = given.texts(ParOption::Going);
    // Set only when given, so that values keeps its own default for a list the user left out; the
    // same holds for the indices.
    if (given.given(ParOption::Distance)) values.distances = given.text(ParOption::Distance);
    if (given.given(ParOption::Index)) values.indices = given.text(ParOption::Index);
    const fitted::LinesRequest request{given.text(ParOption::Lines), given.given(ParOption::ReplaceBuiltin)};
    fitted::LineBook lines;
    const int linesStatus = fitted::loadRequested(request, lines, cli::report);
    // Only these two statuses stop the run. With any other the table is still written, and the
    // status is returned at the end, so a problem in the lines file shows in the exit status even
    // when there is output.
    if (linesStatus == tools::kExitNoInput || linesStatus == tools::kExitUsage) return linesStatus;
    // A null pointer stands for no lines file, as distinct from a file that gave no lines. The
    // book is declared in this function and so outlives the selection and its rows, whose courses
    // may name a venue by a view.
    const par::Selection selection = par::selectionOf(values, request.file.empty() ? nullptr : &lines);
    Output output;
    output.japanese = given.given(ParOption::Japanese);
    output.text = tools::equalsIgnoringAsciiCase(given.text(ParOption::Format), "text");
    output.encoding = *encoding::encodingNamed(given.text(ParOption::Encoding));
    // The whole text exists before the first byte is written, so a failure while making it leaves
    // standard output untouched. A failed write takes the place of linesStatus as the exit status.
    if (const int error = platform::writeAll(platform::kStandardOutput, tableOf(selection, output)); error != 0) {
        cli::report(translate("standard output"), i18n::errorText(error));
        return tools::kExitIoError;
    }
    return linesStatus;
}

}  // namespace

int main(int argc, char** argv) {
    const platform::ProgramStart start(argc, argv);
    // The footer comes from footer() rather than translate, since its placeholders need filling.
    const cli::ProgramHelp help{translate(par::kDescription), footer(), "kestrova-par " + std::string(kVersion)};
    return cli::runCommandLine(cli::kParOptions, help, argc, argv, writeTable);
}

/*
 * Turns the command line of kestrova-rate into one run and its exit status. rateCommand gives the
 * shared command-line code rateGiven as the callback for the parsed options; rateGiven checks
 * them, loads the lines and fills a RunOptions. The work then goes straight to rateAll, or through
 * rateWithVariants, which first settles the day variants and then calls rateAll with pointers to
 * the result. RunOptions points at locals of these functions, so those must stay alive until
 * rateAll returns. The statuses of the separate steps are merged with worseStatus.
 */
#include "rate/rate_command.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "common/ascii_case.hpp"
#include "common/exit_status.hpp"
#include "i18n/error_text.hpp"
#include "i18n/translate.hpp"
#include "kestrova/version.hpp"
#include "lib/cli/command_line.hpp"
#include "lib/cli/rate_options.hpp"
#include "lib/cli/reporter.hpp"
#include "lib/cli/usage_error.hpp"
#include "lib/fitted/lines_file.hpp"
#include "lib/table/encoding/converter.hpp"
#include "lib/table/encoding/encoding.hpp"
#include "lib/variant/variant_file.hpp"
#include "lib/variant/variant_pass.hpp"
#include "lib/variant/variant_tally.hpp"
#include "platform/file_io.hpp"
#include "rate/output_sink.hpp"
#include "rate/rate_run.hpp"
#include "rate/usage_text.hpp"
#include "rate/variant_help.hpp"

namespace kestrova::rate {
namespace {

using cli::RateOption;
using i18n::message;
using i18n::translate;

// No file names means standard input, as a single "-" would. Trouble with an input is remembered
// by the RateRun for its exit status, whereas an OutputError ends the loop at once.
int rateAll(const std::vector<std::string>& files, const RunOptions& options) {
    OutputSink out(kestrova::platform::kStandardOutput,
                   kestrova::platform::isTerminal(kestrova::platform::kStandardOutput));
    RateRun run(out, options);
    try {
        if (files.empty()) run.rateInput("-");
        for (const std::string& f : files) run.rateInput(f);
        // Flushed inside the try, so that an OutputError from this last write is reported too.
        out.flush();
    } catch (const OutputError& e) {
        cli::report(translate("standard output"), i18n::errorText(e.code()));
        return kestrova::tools::kExitIoError;
    }
    return run.exitStatus();
}

struct VariantOptions {
    // Set by --variant, and also by a non-empty --variant-file alone.
    bool asked = false;
    std::string file;     // empty: none
    std::string writeTo;  // --write-variant-file; empty: none
    std::optional<kestrova::variant::WeightRule> weight;
};

// --write-variant-file: the days' variants as --variant-file reads them, in
// the encoding, byte-order mark, delimiter and line ends of the output, so
// that the file goes back in with the same options. Gives the exit status.
int writeDayVariants(int fd, const std::string& path, const VariantPass& pass, const RunTally& form) {
    std::string text;
    // RateRun sets this flag only for UTF-8 output, so the mark does not meet the conversion to
    // CP932 below.
    if (form.byteOrderMark) text.append(encoding::kUtf8ByteOrderMark);
    variant::appendVariantFile(text, pass.dayVariants(), form.delimiter, form.crlf ? "\r\n" : "\n");
    // The text is built in UTF-8 and converted as a whole. If no input had a usable header, the
    // encoding is empty and compares unequal to Cp932, so the text stays UTF-8 with the tally's
    // default comma and "\n".
    if (form.encoding == encoding::Encoding::Cp932) {
        std::string converted;
        encoding::Converter(encoding::Encoding::Utf8, encoding::Encoding::Cp932).convertReplacing(text, converted);
        text.swap(converted);
    }
    if (const int error = platform::writeAll(fd, text); error != 0) {
        cli::report(path, i18n::errorText(error));
        return tools::kExitIoError;
    }
    return tools::kExitOk;
}

// The file --write-variant-file names, made empty before any input is read.
class MadeFile {
public:
    // A failure to open throws before the object exists, so the destructor closes only a file that
    // was opened.
    explicit MadeFile(const std::string& path) : fd_(platform::openForWriting(path)) {}
    ~MadeFile() { platform::closeFile(fd_); }
    MadeFile(const MadeFile&) = delete;
    MadeFile& operator=(const MadeFile&) = delete;
    int fd() const noexcept { return fd_; }

private:
    int fd_;
};

// Two readings of the same inputs: the first tallies every race, the second
// writes every record with its day's variant. Only per-race sums are held
// between them, never the records.
int rateWithVariants(const std::vector<std::string>& files, RunOptions options, const VariantOptions& asked) {
    // Opened first, so that a path that cannot be written ends the run before the inputs are read.
    // The optional closes the file on whichever return is taken.
    std::optional<MadeFile> written;
    if (!asked.writeTo.empty()) {
        try {
            written.emplace(asked.writeTo);
        } catch (const std::system_error& e) {
            cli::report(asked.writeTo, i18n::errorText(e.code()));
            return tools::kExitIoError;
        }
    }
    const VariantRequest request{.file = asked.file, .weight = asked.weight, .keepRatings = true};
    // The variant's own columns (race names, dates) are read in UTF-8 too.
    options.input.everyFieldInUtf8 = true;
    const auto settled = settleVariants(files, options.input, request, cli::report);
    if (!settled) return tools::kExitNoInput;
    // These pointers lead into settled, which outlives the rateAll call; options is this
    // function's own copy, so the caller's never holds them.
    options.variant = &settled->pass;
    options.ratings = settled->ratings.get();
    if (settled->standardInput) options.standardInput = &*settled->standardInput;
    // writeDayVariants needs the format of the output, which the run leaves in its tally; this one
    // serves when the caller gave none.
    RunTally form;
    if (options.tally == nullptr) options.tally = &form;
    int status = tools::worseStatus(rateAll(files, options), settled->status);
    // Must follow rateAll, because the tally's encoding, delimiter and line ends are known only
    // once a header has been accepted. A bad status from the rating does not stop it.
    if (written)
        status =
            tools::worseStatus(writeDayVariants(written->fd(), asked.writeTo, settled->pass, *options.tally), status);
    for (const VariantPass::Conflict& c : settled->pass.conflicts()) cli::report(c.horse, c.message);
    // Every record is still written; only the figures count each run once.
    if (const std::uint64_t twice = settled->pass.duplicates(); twice > 0)
        cli::report(
            {}, message("--variant: runs of a race's figure read twice, tallied once: {1}", {std::to_string(twice)}));
    return status;
}

// --column QUANTITY=HEADER: the quantity's header cell.
void chooseCell(const std::string& choice, InputOptions& options) {
    // Split at the first "=", so the header cell may contain more of them: "time=A=B" gives the
    // quantity "time" and the cell "A=B". "time=" has its "=" at 4 and a size of 5, so it is
    // refused as naming no cell. Without any "=" the column stays empty and the first throw is
    // taken.
    const std::size_t equals = choice.find('=');
    const auto column = equals == std::string::npos ? std::nullopt : columnOfQuantity(choice.substr(0, equals));
    if (!column || !rated(*column))
        throw cli::UsageError(message(
            "--column takes QUANTITY=HEADER, QUANTITY one of venue, going, surface, distance, minutes, seconds, "
            "tenths, course, time, finish: {1}",
            {choice}));
    if (equals + 1 == choice.size()) throw cli::UsageError(message("--column {1} names no header cell", {choice}));
    options.cells[static_cast<std::size_t>(*column)] = choice.substr(equals + 1);
}

// Throws UsageError when the file to be written is one the run reads (an
// input, the variant file or the lines), however its name is written.
void refuseToOverwrite(const std::string& path, const cli::OptionValues& given) {
    if (path.empty()) throw cli::UsageError(translate("--write-variant-file names no file"));
    std::vector<std::string> read = given.texts(RateOption::Files);
    read.push_back(given.text(RateOption::VariantFile));
    read.push_back(given.text(RateOption::Lines));
    for (const std::string& r : read) {
        // Standard input and options left empty name no file to compare.
        if (r != "-" && !r.empty() && platform::sameFile(path, r))
            throw cli::UsageError(
                message("--write-variant-file {1} is read by this run too; name another file", {path}));
    }
}

// The run the options ask for; throws UsageError for one that cannot be used.
int rateGiven(const cli::OptionValues& given, RunTally* tally) {
    RunOptions options;
    options.tally = tally;
    InputOptions& input = options.input;
    input.windowFallback = given.given(RateOption::WindowFallback);
    const std::pair<RateOption, Column> values[] = {{RateOption::Venue, Column::Venue},
                                                    {RateOption::Going, Column::Going},
                                                    {RateOption::Surface, Column::Surface},
                                                    {RateOption::Distance, Column::Distance},
                                                    {RateOption::Course, Column::Course}};
    for (const auto& [option, column] : values) {
        // The test is whether the option was given, not whether its text is empty; a column
        // without its option keeps no value at all.
        if (given.given(option)) input.values[static_cast<std::size_t>(column)] = given.text(option);
    }
    for (const std::string& c : given.texts(RateOption::Column)) chooseCell(c, input);
    if (given.given(RateOption::Encoding)) input.encoding = encoding::encodingNamed(given.text(RateOption::Encoding));
    if (given.given(RateOption::Delimiter))
        input.delimiter = tools::equalsIgnoringAsciiCase(given.text(RateOption::Delimiter), "tab") ? '\t' : ',';
    if (given.given(RateOption::Decimals)) options.decimals = static_cast<int>(given.whole(RateOption::Decimals));
    options.japanese = given.given(RateOption::Japanese);
    if (given.given(RateOption::Jobs)) options.jobs = static_cast<unsigned>(given.whole(RateOption::Jobs));
    VariantOptions variant;
    variant.file = given.text(RateOption::VariantFile);
    variant.asked = given.given(RateOption::Variant) || !variant.file.empty();
    if (given.given(RateOption::WriteVariantFile)) {
        variant.writeTo = given.text(RateOption::WriteVariantFile);
        if (!variant.asked)
            throw cli::UsageError(translate("--write-variant-file writes the day variants: give --variant too"));
        // Has to come before rateWithVariants makes the file, which would empty an input of the
        // same name.
        refuseToOverwrite(variant.writeTo, given);
    }
    if (given.given(RateOption::WeightBase)) {
        if (!variant.asked)
            throw cli::UsageError(
                translate("--weight-base and --per-kg adjust the adjusted index: give --variant too"));
        variant.weight =
            kestrova::variant::WeightRule{given.number(RateOption::WeightBase), given.number(RateOption::PerKg)};
    }
    const std::vector<std::string>& files = given.texts(RateOption::Files);
    // Read through input.lines during the whole run, so it must live in this function, around the
    // calls that rate.
    fitted::LineBook lines;
    const int linesStatus = fitted::loadRequested(
        {given.text(RateOption::Lines), given.given(RateOption::ReplaceBuiltin)}, lines, cli::report);
    // Only these two statuses stop the run here. Any other is merged with the rating's own at the
    // end, so that it can still decide the exit status.
    if (linesStatus == tools::kExitNoInput || linesStatus == tools::kExitUsage) return linesStatus;
    input.lines = &lines;
    return tools::worseStatus(variant.asked ? rateWithVariants(files, options, variant) : rateAll(files, options),
                              linesStatus);
}

}  // namespace

// A UsageError from rateGiven is not caught in this function but passes up into runCommandLine. A
// null tally is handed on as it is.
int rateCommand(int argc, const char* const* argv, RunTally* tally) {
    cli::ProgramHelp help{translate(kDescription), usageFooter() + translate(kVariantText),
                          "kestrova-rate " + std::string(kestrova::kVersion)};
    return cli::runCommandLine(cli::kRateOptions, help, argc, argv,
                               [tally](const cli::OptionValues& given) { return rateGiven(given, tally); });
}

}  // namespace kestrova::rate

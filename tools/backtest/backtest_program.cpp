/*
 * Runs one backtest from its options to the written table and the exit status. The line book, the
 * variants and standard input are prepared first, since both passes over the results may use them.
 * A streaming pass comes first; if the walk meets dates out of order, a new walk and reader start
 * again with the days held. The messages, counts and table then come from the pass that stands,
 * while data and input errors are gathered into one status.
 */
#include "backtest/backtest_program.hpp"

#include <memory>
#include <system_error>
#include <utility>

#include "backtest/backtest_table.hpp"
#include "backtest/race_reader.hpp"
#include "common/exit_status.hpp"
#include "form/form_program.hpp"
#include "form/japanese_locale.hpp"
#include "form/standard_output.hpp"
#include "form/table_writer.hpp"
#include "i18n/error_text.hpp"
#include "i18n/translate.hpp"
#include "lib/cli/reporter.hpp"
#include "lib/fitted/lines_file.hpp"
#include "lib/table/file_source.hpp"
#include "lib/variant/variant_tally.hpp"

namespace kestrova::backtest {
namespace {

using cli::report;

// Messages held while a walk may yet be read again, so that each is told once.
struct HeldMessages {
    bool holding = false;
    std::vector<std::pair<std::string, std::string>> held;
    void operator()(std::string_view where, std::string_view what) {
        if (holding)
            held.emplace_back(where, what);
        else
            report(where, what);
    }
};

// The reader keeps a reference to the walk. Both live on the heap, so moving a Pass moves the
// pointers and leaves that reference good.
struct Pass {
    std::unique_ptr<Walk> walk;
    std::unique_ptr<RaceReader> reader;
};

Pass walkThrough(const BacktestOptions& o, const rate::InputOptions& input, bool streaming, HeldMessages& messages,
                 const rate::VariantPass* variant, table::FileSource* standardInput) {
    Pass p;
    p.walk = std::make_unique<Walk>(o, streaming);
    p.reader = std::make_unique<RaceReader>(*p.walk, input,
                                            [&messages](std::string_view w, std::string_view m) { messages(w, m); });
    if (variant) p.reader->adjustBy(*variant);
    // The variant, the refusal counts and standard input are all set before the first read, which
    // already uses them.
    p.walk->countRefusalsIn(p.reader->refusals());
    p.reader->readStandardInputFrom(standardInput);
    const std::vector<std::string>& files = o.form.files;
    if (files.empty()) p.reader->read("-");
    for (const std::string& f : files) {
        // Once the walk is out of order its result is dropped, so reading further files would be
        // wasted.
        if (p.walk->outOfOrder()) break;
        p.reader->read(f);
    }
    p.walk->finish();
    return p;
}

}  // namespace

int runBacktest(const BacktestOptions& o, csv::CellSink* shown) {
    fitted::LineBook lines;
    const int linesStatus = fitted::loadRequested(o.form.lines, lines, report);
    // These two statuses end the run before any result is read. A data error lets it go on and is
    // added to the status below.
    if (linesStatus == tools::kExitNoInput || linesStatus == tools::kExitUsage) return linesStatus;
    rate::InputOptions input = form::inputOptionsOf(o.form);
    // A pointer to the local book, which outlives both passes.
    input.lines = &lines;
    HeldMessages messages;
    // --adjusted reads the results once for the variants before the walk.
    std::unique_ptr<rate::SettledVariants> variants;
    table::FileSource* standardInput = nullptr;
    std::optional<table::FileSource> keptInput;
    if (o.form.adjusted) {
        variants = rate::settleVariants(o.form.files, input, o.form.variant, report);
        if (!variants) return tools::kExitNoInput;
        // Settling the variants has already read standard input, so the walk is handed the source
        // kept there. The variants object owns it and must live through both passes.
        if (variants->standardInput) standardInput = &*variants->standardInput;
    } else if (table::readsStandardInput(o.form.files)) {
        // Kept, for a second walk when the input is not in date order.
        try {
            keptInput.emplace("-");
            keptInput->makeRewindable();
            standardInput = &*keptInput;
        } catch (const std::system_error& e) {
            report(i18n::translate("standard input"), i18n::errorText(e.code()));
            return tools::kExitNoInput;
        }
    }
    const rate::VariantPass* variant = variants ? &variants->pass : nullptr;

    // First as the inputs come, one day held at a time; inputs not in date
    // order are read again with every day held to the end.
    messages.holding = true;
    Pass pass = walkThrough(o, input, true, messages, variant, standardInput);
    if (pass.walk->outOfOrder()) {
        // The second pass meets the same records and reports their messages itself; keeping the
        // held ones would tell them twice.
        messages.held.clear();
        messages.holding = false;
        // Replaces both walk and reader, so runs, refusals and left-out records counted in the
        // first pass do not add to those of the second.
        pass = walkThrough(o, input, false, messages, variant, standardInput);
    } else {
        messages.holding = false;
        for (const auto& [where, what] : messages.held) report(where, what);
    }
    const RaceReader& reader = *pass.reader;
    if (reader.usageError()) return tools::kExitUsage;
    // Data and input errors do not stop the table: it is written from what could be read, and the
    // status tells of them at the end.
    form::RunStatus status{reader.dataError() || linesStatus == tools::kExitDataError, reader.inputError()};
    if (variants) {
        status.data = status.data || variants->status == tools::kExitDataError;
        status.input = status.input || variants->status == tools::kExitNoInput;
    }

    const bool english = !form::japaneseLocale();
    for (const std::string& line : reader.refusals().lines(english)) report({}, line);
    for (const std::string& line : reader.leftOutLines(english)) report({}, line);
    if (pass.walk->duplicates() > 0) {
        report({}, i18n::message("runs read twice, counted once: {1}", {std::to_string(pass.walk->duplicates())}));
    }

    // CSV has Japanese captions when the style asks for them; the text table also takes them from
    // the locale.
    const bool japanese = o.form.style.japanese || (o.form.format == form::Format::Text && form::japaneseLocale());
    const std::vector<const SegmentLines*> segments = pass.walk->segments();
    const form::FormTable table = backtestTable(segments, o.form.adjusted, japanese);
    form::giveCells(shown, table);
    form::Output out(form::outputFormOf(o.form, reader));
    if (o.form.format == form::Format::Text) {
        // The header goes in as the first row, so that it is aligned together with the figures
        // below it.
        std::vector<std::vector<std::string>> cells{table.header};
        for (const form::FormRow& r : table.rows) cells.push_back(r.cells);
        out.text() = form::alignedLines(cells, table.numbers);
    } else {
        out.text() = form::csvText(table);
    }
    const int written = form::finishOutput(out);
    // A failed write outranks the statuses gathered so far.
    if (written == tools::kExitIoError) return written;
    status.data = status.data || written == tools::kExitDataError;
    return status.exit();
}

}  // namespace kestrova::backtest

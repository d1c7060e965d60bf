#include "form/form_program.hpp"

#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <system_error>

#include "common/exit_status.hpp"
#include "form/history_reader.hpp"
#include "form/japanese_locale.hpp"
#include "form/match_report.hpp"
#include "form/race_card.hpp"
#include "form/standard_output.hpp"
#include "form/table_writer.hpp"
#include "form/target_run.hpp"
#include "form/terminal_progress.hpp"
#include "i18n/error_text.hpp"
#include "i18n/translate.hpp"
#include "lib/cli/reporter.hpp"
#include "lib/fitted/lines_file.hpp"
#include "lib/table/encoding/converter.hpp"
#include "lib/variant/variant_tally.hpp"
#include "platform/file_io.hpp"

namespace kestrova::form {
namespace {

constexpr int kStandardError = 2;

using cli::report;

}  // namespace

rate::InputOptions inputOptionsOf(const FormOptions& o) {
    rate::InputOptions input;
    input.encoding = o.encoding;
    input.delimiter = o.delimiter;
    input.windowFallback = o.windowFallback;
    input.everyFieldInUtf8 = true;  // the horse's name is shown
    input.indexText = false;        // made only for the runs shown, from the number
    return input;
}

namespace {

TableStyle styleOf(const FormOptions& o, const FormBook& book) {
    TableStyle style = o.style;
    style.horseId = book.hasIds();
    style.japanese = style.japanese || (o.format == Format::Text && japaneseLocale());
    // A table for reading shows indices as fans write them; a CSV keeps the
    // window's text for whoever reads it next, unless --decimals says.
    if (o.format == Format::Text && !style.decimals) style.decimals = 1;
    return style;
}

// The horses a field's entry stands for, by their keys.
std::vector<std::string> horsesOf(const FieldEntry& e) {
    std::vector<std::string> keys;
    if (e.horse != nullptr) keys.push_back(e.horse->key);
    for (const Horse* h : e.sharing) keys.push_back(h->key);
    return keys;
}

FormTable fieldOf(const FormOptions& o, const FormBook& book, const rate::InputOptions& input, RunStatus& status,
                  std::vector<std::vector<std::string>>& horses) {
    RaceCardReader cards(book, input, report);
    RaceField field;
    for (const std::string& card : o.entries) {
        try {
            cards.readCard(card, field);
        } catch (const std::system_error& e) {
            report(card, i18n::errorText(e.code()));
            status.input = true;
        }
    }
    for (const std::string& h : o.horses) cards.addHorse(h, field);
    status.data = status.data || cards.dataError();
    reportMatches(field.entries, report);
    horses.clear();
    for (const FieldEntry& e : field.entries) horses.push_back(horsesOf(e));
    TableStyle style = styleOf(o, book);
    style.horseId = style.horseId || field.hasIds;
    return fieldTable(book, field.entries, field.passedHeader, style);
}

// Every horse of the book, as CSV made a row at a time: a book of 100 000
// horses is never held twice, once as cells and once as text.
void writeBookCsv(const FormBook& book, const TableStyle& style, Output& out, csv::CellSink* cells) {
    const std::vector<std::string> header = bookHeader(style).header;
    appendCsvRecord(out.text(), header);
    if (cells != nullptr) giveRow(*cells, header);
    RowMaker rows(book, style);
    for (const Horse& h : book.horses()) {
        rows.appendCsv(out.text(), h.shown(), &h);
        if (cells != nullptr) rows.giveCells(*cells, h.shown(), &h);
        if (!out.flushIfFull()) return;
    }
}

void writeTable(const FormOptions& o, const FormBook& book, const rate::InputOptions& input, RunStatus& status,
                Output& out, FormTally& tally) {
    tally.rows = book.horses().size();
    if (o.field()) {
        const FormTable table = fieldOf(o, book, input, status, tally.fieldHorses);
        out.text() = o.format == Format::Text ? alignedText(table) : csvText(table);
        tally.rows = table.rows.size();
        giveCells(tally.cells, table);
    } else if (o.format == Format::Text) {
        const FormTable table = bookTable(book, styleOf(o, book));
        out.text() = alignedText(table);
        tally.rows = table.rows.size();
        giveCells(tally.cells, table);
    } else {
        writeBookCsv(book, styleOf(o, book), out, tally.cells);
    }
    out.flush();
}

}  // namespace

// A CSV output as the first input was written (its encoding, byte-order
// mark and line ends), so that Excel opens it as it opened that; an aligned
// table is for a terminal, in UTF-8. The options say otherwise.
OutputForm outputFormOf(const FormOptions& o, const ResultReader& history) {
    OutputForm form;
    if (o.format == Format::Csv && history.firstForm()) form = *history.firstForm();
    if (o.outputEncoding && *o.outputEncoding != form.encoding) {
        form.encoding = *o.outputEncoding;
        form.byteOrderMark = false;
    }
    // --bom asks for the UTF-8 Excel opens without asking; CP932 asked for
    // too is refused with the options.
    if (o.byteOrderMark) form.encoding = encoding::Encoding::Utf8;
    form.byteOrderMark = (form.byteOrderMark || o.byteOrderMark) && form.encoding == encoding::Encoding::Utf8;
    return form;
}

int runForm(const FormOptions& o, FormTally* tally) {
    fitted::LineBook lines;
    const int linesStatus = fitted::loadRequested(o.lines, lines, report);
    if (linesStatus == tools::kExitNoInput || linesStatus == tools::kExitUsage) return linesStatus;
    rate::InputOptions input = inputOptionsOf(o);
    input.lines = &lines;
    FormBook book(o.style.lastN, o.filter);
    TerminalProgress progress;
    const bool watched = platform::isTerminal(platform::kStandardOutput) && platform::isTerminal(kStandardError);
    HistoryReader history(book, input, report, watched ? &progress : nullptr);
    history.readWithJobs(o.jobs);
    // --adjusted reads the results twice: once for the variants, then for the runs.
    std::unique_ptr<rate::SettledVariants> variants;
    if (o.adjusted) {
        variants = rate::settleVariants(o.files, input, o.variant, report);
        if (!variants) return tools::kExitNoInput;
        history.adjustBy(variants->pass, variants->standardInput ? &*variants->standardInput : nullptr);
    }
    if (o.files.empty()) history.read("-");
    for (const std::string& f : o.files) history.read(f);
    if (history.usageError()) return tools::kExitUsage;
    history.findLostCourses();
    RunStatus status{history.dataError() || linesStatus == tools::kExitDataError, history.inputError()};
    if (variants) {
        status.data = status.data || variants->status == tools::kExitDataError;
        status.input = status.input || variants->status == tools::kExitNoInput;
    }

    const bool english = !japaneseLocale();
    for (const std::string& line : history.refusals().lines(english)) report({}, line);
    if (history.duplicates() > 0) {
        report({}, i18n::message("runs read twice, counted once: {1}", {std::to_string(history.duplicates())}));
    }
    if (o.format == Format::Target) {
        const TargetOutcome t = writeTarget(o, book, input, report);
        if (t.outputError) return tools::kExitIoError;
        status.data = status.data || t.dataError;
        status.input = status.input || t.inputError;
        return status.exit();
    }
    Output out(outputFormOf(o, history));
    FormTally none;
    writeTable(o, book, input, status, out, tally != nullptr ? *tally : none);
    const int written = finishOutput(out);
    if (written == tools::kExitIoError) return written;
    status.data = status.data || written == tools::kExitDataError;
    return status.exit();
}

}  // namespace kestrova::form

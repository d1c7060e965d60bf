// The command-line tools' door for JavaScript: one call runs a whole tool
// over files the page hands over, with its own arguments, and leaves its
// standard output here for the page to take, with what the run counted of it.
#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backtest/backtest_command.hpp"
#include "form/form_command.hpp"
#include "form/form_program.hpp"
#include "horse_runs.hpp"
#include "lib/cli/backtest_options.hpp"
#include "lib/cli/form_options.hpp"
#include "lib/cli/option_listing.hpp"
#include "lib/cli/rate_options.hpp"
#include "lib/fitted/lines_file.hpp"
#include "lib/refusals/refusals.hpp"
#include "platform/memory_files.hpp"
#include "rate/rate_command.hpp"
#include "rate/rate_run.hpp"

namespace {

std::string fileName;
std::string arguments;
std::vector<std::string> names;  // of the files handed over, in order
// Of the last run, as the run counted what it wrote: records (a form's
// horses), refused records, the output's encoding (0 UTF-8, 1 CP932, -1 no
// output) and its delimiter.
std::array<std::int32_t, 4> written{};

std::vector<const char*> argumentVector() {
    std::vector<const char*> argv;
    for (std::size_t at = 0; at < arguments.size();) {
        argv.push_back(arguments.data() + at);
        const std::size_t end = arguments.find('\0', at);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    argv.push_back(nullptr);
    return argv;
}

// The rated table's cells for the view, in the output's encoding: each cell
// followed by a unit separator (0x1F), each row by a record separator
// (0x1E). Neither byte is ever part of a UTF-8 or CP932 character, so the page
// finds the rows by where each one ends, kept here as it is written, and
// decodes a row when it is asked for; one inside a cell, a control
// character no table shows, becomes "?".
class SeparatedCells final : public kestrova::csv::CellSink {
public:
    void cell(std::string_view text) override {
        const std::size_t at = cells_.size();
        cells_.append(text);
        for (std::size_t i = at; i < cells_.size(); ++i) {
            if (cells_[i] == kUnit || cells_[i] == kRecord) cells_[i] = '?';
        }
        cells_.push_back(kUnit);
    }
    void endRow() override {
        ends_.push_back(static_cast<std::uint32_t>(cells_.size()));
        cells_.push_back(kRecord);
    }
    const std::string& text() const noexcept { return cells_; }
    // Where each row's record separator is in text().
    const std::vector<std::uint32_t>& ends() const noexcept { return ends_; }
    void release() {
        std::string().swap(cells_);
        std::vector<std::uint32_t>().swap(ends_);
    }

private:
    static constexpr char kUnit = '\x1f';
    static constexpr char kRecord = '\x1e';
    std::string cells_;
    std::vector<std::uint32_t> ends_;
};

SeparatedCells rows;
// Of a form's field, the horses each row stands for (FormTally::fieldHorses):
// their keys, each followed by a unit separator, each row by a record separator.
std::string fieldHorses;

void keep(const kestrova::rate::RunTally& tally) {
    written[0] = static_cast<std::int32_t>(tally.records);
    written[1] = static_cast<std::int32_t>(tally.refused);
    written[2] = !tally.encoding ? -1 : *tally.encoding == kestrova::encoding::Encoding::Utf8 ? 0 : 1;
    written[3] = tally.delimiter;
}

}  // namespace

extern "C" {

// Room for the UTF-8 name of the next file.
EMSCRIPTEN_KEEPALIVE char* kestrova_tools_name(std::size_t bytes) {
    fileName.assign(bytes, '\0');
    return fileName.data();
}

// Room for the bytes of a file under the name written last.
EMSCRIPTEN_KEEPALIVE char* kestrova_tools_file(std::size_t bytes) {
    names.push_back(fileName);
    return kestrova::web::addFile(fileName, bytes);
}

// Room for the arguments, the program's name first, each ended by a NUL.
EMSCRIPTEN_KEEPALIVE char* kestrova_tools_arguments(std::size_t bytes) {
    arguments.assign(bytes, '\0');
    return arguments.data();
}

// Runs kestrova-rate (tool 0), kestrova-form (1), the listing of every
// horse's rated runs (2) or kestrova-backtest (3) to its end and forgets the files. Gives its
// exit status; what it wrote on standard error has gone to the page's
// printErr line by line.
EMSCRIPTEN_KEEPALIVE int kestrova_tools_run(int tool) {
    std::vector<const char*> argv = argumentVector();
    kestrova::web::standardOutput().clear();
    written = {0, 0, -1, ','};
    rows.release();
    std::string().swap(fieldHorses);
    int status = 64;
    const int argc = static_cast<int>(argv.size() - 1);
    if (tool == 0) {
        kestrova::rate::RunTally tally;
        tally.cells = &rows;
        status = kestrova::rate::rateCommand(argc, argv.data(), &tally);
        keep(tally);
    } else if (tool == 1) {
        kestrova::form::FormTally tally;
        tally.cells = &rows;
        status = kestrova::form::formCommand(argc, argv.data(), &tally);
        written[0] = static_cast<std::int32_t>(tally.rows);
        written[2] = 0;  // the cells are in UTF-8, whatever the output's encoding
        for (const std::vector<std::string>& keys : tally.fieldHorses) {
            for (const std::string& key : keys) fieldHorses.append(key).push_back('\x1f');
            fieldHorses.push_back('\x1e');
        }
    } else if (tool == 3) {
        status = kestrova::backtest::backtestCommand(argc, argv.data(), &rows);
        written[2] = 0;  // the cells are in UTF-8, whatever the output's encoding
    } else if (tool == 2) {
        const bool fallback = arguments.find(std::string_view("--window-fallback\0", 18)) != std::string::npos;
        // --lines NAME (and --replace-builtin): that file is the lines, not
        // one of the results.
        std::optional<std::string> linesName;
        bool replace = false;
        for (int i = 1; i < argc; ++i) {
            const std::string_view arg = argv[static_cast<std::size_t>(i)];
            if (arg == "--lines" && i + 1 < argc) linesName = argv[static_cast<std::size_t>(i) + 1];
            replace = replace || arg == "--replace-builtin";
        }
        kestrova::fitted::LineBook lines(replace);
        std::vector<std::string> results;
        for (const std::string& name : names) {
            if (name != linesName) results.push_back(name);
        }
        if (linesName) {
            kestrova::table::MemoryBytes bytes(kestrova::web::fileBytes(*linesName));
            kestrova::fitted::readLines(bytes, *linesName, lines, [](std::string_view, std::string_view) {});
        }
        status = kestrova::web::writeHorseRuns(results, fallback, linesName ? &lines : nullptr);
    }
    kestrova::web::clearFiles();
    names.clear();
    return status;
}

EMSCRIPTEN_KEEPALIVE const char* kestrova_tools_output() {
    return kestrova::web::standardOutput().data();
}

EMSCRIPTEN_KEEPALIVE std::size_t kestrova_tools_output_size() {
    return kestrova::web::standardOutput().size();
}

// The cells of the last run's output table, as SeparatedCells holds them.
EMSCRIPTEN_KEEPALIVE const char* kestrova_tools_rows() {
    return rows.text().data();
}

EMSCRIPTEN_KEEPALIVE std::size_t kestrova_tools_rows_size() {
    return rows.text().size();
}

// Where each of those rows ends (its record separator), and how many there are.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* kestrova_tools_row_ends() {
    return rows.ends().data();
}

EMSCRIPTEN_KEEPALIVE std::size_t kestrova_tools_row_count() {
    return rows.ends().size();
}

EMSCRIPTEN_KEEPALIVE const char* kestrova_tools_field_horses() {
    return fieldHorses.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t kestrova_tools_field_horses_size() {
    return fieldHorses.size();
}

// The next run may write a file under the name written last
// (--write-variant-file), which the page takes after it.
EMSCRIPTEN_KEEPALIVE void kestrova_tools_expect() {
    kestrova::web::expectFile(fileName);
}

// The bytes the last run wrote under the name written last, or null for a
// name not expected.
EMSCRIPTEN_KEEPALIVE const char* kestrova_tools_made() {
    return kestrova::web::madeFile(fileName).data();  // a view of no file has no data
}

EMSCRIPTEN_KEEPALIVE std::size_t kestrova_tools_made_size() {
    return kestrova::web::madeFile(fileName).size();
}

// Gives the output's memory back once the page has its copy.
EMSCRIPTEN_KEEPALIVE void kestrova_tools_release() {
    std::string().swap(kestrova::web::standardOutput());
    rows.release();
    std::string().swap(fieldHorses);
    kestrova::web::clearMadeFiles();
}

EMSCRIPTEN_KEEPALIVE const std::int32_t* kestrova_tools_written() {
    return written.data();
}

// The options kestrova-rate (tool 0), kestrova-form (1) or
// kestrova-backtest (3) takes, from the programs' own tables, so that the page turns its fields into their
// arguments: a line an option, its name and kind, a tab between.
EMSCRIPTEN_KEEPALIVE const char* kestrova_tools_options(int tool) {
    static const std::string rate = kestrova::cli::optionListing(kestrova::cli::kRateOptions);
    static const std::string form = kestrova::cli::optionListing(kestrova::cli::kFormOptions);
    static const std::string backtest = kestrova::cli::optionListing(kestrova::cli::kBacktestOptions);
    return tool == 0 ? rate.c_str() : tool == 3 ? backtest.c_str() : form.c_str();
}

// Every refusal a rating gives, its name and Japanese text, a tab between,
// a line each.
EMSCRIPTEN_KEEPALIVE const char* kestrova_tools_refusals() {
    static const std::string table = [] {
        std::string t;
        for (const kestrova::RefusalText& r : kestrova::kRefusalTexts) {
            if (!kestrova::ratingGives(r.refusal)) continue;
            t.append(r.name).append("\t").append(r.japanese).append("\n");
        }
        return t;
    }();
    return table.c_str();
}

}  // extern "C"

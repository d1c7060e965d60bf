// What the command line asks of kestrova-form, read and checked.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/form_table.hpp"
#include "form/run_filter.hpp"
#include "form/target_options.hpp"
#include "lib/cli/command_line.hpp"
#include "lib/fitted/lines_file.hpp"
#include "lib/table/encoding/encoding.hpp"
#include "lib/variant/variant_tally.hpp"

namespace kestrova::form {

enum class Format { Csv, Text, Target };

struct FormOptions {
    std::vector<std::string> files;  // "-" for standard input
    std::optional<encoding::Encoding> encoding;
    // The output's: --output-encoding, else --encoding, else the first input's.
    std::optional<encoding::Encoding> outputEncoding;
    bool byteOrderMark = false;  // --bom: a UTF-8 output begins with one
    std::optional<char> delimiter;
    bool windowFallback = false;
    RunFilter filter;
    TableStyle style;
    Format format = Format::Csv;
    std::vector<std::string> entries;  // race cards
    std::vector<std::string> horses;   // --horse, after the cards'
    TargetOptions target;              // with Format::Target
    // --adjusted: every run counts by its adjusted index, the index less its
    // day's track variant, worked out as kestrova-rate --variant does.
    bool adjusted = false;
    rate::VariantRequest variant;
    fitted::LinesRequest lines;  // --lines, read as the run starts
    unsigned jobs = 1;           // --jobs: threads reading the records of each input
    bool field() const noexcept { return !entries.empty() || !horses.empty(); }
};

// A date an option gives, in any form a results file writes it; throws
// cli::UsageError naming the option.
text::RunDate dateOption(std::string_view option, const std::string& text);

// The options kestrova-form and kestrova-backtest read alike (the inputs,
// their reading, the figures' rounding and the output), by the ids of the
// program's table: cli::FormOption or cli::BacktestOption.
template <class Id>
void readHistoryOptions(const cli::OptionValues& given, FormOptions& o);

// The options given, read; throws cli::UsageError naming the option and
// what it takes.
FormOptions optionsOf(const cli::OptionValues& given);

}  // namespace kestrova::form

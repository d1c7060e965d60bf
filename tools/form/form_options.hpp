// What the command line asks of kestrova-form, read and checked.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/form_table.hpp"
#include "form/run_filter.hpp"
#include "lib/fitted/lines_file.hpp"
#include "lib/table/encoding/encoding.hpp"
#include "lib/variant/variant_tally.hpp"

namespace kestrova::form {

// A value on the command line that cannot be used: exit status 64.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Format { Csv, Text };

// The texts as CLI11 fills them in.
struct CommandLine {
    std::vector<std::string> files;
    std::string encoding;
    std::string outputEncoding;
    bool byteOrderMark = false;
    std::string delimiter;
    bool windowFallback = false;
    bool japanese = false;
    int decimals = -1;  // none given
    int last = 5;
    std::string surface;
    std::optional<unsigned> distance;
    std::optional<unsigned> within;
    std::string since;
    std::string entries;
    std::vector<std::string> horses;
    std::string rankBy = "best";
    std::string format = "csv";
    bool adjusted = false;
    std::string variantFile;
    std::optional<double> weightBase;
    std::optional<double> perKg;
    fitted::LinesRequest lines;
};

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
    std::optional<std::string> entries;  // a race card
    std::vector<std::string> horses;     // --horse, after the card's
    // --adjusted: every run counts by its adjusted index, the index less its
    // day's track variant, worked out as kestrova-rate --variant does.
    bool adjusted = false;
    rate::VariantRequest variant;
    fitted::LinesRequest lines;  // --lines, read as the run starts
    bool field() const noexcept { return entries.has_value() || !horses.empty(); }
};

// Throws UsageError naming the option and what it takes.
FormOptions optionsOf(const CommandLine& c);

}  // namespace kestrova::form

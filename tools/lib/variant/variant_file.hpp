// --variant-file: variants the user already has, published or his own, one
// record a day with the columns date, venue, surface and variant.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kestrova/race_keys.hpp"
#include "lib/table/table_input.hpp"

namespace kestrova::variant {

class VariantFileReader {
public:
    // Finds the four columns by name (date, venue, surface, variant, and
    // their aliases in table/column_names.hpp) in a line that may be the
    // header: cells as column names are matched, spelled as in the file.
    table::HeaderVerdict readHeader(std::span<const std::string_view> cells, std::span<const std::string_view> spelled);

    struct Day {
        std::string_view date;  // as written, without blanks; valid as the fields are
        std::string_view venue;
        Surface surface;
        long long tenths;
    };
    // One record: its day, or a message saying why it gives none. A blank
    // record gives neither and is no fault.
    struct Row {
        std::optional<Day> day;
        std::string problem;
    };
    Row readRow(std::span<const std::string_view> fields) const;

private:
    std::array<std::size_t, 4> at_{};
};

// The days as the reader above reads them back: the header, then a record a
// day, each ended by lineEnd; in UTF-8, with the delimiter given.
void appendVariantFile(std::string& out, std::span<const VariantFileReader::Day> days, char delimiter,
                       std::string_view lineEnd);

}  // namespace kestrova::variant

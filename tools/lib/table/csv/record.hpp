// One CSV record as the reader hands it out.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "lib/table/csv/malformation.hpp"

namespace kestrova::csv {

struct Record {
    // Valid until the reader reads the next record. A malformed record holds
    // its raw text split at every delimiter, quotes and all, so nothing is lost.
    std::vector<std::string_view> fields;
    std::size_t line = 0;  // the line the record begins on, from 1
    // True when the record's text, without its line end, is already the fields
    // as RFC 4180 writes them: no quotes, no CR. It can then be copied whole.
    bool plain = false;
    // The record's bytes as in the input, quotes and all, without the line
    // end that closes it; valid as fields are.
    std::string_view text;
    // A line with nothing on it, as spreadsheets leave at the end of a file.
    bool blank() const noexcept { return plain && text.empty() && !malformation; }
    bool crlf = false;  // its line ended in CR LF, as a file saved on Windows does
    std::optional<Malformation> malformation;
    std::size_t faultLine = 0;  // where the malformation was found
};

}  // namespace kestrova::csv

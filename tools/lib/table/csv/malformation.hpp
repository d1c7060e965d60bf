// The ways a CSV record can break the quoting rules.
#pragma once

#include <string_view>

namespace kestrova::csv {

enum class Malformation {
    TextAfterClosingQuote,  // "ab"c
    UnterminatedQuote,      // "abc up to the end of input
    TooLong,                // longer than Reader::kMaxRecordBytes
};

// A short English phrase for messages, e.g. "quote inside an unquoted field".
std::string_view malformationText(Malformation m) noexcept;

}  // namespace kestrova::csv

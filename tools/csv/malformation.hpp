// The ways a CSV record can break the quoting rules.
#pragma once

#include <string_view>

namespace kestrova::csv {

enum class Malformation {
    QuoteInUnquotedField,   // ab"c
    TextAfterClosingQuote,  // "ab"c
    UnterminatedQuote,      // "abc up to the end of input
};

// A short English phrase for messages, e.g. "quote inside an unquoted field".
std::string_view malformationText(Malformation m) noexcept;

}  // namespace kestrova::csv

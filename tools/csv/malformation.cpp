#include "csv/malformation.hpp"

namespace kestrova::csv {

std::string_view malformationText(Malformation m) noexcept {
    switch (m) {
        case Malformation::QuoteInUnquotedField: return "quote inside an unquoted field";
        case Malformation::TextAfterClosingQuote: return "text after a closing quote";
        case Malformation::UnterminatedQuote: return "quoted field not closed before the end of input";
    }
    return "malformed record";
}

}  // namespace kestrova::csv

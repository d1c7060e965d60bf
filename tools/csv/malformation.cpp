/*
 * Gives a malformed record's kind as a fixed phrase; the views are of string literals, so they
 * stay valid throughout the program.
 */
#include "csv/malformation.hpp"

namespace kestrova::csv {

std::string_view malformationText(Malformation m) noexcept {
    switch (m) {
        case Malformation::TextAfterClosingQuote: return "text after a closing quote";
        case Malformation::UnterminatedQuote: return "quoted field not closed before the end of input";
        case Malformation::TooLong: return "longer than 1 MiB";
    }
    return "malformed record";
}

}  // namespace kestrova::csv

/*
 * Gives each kind of malformation a fixed phrase, passed through i18n::marked.
 */
#include "lib/table/csv/malformation.hpp"

#include "i18n/translate.hpp"

namespace kestrova::csv {

std::string_view malformationText(Malformation m) noexcept {
    switch (m) {
        case Malformation::TextAfterClosingQuote: return i18n::marked("text after a closing quote");
        case Malformation::UnterminatedQuote: return i18n::marked("quoted field not closed before the end of input");
        // A static_assert in reader.cpp ties kMaxRecordBytes to this figure; change both together.
        case Malformation::TooLong: return i18n::marked("longer than 1 MiB");
    }
    // Only a value outside the enumerators gets here.
    return i18n::marked("malformed record");
}

}  // namespace kestrova::csv

// Whether the user reads Japanese: the text table's header and the refusal
// counts follow the language the messages are shown in.
#pragma once

#include <string_view>

#include "i18n/translate.hpp"

namespace kestrova::form {

// Asked of the catalogue itself, so that the header is Japanese exactly when
// the messages are: under a Japanese locale with the catalogue found.
inline bool japaneseLocale() noexcept {
    // TRANSLATORS: the code of the language the messages are translated to.
    return std::string_view(i18n::translate("en")) == "ja";
}

}  // namespace kestrova::form

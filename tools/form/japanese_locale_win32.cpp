/*
 * Follows the user's Windows display language, whatever its Japanese sublanguage.
 */
#include <windows.h>

#include "form/japanese_locale.hpp"

namespace kestrova::form {

bool japaneseLocale() noexcept {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE;
}

}  // namespace kestrova::form

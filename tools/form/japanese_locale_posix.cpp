/*
 * The first of the three variables that is set and not empty decides alone: LC_ALL=C gives false
 * even with LANG=ja_JP.UTF-8.
 */
#include <cstdlib>
#include <string_view>

#include "form/japanese_locale.hpp"

namespace kestrova::form {

bool japaneseLocale() noexcept {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        const std::string_view v(value);
        return v.starts_with("ja") && (v.size() == 2 || v[2] == '_' || v[2] == '.');
    }
    return false;
}

}  // namespace kestrova::form

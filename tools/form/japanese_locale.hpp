// Whether the user reads Japanese: the text table's header follows it.
#pragma once

namespace kestrova::form {

// LC_ALL, LC_MESSAGES or LANG, the first one set, naming ja (ja_JP.UTF-8)
// as gettext reads them; on Windows the user's UI language.
bool japaneseLocale() noexcept;

}  // namespace kestrova::form

// The one door to translated messages: every text a tool shows a person
// (--help, messages on standard error) goes through translate() or
// message(), and English stays the text when no catalogue has it.
//
// How a tool adopts it: link kestrova_i18n, write each message as one
// English string literal inside translate("...") or message("... {1} ...",
// {value}) (marked("...") for a literal kept in a table and translated
// where it is shown), give its options in its table of tools/lib/cli
// (whose command line translates CLI11's texts), report system errors with i18n::errorText
// (error_text.hpp), build the target kestrova-update-po, and translate the
// new entries of po/ja.po (a test fails while one is missing). The catalogue is found beside the program
// (../share/locale on Linux, locale\ beside the .exe on Windows), or in the
// directory KESTROVA_LOCALEDIR names, which the tests set to the build's.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kestrova::i18n {

// The message in the user's language: LC_ALL, LC_MESSAGES or LANG through
// gettext on Linux, the user's UI language on Windows. msgid itself when the
// catalogue lacks it.
const char* translate(const char* msgid) noexcept;

// translate(), then {1} ... {9} replaced by the values, so that a
// translation may put them in its own order.
std::string message(const char* msgid, std::initializer_list<std::string_view> values);

// Marks a literal for the catalogue where it is defined; translate it where
// it is shown.
constexpr const char* marked(const char* msgid) noexcept {
    return msgid;
}

// The placeholders of a translated text filled in; apart for its tests.
std::string fill(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace kestrova::i18n

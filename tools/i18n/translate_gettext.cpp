// translate() through the C library's gettext, in the locale the user's
// LC_ALL, LC_MESSAGES or LANG names.
#include <libintl.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdlib>

#include "i18n/catalogue_directory.hpp"
#include "i18n/translate.hpp"

namespace kestrova::i18n {
namespace {

// /usr/bin/kestrova-rate finds /usr/share/locale, wherever the package is
// installed.
std::string besideTheProgram() {
    std::array<char, 4096> path{};
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0) return {};
    std::string p(path.data(), static_cast<std::size_t>(n));
    const std::size_t slash = p.rfind('/');
    if (slash == std::string::npos) return {};
    return p.substr(0, slash) + "/../share/locale";
}

// Only the messages' category: numbers are read and written the same in
// every locale.
bool start() {
    std::setlocale(LC_MESSAGES, "");
    const std::string directory = catalogueDirectory();
    if (!directory.empty()) ::bindtextdomain(kDomain, directory.c_str());
    // Output is UTF-8 whatever the locale's character set, the C library's
    // own texts (strerror) too; LC_CTYPE stays "C", so they would turn to "?".
    ::bind_textdomain_codeset(kDomain, "UTF-8");
    ::bind_textdomain_codeset("libc", "UTF-8");
    return true;
}

}  // namespace

std::string catalogueDirectory() {
    const char* named = std::getenv(kDirectoryVariable);
    if (named && *named) return named;
    return besideTheProgram();
}

const char* translate(const char* msgid) noexcept {
    static const bool started = start();
    (void)started;
    return ::dgettext(kDomain, msgid);
}

}  // namespace kestrova::i18n

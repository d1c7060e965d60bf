// translate() on Windows, where there is no libintl: the compiled catalogue
// of the user's UI language is read by the program itself.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "i18n/catalogue_directory.hpp"
#include "i18n/mo_catalogue.hpp"
#include "i18n/translate.hpp"
#include "platform/utf16.hpp"

namespace kestrova::i18n {
namespace {

// 16 MiB, compared with the file's size before anything is loaded into memory.
constexpr std::uintmax_t kLargestCatalogue = 16u << 20;

std::wstring programDirectory() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        // A path that does not fit is cut off and n equals the buffer's size, so only a smaller n
        // proves the path whole; until then the buffer doubles, from 260 to 520 and on.
        const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    return std::filesystem::path(path).parent_path().wstring();
}

// ja-JP, then ja, as gettext looks for ja_JP, then ja.
std::vector<std::string> languageNames() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID lcid = MAKELCID(::GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (::LCIDToLocaleName(lcid, name, LOCALE_NAME_MAX_LENGTH, 0) == 0) return {};
    std::string full = platform::toUtf8(name);
    const std::size_t dash = full.find('-');
    if (dash == std::string::npos) return {full};
    std::string language = full.substr(0, dash);
    full[dash] = '_';
    return {full, language};
}

// Gives nothing for a file that is absent, too large, cannot be opened or is refused by
// MoCatalogue::read(), so start() can go on to the next language name.
std::optional<MoCatalogue> readCatalogue(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload reports a missing file without throwing. That matters because this
    // runs under translate(), which is noexcept: an exception escaping it would end the program.
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kLargestCatalogue) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A failed open sets failbit without eofbit and is caught here.
    if (!in.good() && !in.eof()) return std::nullopt;
    return MoCatalogue::read(std::move(bytes));
}

std::optional<MoCatalogue> start() {
    const std::string directory = catalogueDirectory();
    if (directory.empty()) return std::nullopt;
    const std::filesystem::path root(platform::toUtf16(directory));
    // The first catalogue that reads wins, so a damaged ja_JP file still leaves ja to be tried.
    for (const std::string& language : languageNames()) {
        const auto path = root / platform::toUtf16(language) / L"LC_MESSAGES" / (platform::toUtf16(kDomain) + L".mo");
        if (auto c = readCatalogue(path)) return c;
    }
    return std::nullopt;
}

}  // namespace

std::string catalogueDirectory() {
    // Read as UTF-16, so that a directory name outside the ANSI code page survives; a variable set
    // to nothing counts as unset.
    const wchar_t* named = ::_wgetenv(platform::toUtf16(kDirectoryVariable).c_str());
    if (named && *named) return platform::toUtf8(named);
    const std::wstring beside = programDirectory();
    return beside.empty() ? std::string() : platform::toUtf8(beside + L"\\locale");
}

const char* translate(const char* msgid) noexcept {
    // Loaded once, on the first call, even when several threads make it together; a later change
    // of language or directory has no effect. Being static, it also keeps the bytes alive that the
    // returned pointers point into.
    static const std::optional<MoCatalogue> catalogue = start();
    if (!catalogue) return msgid;
    const auto found = catalogue->find(msgid);
    // Every catalogue entry ends in a NUL, so its view is a C string.
    return found ? found->data() : msgid;
}

}  // namespace kestrova::i18n

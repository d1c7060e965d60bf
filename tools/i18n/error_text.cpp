/*
 * Looks an errno value up in a small table of English reasons and translates the match, falling
 * back to strerror for a value the table lacks.
 */
#include "i18n/error_text.hpp"

#include <cerrno>
#include <cstring>

#include "i18n/translate.hpp"

namespace kestrova::i18n {
namespace {

struct Reason {
    int error;
    const char* text;  // as the GNU C library says it in English
};

// marked() returns its literal unchanged, so the table can be constexpr and translation waits
// until errorText() runs.
constexpr Reason kReasons[] = {
    {ENOENT, marked("No such file or directory")},
    {EACCES, marked("Permission denied")},
    {EISDIR, marked("Is a directory")},
    {ENOTDIR, marked("Not a directory")},
    {ENOSPC, marked("No space left on device")},
    {EIO, marked("Input/output error")},
    {EPIPE, marked("Broken pipe")},
    {EROFS, marked("Read-only file system")},
    {ENAMETOOLONG, marked("File name too long")},
    {EFBIG, marked("File too large")},
    {EMFILE, marked("Too many open files")},
    {EBADF, marked("Bad file descriptor")},
    {EINVAL, marked("Invalid argument")},
};

}  // namespace

std::string errorText(int error) {
    for (const Reason& r : kReasons) {
        if (r.error == error) return translate(r.text);
    }
    return std::strerror(error);
}

std::string errorText(const std::error_code& code) {
    // Values of other categories need not be errno numbers: on Windows the system category holds
    // Win32 codes, where 5 is access denied while EIO is also 5.
    if (code.category() == std::generic_category()) return errorText(code.value());
    return code.message();
}

}  // namespace kestrova::i18n

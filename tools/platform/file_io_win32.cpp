#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>

#include "platform/file_io.hpp"
#include "platform/utf16.hpp"

namespace kestrova::platform {
namespace {

// The C runtime counts in int.
constexpr std::size_t kMostAtOnce = INT_MAX;

bool isDirectory(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The C runtime calls a pipe whose reader has gone "Invalid argument".
int writeError() {
    const int error = errno;
    const DWORD reason = ::GetLastError();
    return reason == ERROR_NO_DATA || reason == ERROR_BROKEN_PIPE ? EPIPE : error;
}

}  // namespace

// Windows refuses to open a directory with "Permission denied"; the true
// reason is the one a user can act on.
int openForReading(const std::string& utf8Path) {
    const std::wstring path = toUtf16(utf8Path);
    const int fd = ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd >= 0) return fd;
    const int error = errno;
    throw std::system_error(isDirectory(path) ? EISDIR : error, std::generic_category());
}

int openForWriting(const std::string& utf8Path) {
    const std::wstring path = toUtf16(utf8Path);
    const int fd =
        ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (fd >= 0) return fd;
    const int error = errno;
    throw std::system_error(isDirectory(path) ? EISDIR : error, std::generic_category());
}

void closeFile(int fd) noexcept {
    ::_close(fd);
}

namespace {

// The volume and the file's index on it, which name one file however it is
// reached; false when the file cannot be opened to ask.
bool fileIdentity(const std::string& utf8Path, BY_HANDLE_FILE_INFORMATION& info) noexcept {
    std::wstring path;
    try {
        path = toUtf16(utf8Path);
    } catch (...) {
        return false;
    }
    const HANDLE file = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool known = ::GetFileInformationByHandle(file, &info) != 0;
    ::CloseHandle(file);
    return known;
}

}  // namespace

bool sameFile(const std::string& utf8PathA, const std::string& utf8PathB) noexcept {
    BY_HANDLE_FILE_INFORMATION a{};
    BY_HANDLE_FILE_INFORMATION b{};
    return fileIdentity(utf8PathA, a) && fileIdentity(utf8PathB, b) &&
           a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow;
}

std::size_t readSome(int fd, std::span<char> out) {
    const auto want = static_cast<unsigned>(std::min(out.size(), kMostAtOnce));
    const int n = ::_read(fd, out.data(), want);
    if (n < 0) throw std::system_error(errno, std::generic_category());
    return static_cast<std::size_t>(n);
}

// A pipe or the console may answer a seek without being able to go back, so
// only a file on disk counts.
bool canSeek(int fd) {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE) throw std::system_error(EBADF, std::generic_category());
    return ::GetFileType(handle) == FILE_TYPE_DISK;
}

void seekToStart(int fd) {
    if (::_lseeki64(fd, 0, SEEK_SET) != 0) throw std::system_error(errno, std::generic_category());
}

// In the user's temporary folder: the C runtime's tmpfile() writes to the
// root of the drive, where a user without administrator rights may not.
int openScratchFile() {
    wchar_t folder[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH || ::GetTempFileNameW(folder, L"kst", 0, name) == 0)
        throw std::system_error(EACCES, std::generic_category());
    const int fd = ::_wopen(name, _O_RDWR | _O_BINARY | _O_TEMPORARY | _O_NOINHERIT);
    if (fd < 0) throw std::system_error(errno, std::generic_category());
    return fd;
}

// The NUL device is a character device too, so ask for a console.
bool isTerminal(int fd) noexcept {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) != 0;
}

int writeAll(int fd, std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        const auto piece = static_cast<unsigned>(std::min(bytes.size(), kMostAtOnce));
        const int n = ::_write(fd, bytes.data(), piece);
        if (n < 0) return writeError();
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

}  // namespace kestrova::platform

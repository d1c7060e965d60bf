/*
 * Implements the file layer directly on POSIX descriptors. Failures are thrown with the errno
 * value, except in writeAll(), which returns it, and in the two yes-or-no queries that are
 * noexcept. Reads and writes interrupted by a signal are tried again.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/file_io.hpp"

namespace kestrova::platform {

int openForReading(const std::string& utf8Path) {
    const int fd = ::open(utf8Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::system_error(errno, std::generic_category());
    return fd;
}

int openForWriting(const std::string& utf8Path) {
    // An existing file is emptied by the open itself, so sameFile() has to be asked before this
    // call. The process's umask narrows the 0666.
    const int fd = ::open(utf8Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) throw std::system_error(errno, std::generic_category());
    return fd;
}

void closeFile(int fd) noexcept {
    ::close(fd);
}

bool sameFile(const std::string& utf8PathA, const std::string& utf8PathB) noexcept {
    struct stat a {};
    struct stat b {};
    // stat() follows links, and device and inode together identify a file. If either name cannot
    // be looked up, the answer is false.
    return ::stat(utf8PathA.c_str(), &a) == 0 && ::stat(utf8PathB.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

std::size_t readSome(int fd, std::span<char> out) {
    for (;;) {
        const ssize_t n = ::read(fd, out.data(), out.size());
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) throw std::system_error(errno, std::generic_category());
    }
}

bool canSeek(int fd) {
    // Moving by 0 from the current position tests for seeking without losing the place.
    if (::lseek(fd, 0, SEEK_CUR) >= 0) return true;
    if (errno == ESPIPE) return false;
    throw std::system_error(errno, std::generic_category());
}

void seekToStart(int fd) {
    if (::lseek(fd, 0, SEEK_SET) != 0) throw std::system_error(errno, std::generic_category());
}

int openScratchFile() {
    std::FILE* scratch = std::tmpfile();
    if (scratch == nullptr) throw std::system_error(errno, std::generic_category());
    // The file lives on through the copy of its descriptor.
    const int copy = ::dup(::fileno(scratch));
    // Saved at once, because fclose() may change errno before a failed dup() is reported.
    const int error = errno;
    std::fclose(scratch);
    if (copy < 0) throw std::system_error(error, std::generic_category());
    return copy;
}

bool isTerminal(int fd) noexcept {
    return ::isatty(fd) == 1;
}

int writeAll(int fd, std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        // write() may take only part of the bytes: if it takes 4 of 10, the next round offers the
        // remaining 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

}  // namespace kestrova::platform

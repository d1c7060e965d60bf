/*
 * Reads a file, or standard input for the path "-", through a plain descriptor, and throws
 * std::system_error on failure. Input that cannot seek is copied to a temporary file by
 * makeRewindable, which must come before the first read: only bytes still unread are copied.
 */
#include "rate/file_source.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

namespace kestrova::rate {
namespace {

// Takes errno as it stands, so call it before anything else can change it.
[[noreturn]] void fail() {
    throw std::system_error(errno, std::generic_category());
}

}  // namespace

FileSource::FileSource(const std::string& path) : fd_(STDIN_FILENO), owned_(path != "-") {
    if (!owned_) return;
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) fail();
}

FileSource::~FileSource() {
    if (owned_) ::close(fd_);
}

std::size_t FileSource::read(std::span<char> out) {
    for (;;) {
        const ssize_t n = ::read(fd_, out.data(), out.size());
        // May be less than asked for; zero means the end of the input.
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) fail();
    }
}

void FileSource::rewind() {
    if (::lseek(fd_, 0, SEEK_SET) != 0) fail();
}

void FileSource::makeRewindable() {
    if (::lseek(fd_, 0, SEEK_CUR) >= 0) return;
    // ESPIPE marks a pipe or the like, which needs the copy; other errors are real failures.
    if (errno != ESPIPE) fail();
    std::FILE* spool = std::tmpfile();
    if (spool == nullptr) fail();
    const int copy = ::dup(::fileno(spool));
    std::fclose(spool);  // the file lives on through the copy of its descriptor
    if (copy < 0) fail();
    const int from = fd_;
    const bool ownedFrom = owned_;
    fd_ = copy;
    owned_ = true;
    std::vector<char> buffer(std::size_t{1} << 16);
    for (;;) {
        const ssize_t n = ::read(from, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail();
        if (n == 0) break;
        for (ssize_t done = 0; done < n;) {
            // A write may take only part of the bytes, so the loop carries on from where it
            // stopped.
            const ssize_t w = ::write(fd_, buffer.data() + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) fail();
            done += w;
        }
    }
    if (ownedFrom) ::close(from);
    // Writing left the position at the end of the copy.
    rewind();
}

bool isTerminal(int fd) noexcept {
    return ::isatty(fd) == 1;
}

}  // namespace kestrova::rate

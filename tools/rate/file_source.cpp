#include "rate/file_source.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace kestrova::rate {

FileSource::FileSource(const std::string& path) : fd_(STDIN_FILENO), owned_(path != "-") {
    if (!owned_) return;
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw std::system_error(errno, std::generic_category());
}

FileSource::~FileSource() {
    if (owned_) ::close(fd_);
}

std::size_t FileSource::read(std::span<char> out) {
    for (;;) {
        const ssize_t n = ::read(fd_, out.data(), out.size());
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) throw std::system_error(errno, std::generic_category());
    }
}

}  // namespace kestrova::rate

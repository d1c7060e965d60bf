/*
 * Reads bytes through one descriptor, from a named file or, for the path "-", standard input;
 * makeRewindable() belongs before the first read, as its copy holds only what is still unread.
 */
#include "lib/table/file_source.hpp"

#include <system_error>
#include <vector>

#include "platform/file_io.hpp"

namespace kestrova::table {

FileSource::FileSource(const std::string& path) : fd_(platform::kStandardInput), owned_(path != "-") {
    if (owned_) fd_ = platform::openForReading(path);
}

FileSource::~FileSource() {
    if (owned_) platform::closeFile(fd_);
}

std::size_t FileSource::read(std::span<char> out) {
    return platform::readSome(fd_, out);
}

void FileSource::rewind() {
    platform::seekToStart(fd_);
}

void FileSource::makeRewindable() {
    if (platform::canSeek(fd_)) return;
    const int from = fd_;
    // Kept before owned_ turns true for the scratch file, so that standard input stays open below.
    const bool ownedFrom = owned_;
    fd_ = platform::openScratchFile();
    owned_ = true;
    std::vector<char> buffer(std::size_t{1} << 16);
    for (std::size_t n; (n = platform::readSome(from, buffer)) != 0;) {
        if (const int error = platform::writeAll(fd_, {buffer.data(), n}); error != 0)
            throw std::system_error(error, std::generic_category());
    }
    if (ownedFrom) platform::closeFile(from);
    // Writing left the position at the end of the copy.
    rewind();
}

}  // namespace kestrova::table

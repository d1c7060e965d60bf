#include "rate/file_source.hpp"

#include "platform/file_io.hpp"

namespace kestrova::rate {

FileSource::FileSource(const std::string& path) : fd_(platform::kStandardInput), owned_(path != "-") {
    if (owned_) fd_ = platform::openForReading(path);
}

FileSource::~FileSource() {
    if (owned_) platform::closeFile(fd_);
}

std::size_t FileSource::read(std::span<char> out) {
    return platform::readSome(fd_, out);
}

}  // namespace kestrova::rate

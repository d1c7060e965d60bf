// The tools' file layer in the page: named files are the page's buffers,
// standard output is a buffer the page reads after the run, and there is no
// terminal and no standard input.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/file_io.hpp"
#include "platform/memory_files.hpp"

namespace kestrova::web {
namespace {

struct OpenFile {
    const std::string* bytes;
    std::string* writable;  // a scratch file's or one the run makes; an input is never written
    std::size_t at = 0;
};

std::map<std::string, std::string, std::less<>> files;
// Files the run may make, named by the page before it, which takes them after:
// any other file the run would write is refused as on a read-only disk, so
// that nothing written is lost unseen.
std::map<std::string, std::string, std::less<>> made;
std::string output;
// Descriptors from 3 on; a closed one is null and is not given out again in the run.
std::vector<std::unique_ptr<OpenFile>> open;
std::vector<std::unique_ptr<std::string>> scratch;

OpenFile& fileOf(int fd) {
    const auto i = static_cast<std::size_t>(fd - 3);
    if (fd < 3 || i >= open.size() || !open[i]) throw std::system_error(EBADF, std::generic_category());
    return *open[i];
}

int openOver(const std::string* bytes, std::string* writable = nullptr) {
    open.push_back(std::make_unique<OpenFile>(OpenFile{bytes, writable}));
    return static_cast<int>(open.size()) + 2;
}

}  // namespace

char* addFile(std::string_view name, std::size_t bytes) {
    std::string& file = files[std::string(name)];
    file.resize(bytes);
    return file.data();
}

std::string_view fileBytes(std::string_view name) {
    const auto f = files.find(name);
    return f == files.end() ? std::string_view{} : std::string_view(f->second);
}

void clearFiles() {
    files.clear();
    open.clear();
    scratch.clear();
}

std::string& standardOutput() {
    return output;
}

void expectFile(std::string_view name) {
    made.try_emplace(std::string(name));
}

std::string_view madeFile(std::string_view name) {
    const auto f = made.find(name);
    return f == made.end() ? std::string_view{} : std::string_view(f->second);
}

void clearMadeFiles() {
    made.clear();
}

}  // namespace kestrova::web

namespace kestrova::platform {

using web::fileOf;

int openForReading(const std::string& utf8Path) {
    const auto f = web::files.find(utf8Path);
    if (f == web::files.end()) throw std::system_error(ENOENT, std::generic_category());
    return web::openOver(&f->second);
}

// Only a file the page will take; any other has nowhere to go.
int openForWriting(const std::string& utf8Path) {
    const auto f = web::made.find(utf8Path);
    if (f == web::made.end()) throw std::system_error(EROFS, std::generic_category());
    f->second.clear();
    return web::openOver(&f->second, &f->second);
}

bool sameFile(const std::string& utf8PathA, const std::string& utf8PathB) noexcept {
    return utf8PathA == utf8PathB && web::files.contains(utf8PathA);
}

void closeFile(int fd) noexcept {
    const auto i = static_cast<std::size_t>(fd - 3);
    if (fd >= 3 && i < web::open.size()) web::open[i].reset();
}

std::size_t readSome(int fd, std::span<char> out) {
    if (fd == kStandardInput) return 0;
    web::OpenFile& f = fileOf(fd);
    const std::size_t n = std::min(out.size(), f.bytes->size() - f.at);
    std::memcpy(out.data(), f.bytes->data() + f.at, n);
    f.at += n;
    return n;
}

int writeAll(int fd, std::string_view bytes) noexcept {
    if (fd == kStandardOutput) {
        web::output.append(bytes);
        return 0;
    }
    const auto i = static_cast<std::size_t>(fd - 3);
    if (fd < 3 || i >= web::open.size() || !web::open[i] || !web::open[i]->writable) return EBADF;
    web::open[i]->writable->append(bytes);  // written only at their ends
    return 0;
}

bool canSeek(int fd) {
    return fd != kStandardInput;
}

void seekToStart(int fd) {
    fileOf(fd).at = 0;
}

int openScratchFile() {
    web::scratch.push_back(std::make_unique<std::string>());
    return web::openOver(web::scratch.back().get(), web::scratch.back().get());
}

bool isTerminal(int) noexcept {
    return false;
}

}  // namespace kestrova::platform

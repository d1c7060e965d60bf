// Reading and writing the bytes of files and the standard streams, the same
// on every system: binary, with no line-end translation, file names in UTF-8.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace kestrova::platform {

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;

// Opens a file for reading. Throws std::system_error with the system's reason
// (a directory is reported as such on every system).
int openForReading(const std::string& utf8Path);

// Opens a file for writing, made empty, or made where there is none. Throws
// std::system_error with the system's reason.
int openForWriting(const std::string& utf8Path);

void closeFile(int fd) noexcept;

// Whether both names are one existing file, however written (a link, another
// path to it): a file about to be written must not be one being read.
bool sameFile(const std::string& utf8PathA, const std::string& utf8PathB) noexcept;

// Reads what is there, at most out.size() bytes; 0 only at the end. Throws
// std::system_error.
std::size_t readSome(int fd, std::span<char> out);

// Writes all of bytes; returns 0, or the errno value of the failure.
int writeAll(int fd, std::string_view bytes) noexcept;

// Whether the file can be read again from its start: false for a pipe or a
// terminal. Throws std::system_error on any other failure.
bool canSeek(int fd);

// Starts the file over. Throws std::system_error.
void seekToStart(int fd);

// A new empty file, open for reading and writing, that goes away when it is
// closed. Throws std::system_error.
int openScratchFile();

// Whether the descriptor is a terminal (a console on Windows), where output
// should show as soon as it is made.
bool isTerminal(int fd) noexcept;

}  // namespace kestrova::platform

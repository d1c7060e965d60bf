// The files a tool run in the page reads and the standard output it writes:
// bytes the page hands over, kept in memory, since a page has no file system.
#pragma once

#include <string>
#include <string_view>

namespace kestrova::web {

// Room for a file of this name and size, which the caller fills; it may be
// opened by name until clearFiles().
char* addFile(std::string_view name, std::size_t bytes);

// The bytes of a file added under that name; empty for any other name.
std::string_view fileBytes(std::string_view name);

void clearFiles();

// What the run wrote to standard output so far.
std::string& standardOutput();

// A file the run may write under that name (openForWriting), which the
// page takes after it; any other is refused. Its bytes, empty for any other
// name; kept through clearFiles(), until clearMadeFiles().
void expectFile(std::string_view name);
std::string_view madeFile(std::string_view name);
void clearMadeFiles();

}  // namespace kestrova::web

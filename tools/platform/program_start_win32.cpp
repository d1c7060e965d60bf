#include <fcntl.h>
#include <io.h>
// <shellapi.h> builds on <windows.h>.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <cstdio>

#include "platform/program_start.hpp"
#include "platform/utf16.hpp"

namespace kestrova::platform {
namespace {

std::vector<std::string> wideArguments() {
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (words == nullptr) return arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(toUtf8(words[i]));
    ::LocalFree(words);
    return arguments;
}

}  // namespace

ProgramStart::ProgramStart(int& argc, char**& argv) : arguments_(wideArguments()) {
    if (!arguments_.empty()) {
        for (std::string& a : arguments_) pointers_.push_back(a.data());
        pointers_.push_back(nullptr);
        argc = static_cast<int>(arguments_.size());
        argv = pointers_.data();
    }
    // Typed input keeps text mode, where Ctrl+Z then Enter ends it as a
    // console user expects; files and pipes are read byte for byte.
    DWORD consoleMode = 0;
    if (!::GetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), &consoleMode)) ::_setmode(::_fileno(stdin), _O_BINARY);
    for (std::FILE* stream : {stdout, stderr}) ::_setmode(::_fileno(stream), _O_BINARY);
    // Without a console (output to a file or a pipe) this changes nothing.
    const UINT own = ::GetConsoleOutputCP();
    if (own != 0 && own != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8)) consoleCodePage_ = own;
}

ProgramStart::~ProgramStart() {
    if (consoleCodePage_ != 0) ::SetConsoleOutputCP(consoleCodePage_);
}

}  // namespace kestrova::platform

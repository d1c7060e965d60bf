// runProgram on Windows: CreateProcessW with the standard handles redirected.
#include <windows.h>

#include <stdexcept>
#include <string>

#include "platform/utf16.hpp"
#include "run_program.hpp"

namespace kestrova::test {
namespace {

using platform::toUtf16;

// The header's defaults name the POSIX devices: the null device is NUL, and
// for the full one, which Windows lacks, a pipe nobody reads fails the same
// way: the write is refused.
constexpr std::string_view kNullDevice = "/dev/null";
constexpr std::string_view kFullDevice = "/dev/full";

// Owns one handle. It cannot be copied, so no handle is closed twice.
class Handle {
public:
    explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
    ~Handle() { reset(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return h_; }
    void reset() {
        // CreateFileW reports failure with INVALID_HANDLE_VALUE, other calls with null, so neither
        // is closed.
        if (h_ != INVALID_HANDLE_VALUE && h_ != nullptr) ::CloseHandle(h_);
        h_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE h_;
};

std::string temporaryFile() {
    wchar_t dir[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    // With 0 as its number, GetTempFileNameW picks a free name and creates the file.
    if (::GetTempPathW(MAX_PATH + 1, dir) == 0 || ::GetTempFileNameW(dir, L"kst", 0, name) == 0)
        throw std::runtime_error("no temporary file");
    return platform::toUtf8(name);
}

HANDLE inheritable(const std::string& path, DWORD access, DWORD disposition) {
    // TRUE makes the handle inheritable; otherwise the program could not use it.
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    const std::wstring wide = toUtf16(path == kNullDevice ? "NUL" : path);
    const HANDLE h = ::CreateFileW(wide.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &sa,
                                   disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path);
    return h;
}

// The writing end of a pipe whose reading end is already closed.
HANDLE brokenPipe() {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    // Both ends are inheritable, so the reader has to be closed before the program starts: an
    // inherited copy would keep the pipe whole, and writes would succeed.
    if (!::CreatePipe(&reader, &writer, &sa, 0)) throw std::runtime_error("CreatePipe failed");
    ::CloseHandle(reader);
    return writer;
}

// The quoting the C runtime's argument parser undoes.
void appendQuoted(std::wstring& line, const std::wstring& arg) {
    line += L'"';
    std::size_t slashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++slashes;
            continue;
        }
        // Backslashes are special only before a quote. One backslash and a quote become three
        // backslashes and a quote; a backslash before a letter stays single.
        line.append(c == L'"' ? slashes * 2 + 1 : slashes, L'\\');
        slashes = 0;
        line += c;
    }
    line.append(slashes * 2, L'\\');
    line += L'"';
}

}  // namespace

ProgramRun runProgram(const ProgramCall& call) {
    const std::string out = call.stdoutPath.empty() ? temporaryFile() : call.stdoutPath;
    const std::string err = temporaryFile();
    std::wstring line;
    appendQuoted(line, toUtf16(call.program));
    for (const std::string& a : call.args) {
        line += L' ';
        appendQuoted(line, toUtf16(a));
    }

    ProgramRun run;
    {
        Handle in(inheritable(call.stdinPath, GENERIC_READ, OPEN_EXISTING));
        Handle o(out == kFullDevice ? brokenPipe() : inheritable(out, GENERIC_WRITE, CREATE_ALWAYS));
        Handle e(inheritable(err, GENERIC_WRITE, CREATE_ALWAYS));
        STARTUPINFOW si{};
        si.cb = sizeof si;
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdInput = in.get();
        si.hStdOutput = o.get();
        si.hStdError = e.get();
        PROCESS_INFORMATION pi{};
        const std::wstring directory = toUtf16(call.directory);
        // Wine now and then refuses to start a process while the machine is loaded
        // (seen a few times in a thousand starts beside parallel builds); a program
        // that really cannot start fails every try.
        constexpr int kTries = 5;
        for (int attempt = 1;; ++attempt) {
            if (::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, directory.c_str(), &si, &pi))
                break;
            if (attempt == kTries)
                throw std::runtime_error("cannot start " + call.program + " (error " +
                                         std::to_string(::GetLastError()) + ")");
            ::Sleep(static_cast<DWORD>(100 * attempt));
        }
        Handle process(pi.hProcess);
        Handle thread(pi.hThread);
        ::WaitForSingleObject(pi.hProcess, INFINITE);
        DWORD code = 0;
        if (::GetExitCodeProcess(pi.hProcess, &code)) run.status = static_cast<int>(code);
    }
    if (call.stdoutPath.empty()) {
        run.out = readFile(out);
        ::DeleteFileW(toUtf16(out).c_str());
    }
    run.err = readFile(err);
    ::DeleteFileW(toUtf16(err).c_str());
    return run;
}

}  // namespace kestrova::test

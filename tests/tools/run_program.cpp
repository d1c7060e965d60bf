/*
 * Starts a program in a child process with its standard streams on files, waits for it and returns
 * its status and what it wrote. Because the output goes to files, the parent need not read while
 * the program runs, and neither can block the other. For piped input the child forks once more,
 * and that process feeds the pipe. File names and argument words are built before the fork, as
 * allocating after it is not allowed.
 */
#include "run_program.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace kestrova::test {
namespace {

// mkstemp creates the file and writes its name over the X's in path.
std::string temporaryFile() {
    const char* dir = std::getenv("TMPDIR");
    std::string path = std::string(dir ? dir : "/tmp") + "/kestrova-rate-test-XXXXXX";
    const int fd = ::mkstemp(path.data());
    if (fd < 0) throw std::runtime_error("mkstemp failed");
    ::close(fd);
    return path;
}

// In a child of the child: copies the file into the pipe and ends.
[[noreturn]] void feed(int from, int to) {
    char buffer[4096];
    for (ssize_t n; (n = ::read(from, buffer, sizeof buffer)) > 0;) {
        // A write may take fewer bytes than asked, so the rest is sent again.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(to, buffer + done, static_cast<std::size_t>(n - done));
            if (w < 0) ::_exit(1);
            done += w;
        }
    }
    ::_exit(0);
}

// A pipe fed with the file's bytes, or -1.
int pipeFrom(int file) {
    int ends[2];
    if (::pipe(ends) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        ::close(ends[0]);
        feed(file, ends[1]);
    }
    ::close(ends[1]);
    ::close(file);
    // The writing end is closed here by now; left open, it would keep the program from seeing the
    // end of its input.
    return ends[0];
}

// In the child: only async-signal-safe calls until exec.
[[noreturn]] void execute(const ProgramCall& call, const std::string& out, const std::string& err, char* const* argv) {
    int in = ::open(call.stdinPath.c_str(), O_RDONLY);
    if (call.stdinPiped && in >= 0) in = pipeFrom(in);
    // Without O_CREAT a named output file has to exist already.
    const int o = ::open(out.c_str(), O_WRONLY | O_TRUNC);
    const int e = ::open(err.c_str(), O_WRONLY | O_TRUNC);
    if (in < 0 || o < 0 || e < 0 || ::chdir(call.directory.c_str()) != 0) ::_exit(127);
    ::dup2(in, 0);
    ::dup2(o, 1);
    ::dup2(e, 2);
    ::execv(call.program.c_str(), argv);
    ::_exit(127);
}

}  // namespace

ProgramRun runProgram(const ProgramCall& call) {
    const std::string out = call.stdoutPath.empty() ? temporaryFile() : call.stdoutPath;
    const std::string err = temporaryFile();
    std::vector<std::string> words{call.program};
    words.insert(words.end(), call.args.begin(), call.args.end());
    std::vector<char*> argv;
    // Points into words, which must not change until the child has started.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) execute(call, out, err, argv.data());
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);

    ProgramRun run;
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    if (call.stdoutPath.empty()) {
        run.out = readFile(out);
        ::unlink(out.c_str());
    }
    run.err = readFile(err);
    ::unlink(err.c_str());
    return run;
}

}  // namespace kestrova::test

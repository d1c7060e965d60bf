// Runs a program the way a shell would, and keeps what it wrote.
#pragma once

#include <string>
#include <vector>

namespace kestrova::test {

struct ProgramRun {
    std::string out;
    std::string err;
    int status = -1;  // the exit status, or -1 when it did not exit normally
};

struct ProgramCall {
    std::string program;
    std::vector<std::string> args;
    std::string directory;  // run from here
    std::string stdinPath = "/dev/null";
    std::string stdoutPath;   // empty: a temporary file, read back into out
    bool stdinPiped = false;  // stdinPath through a pipe, which cannot seek, rather than the file itself
};

ProgramRun runProgram(const ProgramCall& call);

std::string readFile(const std::string& path);

}  // namespace kestrova::test

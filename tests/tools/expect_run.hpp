// The check every fixture-driven program test makes: the whole of standard
// output, standard error and the exit status, each against what the case says.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "run_program.hpp"

namespace kestrova::test {

// A call of program from the fixture directory, so the cases name files as a user would.
inline ProgramCall callIn(std::string directory, std::string program, std::vector<std::string> args) {
    ProgramCall call;
    call.program = std::move(program);
    call.args = std::move(args);
    call.directory = std::move(directory);
    return call;
}

// expectedFile is read from the call's directory; an empty name means no output at all.
inline void expectRun(const ProgramCall& call, const std::string& expectedFile, const std::string& expectedErr,
                      int status) {
    const ProgramRun run = runProgram(call);
    EXPECT_EQ(run.out, expectedFile.empty() ? "" : readFile(call.directory + "/" + expectedFile));
    EXPECT_EQ(run.err, expectedErr);
    EXPECT_EQ(run.status, status);
}

}  // namespace kestrova::test

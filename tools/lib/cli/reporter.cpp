/*
 * Builds each message whole and writes it to standard error, after a program name held for the
 * whole process.
 */
#include "lib/cli/reporter.hpp"

#include <cstdio>
#include <string>

#include "i18n/translate.hpp"

namespace kestrova::cli {
namespace {

// Stands in messages until setProgramName is called.
std::string_view programName = "kestrova";

void writeLine(std::string line) {
    line.push_back('\n');
    // Text and newline go out in one call, keeping the line together.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void setProgramName(std::string_view name) noexcept {
    programName = name;
}

void report(std::string_view where, std::string_view what) {
    std::string line(programName);
    line.append(": ");
    if (!where.empty()) line.append(where).append(": ");
    writeLine(line.append(what));
}

void reportUsage(std::string_view what) {
    // The empty place drops the WHERE part.
    report({}, what);
    writeLine(i18n::message("Run with {1} for more information.", {"--help"}));
}

}  // namespace kestrova::cli

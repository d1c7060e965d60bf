// CLI11's own texts in the user's language: the labels of --help, its help
// and version lines, and the messages of a command line it cannot parse.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>

namespace kestrova::cli {

// Call right after making the app, before adding options: the option group
// is named as each option is added.
void translateCli(CLI::App& app);

// The description of --version.
const char* versionHelp() noexcept;

// A message of CLI11 in the user's language: it is matched against the
// templates CLI11 builds its messages from; one it does not make from a
// known template stays as it is.
std::string translateCliMessage(std::string_view text);

}  // namespace kestrova::cli

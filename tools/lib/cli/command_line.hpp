// A program's command line read by its option table: CLI11 set up from the
// table, the table's own checks made, and every usage error reported one way.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "lib/cli/option_table.hpp"

namespace kestrova::cli {

// The values given, option by option in the table's order.
class OptionValues {
public:
    explicit OptionValues(const ProgramTable& program);

    // Given at least once; for a flag, given and not =false.
    template <class Id>
    bool given(Id id) const noexcept {
        return slot(id).given;
    }
    // The value given last, or the option's default.
    template <class Id>
    const std::string& text(Id id) const noexcept {
        return slot(id).texts.empty() ? slot(id).defaultValue : slot(id).texts.back();
    }
    // Every value given, in order.
    template <class Id>
    const std::vector<std::string>& texts(Id id) const noexcept {
        return slot(id).texts;
    }
    template <class Id>
    long long whole(Id id) const noexcept {
        return slot(id).whole;
    }
    template <class Id>
    double number(Id id) const noexcept {
        return slot(id).number;
    }

private:
    friend class CommandLineParser;
    struct Slot {
        bool given = false;
        std::vector<std::string> texts;
        std::string defaultValue;
        long long whole = 0;
        double number = 0;
    };
    template <class Id>
    const Slot& slot(Id id) const noexcept {
        return slots_[static_cast<std::size_t>(id)];
    }

    std::vector<Slot> slots_;
};

struct ProgramHelp {
    std::string description;  // above the options in --help
    std::string footer;       // below them
    std::string version;      // what --version writes
};

// Parses the command line by the table and runs the program with the values.
// --help and --version write their text and give 0; a command line that
// breaks the table, or a UsageError that run throws, is reported on standard
// error and gives 64. The program's name starts every message of report().
int runCommandLine(const ProgramTable& program, const ProgramHelp& help, int argc, const char* const* argv,
                   const std::function<int(const OptionValues&)>& run);

}  // namespace kestrova::cli

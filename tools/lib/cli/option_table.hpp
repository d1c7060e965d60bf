// A program's options as data: one definition per option, from which the
// command line is parsed, --help lists them, the manual pages are checked
// and the page turns its fields into arguments.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace kestrova::cli {

enum class Takes {
    Nothing,       // a flag
    Text,          // one value; given again, the last counts
    Texts,         // one value each time it is given
    CommaTexts,    // values each time, commas parting them
    Whole,         // a whole number, in [least, most]
    Number,        // any number
    File,          // the name of a file the program reads
    RepeatedFile,  // the same, once each time it is given
    Files,         // the positional arguments
};

struct Option {
    std::string_view name;  // "--encoding"; for the positionals their name in the usage line
    Takes takes;
    std::string_view valueName = {};  // NAME, FILE, N in --help; empty: CLI11's own
    const char* help;                 // a marked message, translated where it is shown
    // The value when the option is not given (a Whole option's as digits);
    // --help shows it and the manual pages must give it.
    std::string_view defaultValue = {};
    // The values taken, in any ASCII case; empty: any. A value outside them
    // is refused with refusal, {1} the value given. With accepts, the values
    // help and manual pages name, of the more that accepts takes.
    std::span<const std::string_view> allowed = {};
    const char* refusal = nullptr;
    bool (*accepts)(std::string_view) = nullptr;  // in place of allowed
    long long least = 0, most = 0;                // for Whole; most fills {1} of the help
    std::span<const std::string_view> needs = {};
    std::span<const std::string_view> excludes = {};
};

struct ProgramTable {
    std::string_view name;  // "kestrova-rate"
    std::span<const Option> options;
};

// Whether the option takes text as its value: any text, one of the allowed
// values in any ASCII case, or what accepts takes.
bool acceptsValue(const Option& option, std::string_view text) noexcept;

// An encoding's name as the tools take it (utf-8, cp932 and their aliases).
bool isEncodingName(std::string_view text) noexcept;

}  // namespace kestrova::cli

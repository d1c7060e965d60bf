#include "lib/cli/cli_text.hpp"

#include <array>
#include <optional>
#include <vector>

#include "i18n/translate.hpp"

namespace kestrova::cli {

using i18n::fill;
using i18n::marked;
using i18n::translate;

namespace {

// CLI11's messages as it builds them, each a msgid of the catalogue, so that
// English output is CLI11's own word for word.
constexpr std::array kCliMessages{
    marked("The following argument was not expected: {1}"),
    marked("The following arguments were not expected: {1}"),
    marked("{1}: {2} required {3} missing"),
    marked("{1}: At least {2} required but received {3}"),
    marked("{1}: At Most {2} required but received {3}"),
    marked("Could not convert: {1} = {2}"),
    marked("The value {1} is not an allowed value for {2}"),
    marked("{1}: too many inputs for a flag"),
    marked("{1}: Should be true/false or a number"),
    marked("{1} is required"),
    marked("{1} requires {2}"),
    marked("{1} excludes {2}"),
    // The validators' texts, after the option's name.
    marked("{1}: Value {2} not in range {3} to {4}"),
    marked("{1}: {2} not in {3}"),
};

// The values of the placeholders, in the template's order, when the text is
// made from it; every placeholder holds at least one character.
std::optional<std::vector<std::string_view>> matchTemplate(std::string_view pattern, std::string_view text) {
    std::vector<std::string_view> values;
    for (;;) {
        const std::size_t open = pattern.find('{');
        const std::string_view literal = pattern.substr(0, open);
        if (!text.starts_with(literal)) return std::nullopt;
        text.remove_prefix(literal.size());
        if (open == std::string_view::npos) return text.empty() ? std::optional(values) : std::nullopt;
        pattern.remove_prefix(open + 3);  // "{N}"
        const std::string_view next = pattern.substr(0, pattern.find('{'));
        // The last value runs to the text's end, less the final literal.
        const bool last = pattern.find('{') == std::string_view::npos;
        const std::size_t end =
            last ? (text.ends_with(next) ? text.size() - next.size() : std::string_view::npos) : text.find(next, 1);
        if (end == std::string_view::npos || end == 0) return std::nullopt;
        values.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
}

}  // namespace

std::string translateCliMessage(std::string_view text) {
    for (const char* pattern : kCliMessages) {
        const auto values = matchTemplate(pattern, text);
        if (!values) continue;
        std::string_view v[4];
        for (std::size_t i = 0; i < values->size() && i < 4; ++i) v[i] = (*values)[i];
        return fill(translate(pattern), {v[0], v[1], v[2], v[3]});
    }
    return std::string(text);
}

const char* versionHelp() noexcept {
    return translate("Display program version information and exit");
}

void translateCli(CLI::App& app) {
    const auto formatter = app.get_formatter();
    formatter->label("Usage", translate("Usage"));
    formatter->label("OPTIONS", translate("OPTIONS"));
    formatter->label("Positionals", translate("Positionals"));
    formatter->label("REQUIRED", translate("REQUIRED"));
    app.option_defaults()->group(translate("Options"));
    app.set_help_flag("-h,--help", translate("Print this help message and exit"));
}

}  // namespace kestrova::cli

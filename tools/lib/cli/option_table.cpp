/*
 * Decides whether a value is one an option takes, from the option's own function or its list of
 * names.
 */
#include "lib/cli/option_table.hpp"

#include <algorithm>

#include "common/ascii_case.hpp"
#include "lib/table/encoding/encoding.hpp"

namespace kestrova::cli {

bool acceptsValue(const Option& option, std::string_view text) noexcept {
    // Comes before allowed, which for encodings names fewer than are taken.
    if (option.accepts != nullptr) return option.accepts(text);
    if (option.allowed.empty()) return true;
    return std::any_of(option.allowed.begin(), option.allowed.end(),
                       [&](std::string_view a) { return tools::equalsIgnoringAsciiCase(text, a); });
}

bool isEncodingName(std::string_view text) noexcept {
    return encoding::encodingNamed(text).has_value();
}

}  // namespace kestrova::cli

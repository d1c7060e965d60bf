/*
 * Appends one field to a growing CSV line, unchanged or in quotes; separators and line ends are
 * the caller's. The field must not view out itself, which may reallocate.
 */
#include "csv/field_writer.hpp"

#include <array>

namespace kestrova::csv {
namespace {

constexpr std::array<bool, 256> kNeedsQuotes = [] {
    std::array<bool, 256> needs{};
    for (const char c : {',', '"', '\r', '\n'}) needs[static_cast<unsigned char>(c)] = true;
    return needs;
}();

}  // namespace

bool needsQuotes(std::string_view field) noexcept {
    for (const char c : field) {
        if (kNeedsQuotes[static_cast<unsigned char>(c)]) return true;
    }
    return false;
}

void appendField(std::string& out, std::string_view field) {
    if (!needsQuotes(field)) {
        out.append(field);
        return;
    }
    out.push_back('"');
    // Each turn copies through the next quote and adds a second: a"b becomes "a""b" once closed.
    for (std::size_t quote; (quote = field.find('"')) != std::string_view::npos;) {
        out.append(field.substr(0, quote + 1));
        out.push_back('"');
        field.remove_prefix(quote + 1);
    }
    out.append(field);
    out.push_back('"');
}

}  // namespace kestrova::csv

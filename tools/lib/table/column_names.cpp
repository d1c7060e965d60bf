/*
 * Finds the Quantity a text names by searching kQuantityNames, whose row number is the
 * enumerator's value, so the two must keep one order. A header cell may use any name of a row, an
 * option name only the first English one, and the first matching row wins.
 */
#include "lib/table/column_names.hpp"

#include <string>

namespace kestrova::table {
namespace {

// lower is the table's spelling: lower case, words parted by '-'.
bool englishNames(std::string_view text, std::string_view lower) noexcept {
    // Unused name slots are empty: without this test an empty cell would match venue's second
    // slot.
    if (lower.empty() || text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        // Only the text is folded: Horse_ID matches horse-id, but a '_' or capital in the table
        // would never match.
        if (c == '_') c = '-';
        if (c != lower[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<Quantity> quantityNamed(std::string_view cell) noexcept {
    for (std::size_t q = 0; q < kQuantityCount; ++q) {
        const QuantityName& n = kQuantityNames[q];
        for (const std::string_view e : n.english) {
            if (englishNames(cell, e)) return static_cast<Quantity>(q);
        }
        for (const std::string_view j : n.japanese) {
            if (!j.empty() && cell == j) return static_cast<Quantity>(q);
        }
    }
    return std::nullopt;
}

std::optional<Quantity> quantityOfName(std::string_view name) noexcept {
    for (std::size_t q = 0; q < kQuantityCount; ++q) {
        if (englishNames(name, kQuantityNames[q].english[0])) return static_cast<Quantity>(q);
    }
    return std::nullopt;
}

std::string quotedName(Quantity q) {
    const QuantityName& n = namesOf(q);
    // Appended piece by piece: GCC 12 warns falsely of overlap in "\"" + text.
    std::string s = "\"";
    s.append(n.english[0]).append("\"");
    if (!n.japanese[0].empty()) s.append(" (\"").append(n.japanese[0]).append("\")");
    return s;
}

}  // namespace kestrova::table

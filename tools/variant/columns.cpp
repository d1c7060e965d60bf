/*
 * Finds which header cells hold the columns the variant method needs and collects the complaints
 * about the header. Each cell is matched against a table of English and Japanese names, then the
 * requirements are checked on the positions found. Problems are gathered instead of stopping at
 * the first, and positions are returned even alongside problems, so callers must look at both.
 */
#include "variant/columns.hpp"

#include "common/ascii_case.hpp"
#include "variant/text_forms.hpp"

namespace kestrova::variant {
namespace {

std::string quoted(std::string_view name) {
    std::string text = "\"";
    text += name;
    text += '"';
    return text;
}

// Names the column by its first English name; why is appended as is and brings its own
// punctuation.
std::string lacks(VariantColumn c, std::string_view why) {
    std::string text = "header lacks the column ";
    text += quoted(kVariantColumnNames[static_cast<std::size_t>(c)].english[0]);
    text += why;
    return text;
}

}  // namespace

// English names match in any ASCII case, Japanese ones only byte for byte. The empty tests keep a
// blank header cell from matching an unfilled slot of the table.
std::optional<VariantColumn> variantColumnNamed(std::string_view cell) {
    const std::string_view name = trimBlanks(cell);
    for (std::size_t c = 0; c < kVariantColumnCount; ++c) {
        for (const std::string_view english : kVariantColumnNames[c].english) {
            if (!english.empty() && tools::equalsIgnoringAsciiCase(name, english)) return static_cast<VariantColumn>(c);
        }
        for (const std::string_view japanese : kVariantColumnNames[c].japanese) {
            if (!japanese.empty() && name == japanese) return static_cast<VariantColumn>(c);
        }
    }
    return std::nullopt;
}

VariantHeaderCheck locateVariantColumns(std::span<const std::string_view> header, bool needWeight) {
    VariantHeaderCheck check;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const auto column = variantColumnNamed(header[i]);
        if (!column) continue;
        auto& at = check.positions.at[static_cast<std::size_t>(*column)];
        // The first position stands and each later one is a problem. Both spellings are quoted
        // because they may differ, as with "date" and "日付".
        if (at) {
            std::string text = "header names one column twice: ";
            text += quoted(trimBlanks(header[*at]));
            text += " and ";
            text += quoted(trimBlanks(header[i]));
            check.problems.push_back(std::move(text));
            continue;
        }
        at = i;
    }
    const auto has = [&](VariantColumn c) { return check.positions.find(c).has_value(); };
    if (!has(VariantColumn::Date)) check.problems.push_back(lacks(VariantColumn::Date, ", which --variant needs"));
    // Either column is enough to tell races apart, so only the absence of both is a problem.
    if (!has(VariantColumn::RaceNumber) && !has(VariantColumn::RaceId)) {
        check.problems.push_back(
            lacks(VariantColumn::RaceNumber, " (or \"race-id\"), which --variant needs to tell races apart"));
    }
    if (needWeight && !has(VariantColumn::Weight)) {
        check.problems.push_back(lacks(VariantColumn::Weight, ", which --weight-base needs"));
    }
    return check;
}

}  // namespace kestrova::variant

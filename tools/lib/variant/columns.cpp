/*
 * Maps header cells to the columns the variant method uses and lists what keeps a header from
 * serving. locateVariantColumns names each cell through variantColumnNamed, stores the position of
 * each column it knows, then tests for the needed ones. Problems gather as messages instead of
 * ending the check at the first.
 */
#include "lib/variant/columns.hpp"

#include "i18n/translate.hpp"
#include "lib/text/quoted.hpp"
#include "lib/text/text_forms.hpp"

namespace kestrova::variant {
namespace {

std::string nameOf(VariantColumn c) {
    return text::quoted(table::quantityName(kVariantQuantities[static_cast<std::size_t>(c)]));
}

}  // namespace

std::optional<VariantColumn> variantColumnNamed(std::string_view cell) {
    const std::optional<table::Quantity> q = table::quantityNamed(trimBlanks(cell));
    // The index found is cast to the column, so kVariantQuantities must keep the order of
    // VariantColumn. An empty q equals no entry and falls through to nothing.
    for (std::size_t c = 0; c < kVariantColumnCount; ++c) {
        if (q == kVariantQuantities[c]) return static_cast<VariantColumn>(c);
    }
    return std::nullopt;
}

VariantHeaderCheck locateVariantColumns(std::span<const std::string_view> header, bool needWeight) {
    VariantHeaderCheck check;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const auto column = variantColumnNamed(header[i]);
        if (!column) continue;
        auto& at = check.positions.at[static_cast<std::size_t>(*column)];
        // The first of two cells keeps the position; the later one is only reported.
        if (at) {
            check.problems.push_back(
                i18n::message("header names one column twice: {1} and {2}",
                              {text::quoted(trimBlanks(header[*at])), text::quoted(trimBlanks(header[i]))}));
            continue;
        }
        at = i;
    }
    // These tests run after the whole header is read, so the columns may stand in any order.
    const auto has = [&](VariantColumn c) { return check.positions.find(c).has_value(); };
    const bool dateInParts = has(VariantColumn::Year) && has(VariantColumn::Month) && has(VariantColumn::Day);
    if (!has(VariantColumn::Date) && !dateInParts) {
        check.problems.push_back(
            i18n::message("header lacks the column {1}, which --variant needs", {nameOf(VariantColumn::Date)}));
    }
    if (!has(VariantColumn::RaceNumber) && !has(VariantColumn::RaceId)) {
        check.problems.push_back(
            i18n::message("header lacks the column {1} (or {2}), which --variant needs to tell races apart",
                          {nameOf(VariantColumn::RaceNumber), nameOf(VariantColumn::RaceId)}));
    }
    if (needWeight && !has(VariantColumn::Weight)) {
        check.problems.push_back(
            i18n::message("header lacks the column {1}, which --weight-base needs", {nameOf(VariantColumn::Weight)}));
    }
    return check;
}

}  // namespace kestrova::variant

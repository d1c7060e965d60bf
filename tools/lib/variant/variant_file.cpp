/*
 * Turns records of day variants into Day values and writes such days back as text. readHeader
 * comes first: it stores in at_ where each column stands, in the order of kFileColumns, and
 * readRow picks its fields by those positions. appendVariantFile writes header and records in that
 * same order, so a change to the array needs matching changes in readRow and in the record loop.
 */
#include "lib/variant/variant_file.hpp"

#include <algorithm>

#include "i18n/translate.hpp"
#include "kestrova/number_text.hpp"
#include "lib/decimal/rounding.hpp"
#include "lib/table/column_names.hpp"
#include "lib/table/csv/field_writer.hpp"
#include "lib/text/names.hpp"
#include "lib/text/quoted.hpp"
#include "lib/text/text_forms.hpp"

namespace kestrova::variant {
namespace {

using table::Quantity;

// In the order of at_.
constexpr std::array<Quantity, 4> kFileColumns{Quantity::Date, Quantity::Venue, Quantity::Surface, Quantity::Variant};

}  // namespace

table::HeaderVerdict VariantFileReader::readHeader(std::span<const std::string_view> cells,
                                                   std::span<const std::string_view> spelled) {
    table::HeaderVerdict verdict;
    std::array<std::optional<std::size_t>, kFileColumns.size()> found{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::optional<Quantity> q = table::quantityNamed(cells[i]);
        const auto c = std::find(kFileColumns.begin(), kFileColumns.end(), q);
        if (!q || c == kFileColumns.end()) continue;
        // Indexed by the quantity's place in kFileColumns, not in the file: a header of venue,
        // date, surface, variant leaves at_ as 1, 0, 2, 3.
        auto& at = found[static_cast<std::size_t>(c - kFileColumns.begin())];
        // Counted before the duplicate test, so a repeated column adds to named as well, while the
        // first position stands.
        ++verdict.named;
        if (at) {
            verdict.problems.push_back(i18n::message("header gives the same quantity twice, in {1} and {2}",
                                                     {text::quoted(spelled[*at]), text::quoted(spelled[i])}));
            continue;
        }
        at = i;
    }
    for (std::size_t c = 0; c < kFileColumns.size(); ++c) {
        if (!found[c]) {
            verdict.missing.push_back(
                i18n::message("header lacks the column {1}", {text::quoted(table::quantityName(kFileColumns[c]))}));
        } else {
            // A missing column leaves its entry of at_ as it was, so the positions are of use only
            // when verdict.missing is empty.
            at_[c] = *found[c];
        }
    }
    return verdict;
}

VariantFileReader::Row VariantFileReader::readRow(std::span<const std::string_view> fields) const {
    bool blank = true;
    for (const std::string_view f : fields) blank = blank && trimBlanks(f).empty();
    // Tested before the width, so a blank line shorter than the header passes without a message.
    if (blank) return {};
    // All four positions are checked here because the reads below index fields unchecked.
    for (const std::size_t i : at_) {
        if (i >= fields.size()) return {std::nullopt, i18n::translate("fewer fields than the header has")};
    }
    const std::string_view date = trimBlanks(fields[at_[0]]);
    const std::string_view venue = trimBlanks(fields[at_[1]]);
    if (date.empty()) return {std::nullopt, i18n::translate("no date")};
    if (venue.empty()) return {std::nullopt, i18n::translate("no venue")};
    Surface surface = Surface::Turf;
    switch (names::readSurface(trimBlanks(fields[at_[2]]))) {
        case names::SurfaceName::Turf: break;
        case names::SurfaceName::Dirt: surface = Surface::Dirt; break;
        case names::SurfaceName::Jump: return {std::nullopt, i18n::translate("jump races have no variant")};
        case names::SurfaceName::Unknown:
            return {std::nullopt, i18n::translate("a surface that is neither turf nor dirt")};
    }
    const std::optional<double> value = readNumberText(fields[at_[3]]);
    // A text that reads as no number and a number the rounding refuses both end in the message
    // below.
    const std::optional<long long> tenths = value ? decimal::roundToTenths(*value) : std::nullopt;
    if (!tenths) return {std::nullopt, i18n::translate("a variant that is no number")};
    return {Day{date, venue, surface, *tenths}, {}};
}

void appendVariantFile(std::string& out, std::span<const VariantFileReader::Day> days, char delimiter,
                       std::string_view lineEnd) {
    for (std::size_t c = 0; c < kFileColumns.size(); ++c) {
        if (c > 0) out.push_back(delimiter);
        out.append(table::quantityName(kFileColumns[c]));
    }
    out.append(lineEnd);
    for (const VariantFileReader::Day& day : days) {
        // Date and venue are free text, so they go through the field writer, which is told the
        // delimiter; the surface word and the number are appended as they are.
        csv::appendField(out, day.date, delimiter);
        out.push_back(delimiter);
        csv::appendField(out, day.venue, delimiter);
        out.push_back(delimiter);
        out.append(day.surface == Surface::Dirt ? "dirt" : "turf").push_back(delimiter);
        out.append(decimal::tenthsText(day.tenths)).append(lineEnd);
    }
}

}  // namespace kestrova::variant

/*
 * Interprets the header and rows of a variant file, leaving CSV splitting and encoding to the
 * caller. readHeader() finds the four columns by name and stores their positions in at_, and
 * readRow() uses these to turn each row into a day with its variant in tenths. Columns may stand
 * in any order and others are ignored. Rows are only meaningful after a header that gave no
 * problems.
 */
#include "variant/variant_file.hpp"

#include "common/ascii_case.hpp"
#include "i18n/translate.hpp"
#include "kestrova/number_text.hpp"
#include "lib/decimal/rounding.hpp"
#include "names/names.hpp"
#include "variant/text_forms.hpp"

namespace kestrova::variant {
namespace {

struct FileColumn {
    std::string_view english;
    std::array<std::string_view, 5> japanese;  // unused ones empty
};

// In the order of at_: date, venue, surface, variant.
constexpr std::array<FileColumn, 4> kFileColumns{{
    {"date", {"日付", "年月日", "開催日"}},
    {"venue", {"開催地", "場所", "場名", "開催", "競馬場"}},
    {"surface", {"芝・ダート", "芝ダ", "芝・ダ"}},
    {"variant", {"馬場差"}},
}};

// Expects a cell already trimmed. Unused Japanese slots are skipped so that an empty cell names no
// column.
bool names(const FileColumn& column, std::string_view cell) {
    if (tools::equalsIgnoringAsciiCase(cell, column.english)) return true;
    for (const std::string_view j : column.japanese) {
        if (!j.empty() && cell == j) return true;
    }
    return false;
}

std::string quotedName(std::size_t c) {
    std::string text = "\"";
    text += kFileColumns[c].english;
    text += '"';
    return text;
}

}  // namespace

std::vector<std::string> VariantFileReader::readHeader(std::span<const std::string_view> header) {
    std::vector<std::string> problems;
    for (std::size_t c = 0; c < kFileColumns.size(); ++c) {
        std::optional<std::size_t> found;
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (!names(kFileColumns[c], trimBlanks(header[i]))) continue;
            if (found)
                problems.push_back("header names the column \"" + std::string(kFileColumns[c].english) + "\" twice");
            // A repeated column moves found to the later cell, but the problem recorded tells the
            // caller not to go on to the rows.
            found = i;
        }
        if (!found) {
            problems.push_back(i18n::message("header lacks the column {1}", {quotedName(c)}));
        } else {
            at_[c] = *found;
        }
    }
    return problems;
}

// Has three outcomes: a day, a problem text, or neither for a row of blank fields, which callers
// should skip quietly.
VariantFileReader::Row VariantFileReader::readRow(std::span<const std::string_view> fields) const {
    bool blank = true;
    for (const std::string_view f : fields) blank = blank && trimBlanks(f).empty();
    // Comes before the field count, so a short blank row is not reported as having too few fields.
    if (blank) return {};
    for (const std::size_t i : at_) {
        // Only the four needed positions matter: with columns at 0, 1, 2 and 5, a row needs six
        // fields, whatever the header's full width.
        if (i >= fields.size()) return {std::nullopt, i18n::translate("fewer fields than the header has")};
    }
    // Date and venue are views into the caller's fields. The date is tested only for being
    // present, not for being a real date.
    const std::string_view date = trimBlanks(fields[at_[0]]);
    const std::string_view venue = trimBlanks(fields[at_[1]]);
    if (date.empty()) return {std::nullopt, i18n::translate("no date")};
    if (venue.empty()) return {std::nullopt, i18n::translate("no venue")};
    // Turf is the starting value, so its case only has to leave the switch; jump and unknown
    // surfaces return at once.
    Surface surface = Surface::Turf;
    switch (names::readSurface(trimBlanks(fields[at_[2]]))) {
        case names::SurfaceName::Turf: break;
        case names::SurfaceName::Dirt: surface = Surface::Dirt; break;
        case names::SurfaceName::Jump: return {std::nullopt, i18n::translate("jump races have no variant")};
        case names::SurfaceName::Unknown:
            return {std::nullopt, i18n::translate("a surface that is neither turf nor dirt")};
    }
    const std::optional<double> value = readNumberText(fields[at_[3]]);
    // A text that does not read as a number and a value that cannot be rounded end in the same
    // message. A variant of 2.0 becomes 20 tenths.
    const std::optional<long long> tenths = value ? decimal::roundToTenths(*value) : std::nullopt;
    if (!tenths) return {std::nullopt, i18n::translate("a variant that is no number")};
    return {Day{date, venue, surface, *tenths}, {}};
}

}  // namespace kestrova::variant

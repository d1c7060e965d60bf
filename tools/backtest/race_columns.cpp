/*
 * Finds the race columns in a header and reads the odds and popularity cells below them.
 * locateRaceColumns stores positions by RaceColumn and gathers its problems in a list, so one call
 * can tell of several. The two cell readers fold the text to ASCII forms first, then return none
 * for what does not parse or lies out of range.
 */
#include "backtest/race_columns.hpp"

#include <charconv>
#include <cstdlib>

#include "common/ascii_case.hpp"
#include "i18n/translate.hpp"
#include "lib/text/ascii_forms.hpp"
#include "lib/text/field_text.hpp"
#include "lib/text/quoted.hpp"
#include "lib/text/text_forms.hpp"
#include "lib/variant/columns.hpp"

namespace kestrova::backtest {
namespace {

struct OwnName {
    RaceColumn column;
    std::array<std::string_view, 1> english;
    std::array<std::string_view, 2> japanese;  // unused ones empty
};

// The columns kestrova-rate --variant does not read.
constexpr std::array<OwnName, 2> kOwnNames{{
    {RaceColumn::Odds, {"win-odds"}, {"単勝", "オッズ"}},
    {RaceColumn::Popularity, {"popularity"}, {"人気"}},
}};

// The names known to the variant code are tried first, then the two of this tool.
std::optional<RaceColumn> columnNamed(std::string_view cell) {
    const std::string_view name = text::trimBlanks(cell);
    if (const auto v = variant::variantColumnNamed(name)) {
        switch (*v) {
            case variant::VariantColumn::RaceNumber: return RaceColumn::RaceNumber;
            case variant::VariantColumn::RaceId: return RaceColumn::RaceId;
            case variant::VariantColumn::Class: return RaceColumn::Class;
            case variant::VariantColumn::RaceName: return RaceColumn::RaceName;
            // A variant column that the races do not need ends the search here, without a try at
            // kOwnNames.
            default: return std::nullopt;
        }
    }
    for (const OwnName& n : kOwnNames) {
        if (tools::equalsIgnoringAsciiCase(name, n.english[0])) return n.column;
        for (const std::string_view j : n.japanese) {
            // Popularity fills one of its two Japanese names. Skipping the empty one keeps a blank
            // header cell from being taken for that column.
            if (!j.empty() && name == j) return n.column;
        }
    }
    return std::nullopt;
}

std::string folded(std::string_view text) {
    std::string out;
    text::appendAsciiForms(text::trimBlanks(text), out);
    return out;
}

}  // namespace

RaceColumnsCheck locateRaceColumns(std::span<const std::string> header, bool hasFinish) {
    RaceColumnsCheck check;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const auto c = columnNamed(header[i]);
        if (!c) continue;
        auto& slot = check.columns.at[static_cast<std::size_t>(*c)];
        // The first column keeps the slot and the second is reported: a header with both 単勝 and
        // オッズ names the odds twice.
        if (slot) {
            check.problems.push_back(i18n::message("header gives the same quantity twice, in {1} and {2}",
                                                   {text::quoted(header[*slot]), text::quoted(header[i])}));
            continue;
        }
        slot = i;
    }
    if (!check.columns.find(RaceColumn::RaceNumber) && !check.columns.find(RaceColumn::RaceId))
        check.problems.push_back(i18n::message("header lacks the column {1} (or {2}), which tells the races apart",
                                               {"\"race\" (\"レース\")", "\"race-id\" (\"レースID\")"}));
    if (!hasFinish) check.problems.push_back(i18n::message("header lacks the column {1}", {"\"finish\" (\"着順\")"}));
    return check;
}

std::optional<double> readOdds(std::string_view text) {
    const std::string t = folded(text);
    // A leading digit is required because the number parsers would also take a minus sign, "inf"
    // or "nan".
    if (t.empty() || t.front() < '0' || t.front() > '9') return std::nullopt;
#if defined(__cpp_lib_to_chars)
    double value = 0.0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), value);
    // The whole text must be used up, so "3.5x" gives none and not 3.5.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
#else
    char* end = nullptr;
    const double value = std::strtod(t.c_str(), &end);
    if (end != t.data() + t.size()) return std::nullopt;
#endif
    // Both ends are allowed: 1.0 and 1000000 pass, 0.9 does not.
    if (!(value >= 1.0) || value > 1.0e6) return std::nullopt;
    return value;
}

std::optional<unsigned> readPopularity(std::string_view text) {
    const long n = variant::readDigits(folded(text));
    // 1 and 99 pass; 0 and 100 give none.
    if (n < 1 || n > 99) return std::nullopt;
    return static_cast<unsigned>(n);
}

}  // namespace kestrova::backtest

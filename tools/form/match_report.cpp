/*
 * Goes over the field once, counting the entries by their match and reporting each ambiguous name
 * as it is met, so the line of totals comes last, under an empty name.
 */
#include "form/match_report.hpp"

#include <array>
#include <string>

#include "i18n/translate.hpp"

namespace kestrova::form {

void reportMatches(std::span<const FieldEntry> field, const table::Reporter& report) {
    // The enum's value is the index, so kMatchNotes must keep an entry for each Match.
    std::array<std::size_t, kMatchNotes.size()> counts{};
    for (const FieldEntry& e : field) {
        ++counts[static_cast<std::size_t>(e.match)];
        if (e.match != Match::AmbiguousName) continue;
        std::string ids;
        for (const Horse* h : e.sharing) {
            if (!ids.empty()) ids += ", ";
            // A horse not known by an identifier is listed by shown() instead of its key.
            ids += h->byId ? h->key : h->shown();
        }
        report(e.name, i18n::message("{1} horses of this name ({2}); none taken, give the card a horse-id column",
                                     {std::to_string(e.sharing.size()), ids}));
    }
    const auto n = [&](Match m) { return std::to_string(counts[static_cast<std::size_t>(m)]); };
    report({},
           i18n::message("entries: {1} found by identifier, {2} by name, {3} of an ambiguous name, {4} without runs",
                         {n(Match::ById), n(Match::ByName), n(Match::AmbiguousName), n(Match::NoRuns)}));
}

}  // namespace kestrova::form

/*
 * Builds the text of the external-index file from races whose figures and ranks are already
 * written out as strings. Each race gets its ID and a copy of its runners sorted by number, the
 * races are then sorted by ID, and one of two layouts is written from the result.
 */
#include "form/target_file.hpp"

#include <algorithm>

namespace kestrova::form {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// In the race layout a runner with empty figure and rank comes out here as the same blank fields
// as a number nobody holds.
void appendFigure(std::string& out, const TargetRunner& r, bool withRank) {
    out.append(r.figure);
    if (withRank) out.append(",").append(r.rank);
}

}  // namespace

std::string targetText(std::span<const TargetRace> races, const TargetStyle& style) {
    struct Keyed {
        std::string id;
        std::vector<TargetRunner> runners;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(races.size());
    for (const TargetRace& r : races) {
        keyed.push_back({raceIdText(r.place, style.form), r.runners});
        std::sort(keyed.back().runners.begin(), keyed.back().runners.end(),
                  [](const TargetRunner& a, const TargetRunner& b) { return a.number < b.number; });
    }
    // Every ID of one form has the same length: its text sorts as its number.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.id < b.id; });
    std::string out;
    for (const Keyed& k : keyed) {
        if (style.layout == TargetLayout::Horse) {
            for (const TargetRunner& r : k.runners) {
                if (r.figure.empty()) continue;
                out.append(k.id);
                appendDigits(out, r.number, 2);
                out.push_back(',');
                appendFigure(out, r, style.withRank);
                out.append(kLineEnd);
            }
            continue;
        }
        out.append(k.id);
        // Walks the numbers from 1 to the highest beside the sorted runners, so that a field's
        // position tells its 馬番. Runners 1 and 3 with 50.0 and 48.5 give "ID,50.0,,48.5"; with
        // ranks, "ID,50.0,1,,,48.5,2".
        std::size_t next = 0;
        const unsigned highest = k.runners.empty() ? 0 : k.runners.back().number;
        for (unsigned number = 1; number <= highest; ++number) {
            out.push_back(',');
            while (next < k.runners.size() && k.runners[next].number < number) ++next;
            if (next < k.runners.size() && k.runners[next].number == number) {
                appendFigure(out, k.runners[next], style.withRank);
            } else if (style.withRank) {
                // The second comma of a missing number: with ranks each number takes two fields,
                // and one comma short would shift all later runners.
                out.push_back(',');
            }
        }
        out.append(kLineEnd);
    }
    return out;
}

}  // namespace kestrova::form

/*
 * Ranks each figure by counting the strictly higher ones, so equal figures share a rank without
 * sorting. Figures of 80, 75, 75 and 60 rank 1, 2, 2 and 4; the top third is (4 + 2) / 3 = 2, so
 * both 75s get ○.
 */
#include "form/placing.hpp"

namespace kestrova::form {

std::vector<Placing> placingsOf(std::span<const std::optional<double>> figures) {
    const std::size_t topThird = (figures.size() + 2) / 3;
    std::vector<Placing> placings(figures.size());
    for (std::size_t i = 0; i < figures.size(); ++i) {
        if (!figures[i]) continue;
        unsigned higher = 0;
        for (const std::optional<double>& other : figures) {
            if (other && *other > *figures[i]) ++higher;
        }
        const unsigned rank = higher + 1;
        placings[i].rank = rank;
        if (rank == 1)
            placings[i].mark = kMarkFirst;
        else if (rank <= topThird)
            placings[i].mark = kMarkTopThird;
    }
    return placings;
}

}  // namespace kestrova::form

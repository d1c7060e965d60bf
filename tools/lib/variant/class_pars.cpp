/*
 * Takes the median of each class's figures, pooling a thin class with its neighbours in a copy, so
 * no class's pool feeds another's.
 */
#include "lib/variant/class_pars.hpp"

#include "lib/decimal/median.hpp"

namespace kestrova::variant {

ClassPars classPars(const FiguresByClass& figures) {
    ClassPars pars{};
    const auto count = static_cast<int>(kClassCount);
    for (int c = 0; c < count; ++c) {
        const auto& own = figures[static_cast<std::size_t>(c)];
        if (own.empty()) continue;
        std::vector<decimal::Exact> pool = own;
        for (int step = 1; pool.size() < kFiguresForPar && (c - step >= 0 || c + step < count); ++step) {
            // The size is tested only between steps, so both sides count: 5 figures with
            // neighbours of 16 and 12 make a pool of 33.
            for (const int neighbour : {c - step, c + step}) {
                if (neighbour < 0 || neighbour >= count) continue;
                const auto& theirs = figures[static_cast<std::size_t>(neighbour)];
                pool.insert(pool.end(), theirs.begin(), theirs.end());
            }
        }
        pars[static_cast<std::size_t>(c)] = decimal::median(std::move(pool));
    }
    return pars;
}

}  // namespace kestrova::variant

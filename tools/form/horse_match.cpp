#include "form/horse_match.hpp"

#include <string>

#include "lib/variant/horse_key.hpp"

namespace kestrova::form {

HorseMatch matchHorse(const FormBook& book, std::string_view id, std::string_view name, bool idIsName) {
    if (!id.empty()) {
        if (const Horse* h = book.find(id); h != nullptr && h->byId) return {h, Match::ById, {}};
    }
    std::string folded;
    const std::string_view key = variant::horseNameKey(name, folded);
    if (key.empty()) return {};
    HorseMatch found;
    for (const Horse* h : book.findByNameKey(key)) {
        // An entry's own identifier, not in the book, rules out every horse
        // known by another.
        if (!id.empty() && !idIsName && h->byId) continue;
        found.sharing.push_back(h);
    }
    if (found.sharing.size() == 1) return {found.sharing.front(), Match::ByName, {}};
    if (found.sharing.size() > 1) found.match = Match::AmbiguousName;
    return found;
}

}  // namespace kestrova::form

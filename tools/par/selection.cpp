/*
 * Builds the default selection, which also serves as the full list that named options are filtered
 * from.
 */
#include "par/selection.hpp"

#include <algorithm>
#include <array>

namespace kestrova::par {
namespace {

constexpr int kShortest = 1000;
constexpr int kLongest = 3600;
constexpr int kDistanceStep = 100;
constexpr int kOddDistance = 1150;  // 福島's dirt sprint, off the 100 m steps
constexpr std::array<double, 5> kDefaultIndices{80, 90, 100, 110, 120};

// Casts 0 to N - 1 to keys, so the enumerators must run from 0 without gaps and match the text
// table in number.
template <class Key, std::size_t N>
std::vector<Key> allKeys() {
    std::vector<Key> keys;
    for (std::size_t i = 0; i < N; ++i) keys.push_back(static_cast<Key>(i));
    return keys;
}

}  // namespace

Selection defaultSelection() {
    Selection s;
    s.venues = allKeys<Venue, kVenueTexts.size()>();
    s.surfaces = {Surface::Turf, Surface::Dirt};
    s.goings = allKeys<Going, kGoingTexts.size()>();
    for (int d = kShortest; d <= kLongest; d += kDistanceStep) s.distances.push_back(d);
    // Goes in between 1100 and 1200, which keeps the distances ascending.
    s.distances.insert(std::upper_bound(s.distances.begin(), s.distances.end(), kOddDistance), kOddDistance);
    s.indices.assign(kDefaultIndices.begin(), kDefaultIndices.end());
    return s;
}

}  // namespace kestrova::par

/*
 * Keeps the standard-pace lines in one constant array and picks the line that fits a surface,
 * venue and going. During compilation the rows' own keys are turned into a grid of row numbers, so
 * a lookup is an array access and not a search through 80 rows. The text lookup first finds the
 * places of venue and going among the known texts, while the other overload takes those places
 * from its caller; both then read the same grid and share the same fallbacks. No state changes at
 * run time, so calls need no particular order.
 */
#include "kestrova/coefficient_table.hpp"

#include <array>
#include <cstddef>
#include <optional>

namespace kestrova {
namespace {

using Rows = std::array<CoefficientRow, CoefficientTable::kRowCount>;

// The table's own order: turf, then dirt; within each, the venues in this
// order and the four goings of each venue.
constexpr Rows kRows{{
    // Turf
    {"skyoto_sub", Surface::Turf, "京都", "良", {0.0029, 54.447}},
    {"sykyoto_sub", Surface::Turf, "京都", "稍重", {0.0031, 54.343}},
    {"sokyoto_sub", Surface::Turf, "京都", "重", {0.0035, 54.1}},
    {"sfkyoto_sub", Surface::Turf, "京都", "不良", {0.004, 53.746}},
    {"shansin_sub", Surface::Turf, "阪神", "良", {0.0032, 54.494}},
    {"syhansin_sub", Surface::Turf, "阪神", "稍重", {0.0033, 54.7}},
    {"sohansin_sub", Surface::Turf, "阪神", "重", {0.0035, 54.55}},
    {"sfhansin_sub", Surface::Turf, "阪神", "不良", {0.0037, 54.667}},
    {"ssapporo_sub", Surface::Turf, "札幌", "良", {0.0032, 54.808}},
    {"sysapporo_sub", Surface::Turf, "札幌", "稍重", {0.0033, 55.175}},
    {"sosapporo_sub", Surface::Turf, "札幌", "重", {0.0033, 55.8}},
    {"sfsapporo_sub", Surface::Turf, "札幌", "不良", {0.0033, 56.5}},
    {"skokura_sub", Surface::Turf, "小倉", "良", {0.0038, 53.461}},
    {"sykokura_sub", Surface::Turf, "小倉", "稍重", {0.0038, 53.85}},
    {"sokokura_sub", Surface::Turf, "小倉", "重", {0.004, 53.8}},
    {"sfkokura_sub", Surface::Turf, "小倉", "不良", {0.0042, 53.808}},
    {"sniigata_sub", Surface::Turf, "新潟", "良", {0.0036, 53.591}},
    {"syniigata_sub", Surface::Turf, "新潟", "稍重", {0.0036, 54.0}},
    {"soniigata_sub", Surface::Turf, "新潟", "重", {0.0036, 54.402}},
    {"sfniigata_sub", Surface::Turf, "新潟", "不良", {0.0038, 54.464}},
    {"styukyo_sub", Surface::Turf, "中京", "良", {0.0034, 54.3}},
    {"sytyukyo_sub", Surface::Turf, "中京", "稍重", {0.0041, 54.3}},
    {"sotyukyo_sub", Surface::Turf, "中京", "重", {0.0042, 55.0}},
    {"sftyukyo_sub", Surface::Turf, "中京", "不良", {0.0042, 55.617}},
    {"snakayama_sub", Surface::Turf, "中山", "良", {0.0035, 54.143}},
    {"synakayama_sub", Surface::Turf, "中山", "稍重", {0.0036, 54.227}},
    {"sonakayama_sub", Surface::Turf, "中山", "重", {0.0034, 55.346}},
    {"sfnakayama_sub", Surface::Turf, "中山", "不良", {0.0035, 56.19}},
    {"stokyo_sub", Surface::Turf, "東京", "良", {0.0029, 55.025}},
    {"sytokyo_sub", Surface::Turf, "東京", "稍重", {0.0032, 55.0}},
    {"sotokyo_sub", Surface::Turf, "東京", "重", {0.0032, 55.2}},
    {"sftokyo_sub", Surface::Turf, "東京", "不良", {0.0028, 56.643}},
    {"shakodate_sub", Surface::Turf, "函館", "良", {0.0033, 54.736}},
    {"syhakodate_sub", Surface::Turf, "函館", "稍重", {0.0039, 54.203}},
    {"sohakodate_sub", Surface::Turf, "函館", "重", {0.0037, 55.0}},
    {"sfhakodate_sub", Surface::Turf, "函館", "不良", {0.0038, 55.3}},
    {"sfukusima_sub", Surface::Turf, "福島", "良", {0.0034, 54.559}},
    {"syfukusima_sub", Surface::Turf, "福島", "稍重", {0.004, 54.035}},
    {"sofukusima_sub", Surface::Turf, "福島", "重", {0.0039, 54.8}},
    {"sffukusima_sub", Surface::Turf, "福島", "不良", {0.0037, 55.819}},
    // Dirt
    {"dkyoto_sub", Surface::Dirt, "京都", "良", {0.0043, 55.034}},
    {"dykyoto_sub", Surface::Dirt, "京都", "稍重", {0.0041, 55.016}},
    {"dokyoto_sub", Surface::Dirt, "京都", "重", {0.0041, 54.761}},
    {"dfkyoto_sub", Surface::Dirt, "京都", "不良", {0.004, 54.599}},
    {"dhansin_sub", Surface::Dirt, "阪神", "良", {0.0045, 55.141}},
    {"dyhansin_sub", Surface::Dirt, "阪神", "稍重", {0.0045, 54.709}},
    {"dohansin_sub", Surface::Dirt, "阪神", "重", {0.0043, 54.6}},
    {"dfhansin_sub", Surface::Dirt, "阪神", "不良", {0.004, 54.864}},
    {"dsapporo_sub", Surface::Dirt, "札幌", "良", {0.0042, 55.554}},
    {"dysapporo_sub", Surface::Dirt, "札幌", "稍重", {0.0041, 55.594}},
    {"dosapporo_sub", Surface::Dirt, "札幌", "重", {0.0042, 54.8}},
    {"dfsapporo_sub", Surface::Dirt, "札幌", "不良", {0.004, 55.032}},
    {"dkokura_sub", Surface::Dirt, "小倉", "良", {0.0045, 55.711}},
    {"dykokura_sub", Surface::Dirt, "小倉", "稍重", {0.0044, 55.7}},
    {"dokokura_sub", Surface::Dirt, "小倉", "重", {0.0038, 56.2}},
    {"dfkokura_sub", Surface::Dirt, "小倉", "不良", {0.0035, 56.3}},
    {"dniigata_sub", Surface::Dirt, "新潟", "良", {0.0049, 54.866}},
    {"dyniigata_sub", Surface::Dirt, "新潟", "稍重", {0.005, 54.339}},
    {"doniigata_sub", Surface::Dirt, "新潟", "重", {0.0049, 54.245}},
    {"dfniigata_sub", Surface::Dirt, "新潟", "不良", {0.0045, 54.6}},
    {"dtyukyo_sub", Surface::Dirt, "中京", "良", {0.0045, 55.703}},
    {"dytyukyo_sub", Surface::Dirt, "中京", "稍重", {0.0045, 55.5}},
    {"dotyukyo_sub", Surface::Dirt, "中京", "重", {0.0042, 55.6}},
    {"dftyukyo_sub", Surface::Dirt, "中京", "不良", {0.0042, 55.4}},
    {"dnakayama_sub", Surface::Dirt, "中山", "良", {0.0059, 53.232}},
    {"dynakayama_sub", Surface::Dirt, "中山", "稍重", {0.0055, 53.6}},
    {"donakayama_sub", Surface::Dirt, "中山", "重", {0.0051, 53.9}},
    {"dfnakayama_sub", Surface::Dirt, "中山", "不良", {0.005, 53.9}},
    {"dtokyo_sub", Surface::Dirt, "東京", "良", {0.0031, 57.114}},
    {"dytokyo_sub", Surface::Dirt, "東京", "稍重", {0.0031, 56.6}},
    {"dotokyo_sub", Surface::Dirt, "東京", "重", {0.0031, 56.34}},
    {"dftokyo_sub", Surface::Dirt, "東京", "不良", {0.0031, 56.2}},
    {"dhakodate_sub", Surface::Dirt, "函館", "良", {0.0046, 55.651}},
    {"dyhakodate_sub", Surface::Dirt, "函館", "稍重", {0.0045, 55.5}},
    {"dohakodate_sub", Surface::Dirt, "函館", "重", {0.0045, 55.3}},
    {"dfhakodate_sub", Surface::Dirt, "函館", "不良", {0.0042, 55.5}},
    {"dsima_sub", Surface::Dirt, "福島", "良", {0.0041, 55.902}},
    {"dysima_sub", Surface::Dirt, "福島", "稍重", {0.0042, 55.394}},
    {"dosima_sub", Surface::Dirt, "福島", "重", {0.004, 54.4}},
    {"dfsima_sub", Surface::Dirt, "福島", "不良", {0.0038, 55.5}},
}};

// Written by hand, as an enum has no size to ask for: it must cover the values of Surface, which
// index the grid's outermost level. The two counts below follow their text arrays. Together they
// give 2 * 10 * 4 = 80 cells, exactly one for each row.
constexpr std::size_t kSurfaces = 2;
constexpr std::size_t kVenues = kVenueTexts.size();
constexpr std::size_t kGoings = kGoingTexts.size();

// The order the venue texts are compared in; as every key is distinct the
// order never changes a result.
constexpr std::array<Venue, kVenues> kVenueSearchOrder{
    Venue::Hanshin,  Venue::Sapporo, Venue::Kokura,   Venue::Niigata,   Venue::Chukyo,
    Venue::Nakayama, Venue::Tokyo,   Venue::Hakodate, Venue::Fukushima, Venue::Kyoto};

// The position found doubles as the enumerator's value, because the text arrays are in enum order:
// "重" in kGoingTexts gives 2, which is Going::Heavy. An empty text equals no key and gives
// nullopt.
constexpr std::optional<std::size_t> indexOf(std::string_view text, std::span<const std::string_view> keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == text) return i;
    }
    return std::nullopt;
}

using Grid = std::array<std::array<std::array<std::size_t, kGoings>, kVenues>, kSurfaces>;
// Real rows are numbered 0 to 79, so 80 can mark a cell as empty without being mistaken for one.
constexpr std::size_t kNoRow = CoefficientTable::kRowCount;

// Row index for every surface, venue and going, built from the rows' own keys
// so a row filed under a wrong key, a missing row or a doubled one fails the
// build instead of a lookup.
constexpr Grid buildGrid() {
    Grid grid{};
    // The zeros from the initialisation would read as row 0, a real row, and the test for doubled
    // keys below would fire on the first row; hence the separate marker.
    for (auto& venues : grid)
        for (auto& goings : venues) goings.fill(kNoRow);
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        const auto venue = indexOf(kRows[r].venue, kVenueTexts);
        const auto going = indexOf(kRows[r].going, kGoingTexts);
        // A throw reached during constant evaluation is a compile error. This also catches a table
        // with too few entries: the array's remaining rows would have empty venue texts, which
        // match no key.
        if (!venue || !going) throw "row with an unknown key";
        // For r = 5 (turf, 阪神, 稍重) this is grid[0][1][1], which then holds 5.
        auto& cell = grid[static_cast<std::size_t>(kRows[r].surface)][*venue][*going];
        if (cell != kNoRow) throw "key held by two rows";
        cell = r;
    }
    // No cell can still hold kNoRow here: 80 rows have each filled a different one of 80 cells.
    return grid;
}

// Being constexpr forces the evaluation into the build, so the throws above can never happen at
// run time.
constexpr Grid kGrid = buildGrid();

// The grid accepts rows in any order, but reference() takes row 0 by position. This stops a
// reordering from silently changing the scale of every index.
static_assert(kRows[0].id == "skyoto_sub" && kRows[0].surface == Surface::Turf && kRows[0].venue == "京都" &&
              kRows[0].going == "良");

}  // namespace

CoefficientPair CoefficientTable::reference() noexcept {
    return kRows[0].pair;
}

// The venue is settled before the going, so with both unknown the result is sota_sub. Dirt, "東京",
// "重" leads to grid[1][2][2], row 70, and so to {0.0031, 56.34}.
CoefficientPair CoefficientTable::lookup(Surface siba, std::string_view basyo, std::string_view jyoutai) noexcept {
    const CoefficientPair provisional = reference();
    std::optional<Venue> venue;
    for (const Venue v : kVenueSearchOrder) {
        if (basyo == venueText(v)) {
            // The enumerator is kept, not the loop's position: 阪神 is compared first, yet its place
            // in the grid is 1.
            venue = v;
            break;
        }
    }
    if (!venue) return sota_sub;
    const auto going = indexOf(jyoutai, kGoingTexts);
    // A dirt entry also gets the turf line {0.0029, 54.447} here.
    if (!going) return provisional;
    // Needs no test for kNoRow, since buildGrid leaves no cell empty.
    const std::size_t row = kGrid[static_cast<std::size_t>(siba)][static_cast<std::size_t>(*venue)][*going];
    return kRows[row].pair;
}

// Only negative values are treated as unmatched; otherwise venue must be below 10 and going below
// 4, as both index the grid directly. The tests keep the order of the text lookup, so {-1, -1}
// gives sota_sub in both.
CoefficientPair CoefficientTable::lookup(Surface siba, MatchedKeys keys) noexcept {
    if (keys.venue < 0) return sota_sub;
    if (keys.going < 0) return reference();
    return kRows[kGrid[static_cast<std::size_t>(siba)][static_cast<std::size_t>(keys.venue)]
                      [static_cast<std::size_t>(keys.going)]]
        .pair;
}

// The span views static storage and stays valid for the whole program. Its order is not that of
// Venue: rows 8 to 11 are 札幌, whose enumerator is 6.
std::span<const CoefficientRow, CoefficientTable::kRowCount> CoefficientTable::rows() noexcept {
    return kRows;
}

}  // namespace kestrova

#include "lib/variant/variant_pass.hpp"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "lib/decimal/rounding.hpp"
#include "lib/text/course_text.hpp"
#include "lib/text/field_text.hpp"
#include "lib/text/race_fields.hpp"

namespace kestrova::rate {
namespace {

using variant::VariantColumn;

// As the rater reads it: trimmed, half-width kana in full width.
names::SurfaceName surfaceNamed(const ColumnPositions& at, std::string_view text) {
    text::FieldReader reader;
    if (at.course == CourseForm::SurfaceAndDistance) return names::readSurface(reader.read(text));
    return readCourseText(reader.read(text)).surface;
}

// The tenths a value reaches before the one rounding gives none (1e14 points).
constexpr long long kTenthsLimit = 1'000'000'000'000'000;

// A text of digits with at most one decimal ("97.3", "-2", "88.0") as a count
// of tenths; nothing for any other text (none, more decimals, the E form),
// which the exact decimal reads. Thirteen digits at most, so as never to
// come near the limit.
std::optional<long long> wholeTenths(std::string_view text) noexcept {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view tenth = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || whole.size() > 12 || (point != std::string_view::npos && tenth.size() != 1))
        return std::nullopt;
    long long n = 0;
    for (const char c : whole) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    n *= 10;
    if (!tenth.empty()) {
        if (tenth[0] < '0' || tenth[0] > '9') return std::nullopt;
        n += tenth[0] - '0';
    }
    return negative ? -n : n;
}

std::string_view surfaceByte(Surface s) noexcept {
    return s == Surface::Turf ? "t" : "d";
}

}  // namespace

template <class Value>
bool VariantPass::ByFields<Value>::keyOf(std::initializer_list<std::string_view> fields, Key& key) noexcept {
    std::size_t n = 0;
    for (const std::string_view f : fields) {
        if (n + f.size() + 1 > kBytes) return false;
        std::char_traits<char>::copy(key.bytes.data() + n, f.data(), f.size());
        n += f.size();
        key.bytes[n++] = '\x1f';  // no field holds it
    }
    // Hashed a word at a time, the last one padded with zeros.
    const std::size_t end = (n + 7) & ~std::size_t{7};
    std::char_traits<char>::assign(key.bytes.data() + n, end - n, '\0');
    std::uint64_t h = n;
    for (std::size_t i = 0; i < end; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, key.bytes.data() + i, sizeof word);
        h = variant::mixBits(h ^ word);
    }
    key.size = n;
    key.slot = static_cast<std::size_t>(h % kSlots);
    return true;
}

std::vector<std::string> VariantPass::checkHeader(std::span<const std::string> header, const ColumnPositions&) const {
    const std::vector<std::string_view> cells(header.begin(), header.end());
    return variant::locateVariantColumns(cells, weight_.has_value()).problems;
}

void VariantPass::adoptHeader(std::span<const std::string> header, const ColumnPositions& rated,
                              const RaceValues& values) {
    const std::vector<std::string_view> cells(header.begin(), header.end());
    columns_ = variant::locateVariantColumns(cells, weight_.has_value()).positions;
    rated_ = rated;
    for (std::size_t c = 0; c < kColumnCount; ++c) values_[c] = values[c].value_or(std::string());
    width_ = header.size();
    season_.emplace(rated.find(Column::Finish) ? variant::FigureRule::FirstThreeFinishers
                                               : variant::FigureRule::BestThreeIndices);
}

std::optional<long long> VariantPass::giveVariant(std::string_view date, std::string_view venue, Surface surface,
                                                  long long tenths) {
    const auto [at, added] = given_.try_emplace(keys_.day(date, venue, surface), tenths);
    if (!added) return at->second;
    return std::nullopt;
}

void VariantPass::settle() {
    if (!season_) season_.emplace(variant::FigureRule::BestThreeIndices);  // no input had a usable header
    for (const auto& [day, tenths] : given_) season_->giveVariant(day, tenths);
    season_->settle();
}

std::vector<variant::VariantFileReader::Day> VariantPass::dayVariants() const {
    const std::vector<std::string_view> dates = keys_.datesRead();
    const std::vector<std::string_view> venues = keys_.venuesRead();
    std::vector<std::pair<variant::DayKey, long long>> days(season_->variants().begin(), season_->variants().end());
    // Venues by their numbers: the ten in the table's order, then as met.
    const auto order = [&](variant::DayKey d) {
        return std::tuple(dates[variant::dateNumberOf(d)], variant::venueNumberOf(d), d & 1);
    };
    std::sort(days.begin(), days.end(), [&](const auto& a, const auto& b) { return order(a.first) < order(b.first); });
    std::vector<variant::VariantFileReader::Day> out;
    out.reserve(days.size());
    for (const auto& [day, tenths] : days) {
        out.push_back({dates[variant::dateNumberOf(day)], venues[variant::venueNumberOf(day)],
                       variant::daySurfaceOf(day), tenths});
    }
    return out;
}

std::optional<Surface> VariantPass::surfaceOf(std::span<const std::string_view> fields) const {
    if (fields.size() != width_) return std::nullopt;
    const Column from = rated_.course == CourseForm::SurfaceAndDistance ? Column::Surface
                        : rated_.course == CourseForm::Course           ? Column::Course
                                                                        : Column::Distance;
    const std::string_view text = rated(fields, from);
    // The table's own texts, as most files give them, need no reading.
    if (from == Column::Surface) {
        if (text == surfaceText(Surface::Turf)) return Surface::Turf;
        if (text == surfaceText(Surface::Dirt)) return Surface::Dirt;
    }
    if (!surfaceKnown_ || text != surfaceField_) {
        const names::SurfaceName read = surfaceNamed(rated_, text);
        surface_ = read == names::SurfaceName::Turf   ? std::optional(Surface::Turf)
                   : read == names::SurfaceName::Dirt ? std::optional(Surface::Dirt)
                                                      : std::nullopt;  // a jump race, or none
        surfaceField_.assign(text);
        surfaceKnown_ = true;
    }
    return surface_;
}

std::string_view VariantPass::dateOf(std::span<const std::string_view> fields) const {
    if (const auto date = at(VariantColumn::Date)) return fields[*date];
    joinedDate_.clear();
    constexpr std::array<std::pair<VariantColumn, std::string_view>, 3> parts{
        {{VariantColumn::Year, "年"}, {VariantColumn::Month, "月"}, {VariantColumn::Day, "日"}}};
    bool any = false;
    for (const auto& [part, mark] : parts) {
        std::string_view text = text::trimBlanks(fields[*at(part)]);
        if (text.ends_with(mark)) text.remove_suffix(mark.size());
        text = text::trimBlanks(text);
        any = any || !text.empty();
        if (part != VariantColumn::Year) joinedDate_ += '/';
        joinedDate_.append(text);
    }
    if (!any) joinedDate_.clear();  // no date, as an empty date column gives none
    return joinedDate_;
}

variant::RaceKey VariantPass::raceKeyOf(std::span<const std::string_view> fields) const {
    if (const auto id = at(VariantColumn::RaceId)) return keys_.raceWithId(fields[*id]);
    // By date, venue and number only: a race is one race whatever surface a
    // faulty record of it names.
    return keys_.race(dateOf(fields), rated(fields, Column::Venue), fields[*at(VariantColumn::RaceNumber)]);
}

void VariantPass::tally(std::span<const std::string_view> fields, const Rating& rating, const RatedInput& input) {
    if (rating.refusal()) return;
    const std::optional<Surface> surface = surfaceOf(fields);
    if (!surface) return;
    const std::string_view date = dateOf(fields);
    const std::string_view venue = rated(fields, Column::Venue);
    const std::string_view race =
        fields[at(VariantColumn::RaceId) ? *at(VariantColumn::RaceId) : *at(VariantColumn::RaceNumber)];
    ByFields<variant::Season::RaceTally*>::Key recentKey;
    const bool keepable = recentRaces_.keyOf({date, venue, race, surfaceByte(*surface)}, recentKey);
    variant::Season::RaceTally* tally = nullptr;
    if (keepable) {
        if (const auto* kept = recentRaces_.find(recentKey)) tally = kept->value;
    }
    if (!tally) {
        const variant::RaceKey key = raceKeyOf(fields);
        tally = season_->findRace(key);
        if (!tally) {
            // The race's day and class are those of its first rated run.
            const auto field = [&](std::optional<std::size_t> i) { return i ? fields[*i] : std::string_view{}; };
            std::optional<variant::RaceClass> raceClass = variant::readRaceClass(field(at(VariantColumn::Class)));
            if (!raceClass) raceClass = variant::readRaceClass(field(at(VariantColumn::RaceName)));
            tally = &season_->raceFor(key, keys_.day(date, venue, *surface), raceClass);
        }
        if (keepable) recentRaces_.keep(recentKey, tally);
    }
    std::optional<int> position;
    if (const auto f = rated_.find(Column::Finish)) position = variant::readFinishPosition(fields[*f]);
    const double index = rating.result.sisuu();
    // Most runs count for no figure: those are tallied without a print.
    if (!season_->counts(*tally, index, position)) {
        season_->addRun(*tally, index, position);
    } else if (!season_->addRun(*tally, index, position, input.recordPrint())) {
        ++duplicates_;
    }
}

VariantPass::Tenths VariantPass::tenthsOf(std::span<const std::string_view> fields, const Rating& rating) const {
    if (!season_) return {};
    const std::optional<Surface> surface = surfaceOf(fields);
    if (!surface) return {};
    const std::string_view date = dateOf(fields);
    const std::string_view venue = rated(fields, Column::Venue);
    ByFields<std::optional<long long>>::Key recentKey;
    std::optional<long long> variantTenths;
    if (!recentDays_.keyOf({date, venue, surfaceByte(*surface)}, recentKey)) {
        variantTenths = season_->variantTenths(keys_.day(date, venue, *surface));
    } else if (const auto* kept = recentDays_.find(recentKey)) {
        variantTenths = kept->value;
    } else {
        variantTenths = season_->variantTenths(keys_.day(date, venue, *surface));
        recentDays_.keep(recentKey, variantTenths);
    }
    if (!variantTenths) return {};
    Tenths tenths{variantTenths, std::nullopt};
    if (rating.refusal()) return tenths;
    decimal::Exact points;
    if (weight_) {
        const std::optional<decimal::Exact> p = variant::weightPoints(*weight_, fields[*at(VariantColumn::Weight)]);
        if (!p) return tenths;
        points = *p;
    }
    // Nearly every index is shown in whole tenths (97.3, 88) and, without a
    // weight rule, its adjusted index is then a difference of two counts of
    // tenths, exact as it stands: worked so, in 64 bits. Read, summed and
    // rounded as 128-bit fractions, this took 158 M of --variant's 765 M
    // instructions on 100 000 records of bench/variant's realistic input;
    // so, 54 M.
    if (!weight_ && *variantTenths<kTenthsLimit&& * variantTenths> - kTenthsLimit) {
        if (const std::optional<long long> index = wholeTenths(rating.result.displayText())) {
            const long long adjusted = *index - *variantTenths;
            if (adjusted < kTenthsLimit && adjusted > -kTenthsLimit) tenths.adjusted = adjusted;
            return tenths;  // beyond the limit: none, as the rounding gives
        }
    }
    // The index as written, read from its text where the rating has made it.
    const std::optional<decimal::Exact> shown = rating.result.displayText().empty()
                                                    ? decimal::shownValue(rating.result.sisuu())
                                                    : decimal::readDecimal(rating.result.displayText());
    if (!shown) return tenths;
    tenths.adjusted = variant::adjustedTenths(*shown, *variantTenths, points);
    return tenths;
}

void VariantPass::columnsOf(std::span<const std::string_view> fields, const Rating& rating, std::string& variantText,
                            std::string& adjustedText) const {
    variantText.clear();
    adjustedText.clear();
    const Tenths tenths = tenthsOf(fields, rating);
    if (tenths.variant) decimal::appendFixed(variantText, *tenths.variant, 1);
    if (tenths.adjusted) decimal::appendFixed(adjustedText, *tenths.adjusted, 1);
}

}  // namespace kestrova::rate

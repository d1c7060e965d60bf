#include "lib/variant/variant_pass.hpp"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "lib/decimal/rounding.hpp"
#include "lib/text/date_text.hpp"
#include "lib/text/field_text.hpp"
#include "lib/text/race_fields.hpp"
#include "lib/variant/horse_key.hpp"
#include "lib/variant/run_fate.hpp"

namespace kestrova::rate {
namespace {

using variant::VariantColumn;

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

// A column's field, trimmed; empty without the column.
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
    horseAt_.reset();
    horseIdAt_.reset();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::optional<table::Quantity> q = table::quantityNamed(text::trimBlanks(cells[i]));
        if (q == table::Quantity::Horse && !horseAt_) horseAt_ = i;
        if (q == table::Quantity::HorseId && !horseIdAt_) horseIdAt_ = i;
    }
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
    const std::optional<Surface> surface = surfaceOf(fields, rating);
    if (!surface) return;
    const std::string_view date = dateOf(fields);
    const std::string_view venue = rated(fields, Column::Venue);
    const std::string_view race =
        fields[at(VariantColumn::RaceId) ? *at(VariantColumn::RaceId) : *at(VariantColumn::RaceNumber)];
    // Kept by the fields the race key is made of, not the surface: a race is
    // found whatever surface its record names, and a race of runs on both
    // (bench/variant's realistic input) missed its slot twice as often
    // (callgrind, 100 000 records: 20 480 looks in the season's table).
    ByFields<variant::Season::RaceTally*>::Key recentKey;
    const bool keepable = recentRaces_.keyOf({date, venue, race}, recentKey);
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
    // Most runs count for no figure: those are tallied without a print. Under
    // the best three indices a horse's second record with a slower time may
    // be of a run that counts, and is looked for among those (a record's
    // bytes read twice give the same index); a placed run's second record is
    // placed too. Measured (--variant on bench/variant's season-1M, placed,
    // 5 turns on one core): looking for every horse's run took 0.96 s
    // against 0.92 s.
    const bool mayBeSecond =
        horsesNamed() && season_->rule() == variant::FigureRule::BestThreeIndices && tally->prints.held() > 0;
    if (!season_->counts(*tally, index, position) && !mayBeSecond) {
        season_->addRun(*tally, index, position);
        return;
    }
    const std::uint64_t print = runPrintOf(fields, input);
    if (!conflicting_.empty() && conflicting_.contains(conflictKeyOf(tally, print))) return;  // a further record
    switch (season_->addRun(*tally, index, position, print)) {
        case variant::RunFate::Taken: break;
        case variant::RunFate::Duplicate:
            if (season_->inFigure(*tally, print)) ++duplicates_;
            break;
        case variant::RunFate::Conflict:
        case variant::RunFate::FurtherConflict:
            conflicting_.insert(conflictKeyOf(tally, print));
            noteConflict(fields, date, venue);
            break;
    }
}

std::uint64_t VariantPass::runPrintOf(std::span<const std::string_view> fields, const RatedInput& input) const {
    if (!horsesNamed()) return input.recordPrint();
    // As kestrova-form tells horses: the identifier wins, else the name's key.
    std::string_view horse = text::fieldAt(fields, horseIdAt_);
    char kind = 'i';
    if (!horseIdAt_) {
        horse = variant::horseNameKey(text::fieldAt(fields, horseAt_), nameKey_);
        kind = 'n';
    }
    if (horse.empty()) return input.recordPrint();
    return variant::mixBits(std::hash<std::string_view>{}(horse) ^ static_cast<unsigned char>(kind));
}

std::uint64_t VariantPass::conflictKeyOf(const variant::Season::RaceTally* race, std::uint64_t print) const noexcept {
    return variant::mixBits(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(race)) ^ print);
}

void VariantPass::noteConflict(std::span<const std::string_view> fields, std::string_view date,
                               std::string_view venue) {
    std::string_view horse = text::fieldAt(fields, horseAt_);
    if (horse.empty()) horse = text::fieldAt(fields, horseIdAt_);
    // The date as kestrova-form writes it, where it reads as one.
    const text::DateReading read = text::readDate(text::trimBlanks(date));
    const std::string shownDate =
        std::holds_alternative<text::RunDate>(read) ? text::dateText(std::get<text::RunDate>(read)) : std::string(date);
    const std::string_view race =
        text::fieldAt(fields, at(VariantColumn::RaceId) ? at(VariantColumn::RaceId) : at(VariantColumn::RaceNumber));
    conflicts_.push_back({std::string(horse), variant::conflictMessage(shownDate, text::trimBlanks(venue), race)});
}

bool VariantPass::conflictingRun(std::span<const std::string_view> fields, const Rating& rating,
                                 const RatedInput& input) const {
    if (!season_ || rating.refusal() || !surfaceOf(fields, rating)) return false;
    const variant::Season::RaceTally* race = season_->findRace(raceKeyOf(fields));
    return race != nullptr && conflicting_.contains(conflictKeyOf(race, runPrintOf(fields, input)));
}

VariantPass::DayVariant VariantPass::dayVariant(std::optional<long long> tenths) {
    DayVariant day;
    if (!tenths) return day;
    day.has = true;
    day.tenths = *tenths;
    std::string text;
    decimal::appendFixed(text, *tenths, 1);
    if (text.size() > day.text.size()) {
        day.size = DayVariant::kBig;
    } else {
        std::char_traits<char>::copy(day.text.data(), text.data(), text.size());
        day.size = static_cast<std::uint8_t>(text.size());
    }
    return day;
}

const VariantPass::DayVariant* VariantPass::dayVariantOf(std::span<const std::string_view> fields,
                                                         const Rating& rating) const {
    if (!season_) return nullptr;
    const std::optional<Surface> surface = surfaceOf(fields, rating);
    if (!surface) return nullptr;
    const std::string_view date = dateOf(fields);
    const std::string_view venue = rated(fields, Column::Venue);
    ByFields<DayVariant>::Key recentKey;
    const DayVariant* day = &dayMade_;
    if (!recentDays_.keyOf({date, venue, surfaceByte(*surface)}, recentKey)) {
        dayMade_ = dayVariant(season_->variantTenths(keys_.day(date, venue, *surface)));
    } else if (const auto* kept = recentDays_.find(recentKey)) {
        day = &kept->value;
    } else {
        recentDays_.keep(recentKey, dayVariant(season_->variantTenths(keys_.day(date, venue, *surface))));
        day = &recentDays_.find(recentKey)->value;
    }
    return day->has ? day : nullptr;
}

bool VariantPass::adjustedOf(std::span<const std::string_view> fields, const Rating& rating, long long variantTenths,
                             long long& adjusted) const {
    if (rating.refusal()) return false;
    decimal::Exact points;
    if (weight_) {
        const std::optional<decimal::Exact> p = variant::weightPoints(*weight_, fields[*at(VariantColumn::Weight)]);
        if (!p) return false;
        points = *p;
    }
    // Nearly every index is shown in whole tenths (97.3, 88) and, without a
    // weight rule, its adjusted index is then a difference of two counts of
    // tenths, exact as it stands: worked so, in 64 bits. Read, summed and
    // rounded as 128-bit fractions, this took 158 M of --variant's 765 M
    // instructions on 100 000 records of bench/variant's realistic input;
    // so, 54 M.
    if (!weight_ && variantTenths < kTenthsLimit && variantTenths > -kTenthsLimit) {
        if (const std::optional<long long> index = wholeTenths(rating.result.displayText())) {
            const long long sum = *index - variantTenths;
            if (sum >= kTenthsLimit || sum <= -kTenthsLimit) return false;  // none, as the rounding gives
            adjusted = sum;
            return true;
        }
    }
    // The index as written, read from its text where the rating has made it.
    const std::optional<decimal::Exact> shown = rating.result.displayText().empty()
                                                    ? decimal::shownValue(rating.result.sisuu())
                                                    : decimal::readDecimal(rating.result.displayText());
    if (!shown) return false;
    const std::optional<long long> worked = variant::adjustedTenths(*shown, variantTenths, points);
    if (!worked) return false;
    adjusted = *worked;
    return true;
}

VariantPass::Tenths VariantPass::tenthsOf(std::span<const std::string_view> fields, const Rating& rating) const {
    const DayVariant* day = dayVariantOf(fields, rating);
    if (!day) return {};
    Tenths tenths{day->tenths, std::nullopt};
    long long adjusted = 0;
    if (adjustedOf(fields, rating, day->tenths, adjusted)) tenths.adjusted = adjusted;
    return tenths;
}

void VariantPass::columnsOf(std::span<const std::string_view> fields, const Rating& rating, std::string& variantText,
                            std::string& adjustedText) const {
    variantText.clear();
    adjustedText.clear();
    // Plain numbers, not tenthsOf's optionals: an optional made by its parts
    // and copied whole at once waited for them, a stall on every record
    // (perf, bench/variant's realistic-1M: tenthsOf 7.7 % of --variant's time).
    // The day's text is made once, when its slot is filled: written for every
    // record it took 13 M of --variant's 536 M instructions (callgrind, 100 000
    // records of bench/variant's realistic input).
    const DayVariant* day = dayVariantOf(fields, rating);
    if (!day) return;
    if (day->size == DayVariant::kBig) {
        decimal::appendFixed(variantText, day->tenths, 1);
    } else {
        variantText.assign(day->shown());
    }
    long long adjusted = 0;
    if (adjustedOf(fields, rating, day->tenths, adjusted)) decimal::appendFixed(adjustedText, adjusted, 1);
}

}  // namespace kestrova::rate

/*
 * Connects the rated records to the variant calculation over two readings of the input.
 * adoptHeader() fixes the column positions and creates the season, tally() feeds it runs, settle()
 * closes it, and columnsOf() then produces the two output texts for a record. Variants given by
 * the user wait in given_ until settle() hands them over, so they can arrive before any header is
 * known. Small caches of recent races, days and surface texts spare repeated lookups for
 * neighbouring records.
 */
#include "rate/variant_pass.hpp"

#include <algorithm>

#include "names/field_text.hpp"
#include "rate/course_text.hpp"
#include "variant/race_fields.hpp"
#include "variant/tenths.hpp"

namespace kestrova::rate {
namespace {

using variant::VariantColumn;

// As the rater reads it: trimmed, half-width kana in full width.
names::SurfaceName surfaceNamed(const ColumnPositions& at, std::string_view text) {
    names::FieldReader reader;
    // With separate surface and distance columns the text is a surface alone; in the other forms
    // the surface is taken out of a longer course text.
    if (at.course == CourseForm::SurfaceAndDistance) return names::readSurface(reader.read(text));
    return readCourseText(reader.read(text)).surface;
}

}  // namespace

// Only checks and leaves the pass unchanged. Passing weight_.has_value() makes the weight column
// compulsory just when a weight adjustment was asked for.
std::vector<std::string> VariantPass::checkHeader(std::span<const std::string> header, const ColumnPositions&) const {
    const std::vector<std::string_view> cells(header.begin(), header.end());
    return variant::locateVariantColumns(cells, weight_.has_value()).problems;
}

// Must run before the first tally(), which uses season_ without testing it. The header should have
// passed checkHeader(), since the positions are stored here without looking at the problems.
void VariantPass::adoptHeader(std::span<const std::string> header, const ColumnPositions& rated,
                              const RaceValues& values) {
    const std::vector<std::string_view> cells(header.begin(), header.end());
    columns_ = variant::locateVariantColumns(cells, weight_.has_value()).positions;
    rated_ = rated;
    for (std::size_t c = 0; c < kColumnCount; ++c) values_[c] = values[c].value_or(std::string());
    width_ = header.size();
    // The same finish column decides whether tally() passes positions, so the rule and the data it
    // needs go together.
    season_.emplace(rated.find(Column::Finish) ? variant::FigureRule::FirstThreeFinishers
                                               : variant::FigureRule::BestThreeIndices);
}

std::optional<long long> VariantPass::giveVariant(std::string_view date, std::string_view venue, Surface surface,
                                                  long long tenths) {
    // try_emplace leaves an existing entry alone: after 12 tenths, a second call for the same day
    // with 15 returns 12 and keeps 12.
    const auto [at, added] = given_.try_emplace(keys_.day(date, venue, surface), tenths);
    if (!added) return at->second;
    return std::nullopt;
}

void VariantPass::settle() {
    // An empty season still lets the given variants be settled and looked up.
    if (!season_) season_.emplace(variant::FigureRule::BestThreeIndices);  // no input had a usable header
    for (const auto& [day, tenths] : given_) season_->giveVariant(day, tenths);
    season_->settle();
}

// Gives nothing for a record whose width differs from the header's. tally() and tenthsOf() call
// this first and stop on nothing, which is what makes their later indexing by column position
// valid.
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
    // Remembers the last text read and its result, including a result of no surface; surfaceKnown_
    // tells that from nothing remembered yet. Being written from a const method, this cache rules
    // out concurrent calls on one pass.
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

variant::RaceKey VariantPass::raceKeyOf(std::span<const std::string_view> fields) const {
    // A race id wins over the race number. Without one, both date and race number are dereferenced
    // unchecked, which holds because locateVariantColumns() reports a header lacking either.
    if (const auto id = at(VariantColumn::RaceId)) return keys_.raceWithId(fields[*id]);
    // By date, venue and number only: a race is one race whatever surface a
    // faulty record of it names.
    return keys_.race(fields[*at(VariantColumn::Date)], rated(fields, Column::Venue),
                      fields[*at(VariantColumn::RaceNumber)]);
}

void VariantPass::tally(std::span<const std::string_view> fields, const Rating& rating) {
    if (rating.refusal()) return;
    const std::optional<Surface> surface = surfaceOf(fields);
    if (!surface) return;
    const variant::RaceKey key = raceKeyOf(fields);
    // The hash picks one slot and the full key is then compared, so two races sharing a slot only
    // evict each other. The slot holds a pointer into the season, so a tally must keep its address
    // while other races are added.
    RecentRace& recent = recentRaces_[variant::RaceKeyHash{}(key) % kRecent];
    if (!recent.race || !(recent.key == key)) {
        variant::Season::RaceTally* race = season_->findRace(key);
        if (!race) {
            // The race's day and class are those of its first rated run.
            const auto field = [&](std::optional<std::size_t> i) { return i ? fields[*i] : std::string_view{}; };
            std::optional<variant::RaceClass> raceClass = variant::readRaceClass(field(at(VariantColumn::Class)));
            // The race name is tried only when the class column is absent or does not read as a
            // class.
            if (!raceClass) raceClass = variant::readRaceClass(field(at(VariantColumn::RaceName)));
            const variant::DayKey day =
                keys_.day(fields[*at(VariantColumn::Date)], rated(fields, Column::Venue), *surface);
            race = &season_->raceFor(key, day, raceClass);
        }
        recent = {key, race};
    }
    std::optional<int> position;
    if (const auto f = rated_.find(Column::Finish)) position = variant::readFinishPosition(fields[*f]);
    season_->addRun(*recent.race, rating.result.sisuu(), position);
}

// Returns as much as is known: nothing without a surface or a variant, the variant alone for a
// refused record or an unreadable weight, otherwise both. Call it after settle(), because a slot
// filled earlier would go on giving its old answer.
VariantPass::Tenths VariantPass::tenthsOf(std::span<const std::string_view> fields, const Rating& rating) const {
    if (!season_) return {};
    const std::optional<Surface> surface = surfaceOf(fields);
    if (!surface) return {};
    const variant::DayKey day = keys_.day(fields[*at(VariantColumn::Date)], rated(fields, Column::Venue), *surface);
    RecentDay& recent = recentDays_[variant::mixBits(day) % kRecent];
    // A day without a variant is cached too; used separates that from a slot never filled.
    if (!recent.used || recent.key != day) recent = {day, season_->variantTenths(day), true};
    if (!recent.tenths) return {};
    Tenths tenths{recent.tenths, std::nullopt};
    if (rating.refusal()) return tenths;
    // Stays zero without a weight option, so adjusted is then index less variant: 100 with 20
    // tenths gives 98.0.
    double points = 0.0;
    if (weight_) {
        const std::optional<double> p = variant::weightPoints(*weight_, fields[*at(VariantColumn::Weight)]);
        if (!p) return tenths;
        points = *p;
    }
    tenths.adjusted = variant::adjustedTenths(rating.result.sisuu(), *recent.tenths, points);
    return tenths;
}

void VariantPass::columnsOf(std::span<const std::string_view> fields, const Rating& rating, std::string& variantText,
                            std::string& adjustedText) const {
    // Cleared first, so reused buffers come out empty for a value that is missing.
    variantText.clear();
    adjustedText.clear();
    const Tenths tenths = tenthsOf(fields, rating);
    if (tenths.variant) variant::appendTenthsText(variantText, *tenths.variant);
    if (tenths.adjusted) variant::appendTenthsText(adjustedText, *tenths.adjusted);
}

}  // namespace kestrova::rate

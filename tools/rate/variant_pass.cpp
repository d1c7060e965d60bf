#include "rate/variant_pass.hpp"

#include "names/names.hpp"
#include "rate/course_text.hpp"
#include "variant/race_fields.hpp"
#include "variant/tenths.hpp"
#include "variant/text_forms.hpp"

namespace kestrova::rate {
namespace {

using variant::VariantColumn;

names::SurfaceName surfaceOf(const ColumnPositions& at, std::span<const std::string_view> fields) {
    switch (at.course) {
        case CourseForm::SurfaceAndDistance:
            return names::readSurface(variant::trimBlanks(fields[at.of(Column::Surface)]));
        case CourseForm::Course: return readCourseText(variant::trimBlanks(fields[at.of(Column::Course)])).surface;
        case CourseForm::CourseInDistance:
            return readCourseText(variant::trimBlanks(fields[at.of(Column::Distance)])).surface;
    }
    return names::SurfaceName::Unknown;
}

}  // namespace

std::vector<std::string> VariantPass::adoptHeader(std::span<const std::string_view> header,
                                                  const ColumnPositions& rated) {
    variant::VariantHeaderCheck check = variant::locateVariantColumns(header, weight_.has_value());
    rated_ = rated;
    columns_ = check.positions;
    width_ = header.size();
    // The second reading meets the same header again; what the first tallied stays.
    if (!season_) {
        season_.emplace(at(VariantColumn::Finish) ? variant::FigureRule::FirstThreeFinishers
                                                  : variant::FigureRule::BestThreeIndices);
    }
    return std::move(check.problems);
}

void VariantPass::settle() {
    if (!season_) season_.emplace(variant::FigureRule::BestThreeIndices);  // no input had a usable header
    for (const auto& [day, tenths] : given_) season_->giveVariant(day, tenths);
    season_->settle();
}

void VariantPass::markRead(std::vector<bool>& read) const {
    for (std::size_t c = 0; c < variant::kVariantColumnCount; ++c) {
        const auto column = static_cast<VariantColumn>(c);
        if (column == VariantColumn::Variant || column == VariantColumn::Adjusted) continue;
        if (const auto i = columns_.find(column); i && *i < read.size()) read[*i] = true;
    }
}

bool VariantPass::dayOf(std::span<const std::string_view> fields, std::string& key) const {
    if (fields.size() != width_) return false;
    const names::SurfaceName surface = surfaceOf(rated_, fields);
    if (surface != names::SurfaceName::Turf && surface != names::SurfaceName::Dirt) return false;
    key = variant::dayKeyOf(variant::dateKey(fields[*at(VariantColumn::Date)]), fields[rated_.of(Column::Venue)],
                            surface == names::SurfaceName::Turf ? Surface::Turf : Surface::Dirt);
    return true;
}

void VariantPass::raceOf(std::span<const std::string_view> fields, std::string& key) const {
    if (const auto id = at(VariantColumn::RaceId)) {
        key = "id\t";
        key += variant::trimBlanks(fields[*id]);
        return;
    }
    // The day key less its surface would do, but a race is one race whatever
    // surface a faulty record names.
    key = variant::dateKey(fields[*at(VariantColumn::Date)]);
    key += '\t';
    const std::string_view venue = variant::trimBlanks(fields[rated_.of(Column::Venue)]);
    const std::optional<Venue> known = names::readVenue(venue);
    key += known ? venueText(*known) : venue;
    key += '\t';
    key += variant::raceNumberKey(fields[*at(VariantColumn::RaceNumber)]);
}

void VariantPass::tally(std::span<const std::string_view> fields, const Rating& rating) {
    if (!rating.refusal().empty() || !dayOf(fields, dayKey_)) return;
    raceOf(fields, raceKey_);
    std::optional<variant::RaceClass> raceClass;
    if (const auto c = at(VariantColumn::Class)) raceClass = variant::readRaceClass(fields[*c]);
    if (!raceClass) {
        if (const auto n = at(VariantColumn::RaceName)) raceClass = variant::readRaceClass(fields[*n]);
    }
    std::optional<int> position;
    if (const auto f = at(VariantColumn::Finish)) position = variant::readFinishPosition(fields[*f]);
    season_->addRun(raceKey_, dayKey_, raceClass, rating.result.sisuu(), position);
}

void VariantPass::columnsOf(std::span<const std::string_view> fields, const Rating& rating, std::string& variantText,
                            std::string& adjustedText) const {
    variantText.clear();
    adjustedText.clear();
    if (!season_ || !dayOf(fields, dayKey_)) return;
    const std::optional<long long> tenths = season_->variantTenths(dayKey_);
    if (!tenths) return;
    variantText = variant::tenthsText(*tenths);
    if (!rating.refusal().empty()) return;
    double points = 0.0;
    if (weight_) {
        const std::optional<double> p = variant::weightPoints(*weight_, fields[*at(VariantColumn::Weight)]);
        if (!p) return;
        points = *p;
    }
    if (const auto adjusted = variant::adjustedTenths(rating.result.sisuu(), *tenths, points)) {
        adjustedText = variant::tenthsText(*adjusted);
    }
}

}  // namespace kestrova::rate

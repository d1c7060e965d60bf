#include "rate/variant_pass.hpp"

#include "names/field_text.hpp"
#include "names/names.hpp"
#include "rate/course_text.hpp"
#include "variant/race_fields.hpp"
#include "variant/tenths.hpp"
#include "variant/text_forms.hpp"

namespace kestrova::rate {
namespace {

using variant::VariantColumn;

// As the rater reads it: trimmed, half-width kana in full width.
names::SurfaceName surfaceOf(const ColumnPositions& at, std::string_view surface, std::string_view course,
                             std::string_view distance) {
    names::FieldReader reader;
    switch (at.course) {
        case CourseForm::SurfaceAndDistance: return names::readSurface(reader.read(surface));
        case CourseForm::Course: return readCourseText(reader.read(course)).surface;
        case CourseForm::CourseInDistance: return readCourseText(reader.read(distance)).surface;
    }
    return names::SurfaceName::Unknown;
}

}  // namespace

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

void VariantPass::settle() {
    if (!season_) season_.emplace(variant::FigureRule::BestThreeIndices);  // no input had a usable header
    for (const auto& [day, tenths] : given_) season_->giveVariant(day, tenths);
    season_->settle();
}

bool VariantPass::dayOf(std::span<const std::string_view> fields, std::string& key) const {
    if (fields.size() != width_) return false;
    const names::SurfaceName surface = surfaceOf(rated_, rated(fields, Column::Surface), rated(fields, Column::Course),
                                                 rated(fields, Column::Distance));
    if (surface != names::SurfaceName::Turf && surface != names::SurfaceName::Dirt) return false;
    key = variant::dayKeyOf(variant::dateKey(fields[*at(VariantColumn::Date)]), rated(fields, Column::Venue),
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
    const std::string_view venue = variant::trimBlanks(rated(fields, Column::Venue));
    const std::optional<Venue> known = names::readVenue(venue);
    key += known ? venueText(*known) : venue;
    key += '\t';
    key += variant::raceNumberKey(fields[*at(VariantColumn::RaceNumber)]);
}

void VariantPass::tally(std::span<const std::string_view> fields, const Rating& rating) {
    if (rating.refusal() || !dayOf(fields, dayKey_)) return;
    raceOf(fields, raceKey_);
    std::optional<variant::RaceClass> raceClass;
    if (const auto c = at(VariantColumn::Class)) raceClass = variant::readRaceClass(fields[*c]);
    if (!raceClass) {
        if (const auto n = at(VariantColumn::RaceName)) raceClass = variant::readRaceClass(fields[*n]);
    }
    std::optional<int> position;
    if (const auto f = rated_.find(Column::Finish)) position = variant::readFinishPosition(fields[*f]);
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
    if (rating.refusal()) return;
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

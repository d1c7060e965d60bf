#include "form/history_reader.hpp"

#include <cstring>
#include <system_error>

#include "form/race_course.hpp"
#include "i18n/error_text.hpp"
#include "i18n/translate.hpp"
#include "lib/table/file_source.hpp"
#include "lib/text/date_text.hpp"
#include "lib/text/field_text.hpp"
#include "lib/variant/horse_key.hpp"
#include "lib/variant/keys.hpp"
#include "lib/variant/run_fate.hpp"
#include "lib/variant/run_key.hpp"

namespace kestrova::form {
namespace {

text::DateReading dateOf(std::span<const std::string_view> fields, const HorseColumns& c) {
    if (!c.datesInParts()) return text::readDate(text::fieldAt(fields, c.find(HorseColumn::Date)));
    return text::readDate(text::fieldAt(fields, c.find(HorseColumn::Year)),
                          text::fieldAt(fields, c.find(HorseColumn::Month)),
                          text::fieldAt(fields, c.find(HorseColumn::Day)));
}

constexpr Refusal refusalOf(text::DateFault f) noexcept {
    switch (f) {
        case text::DateFault::Missing: return Refusal::DateMissing;
        case text::DateFault::Ambiguous: return Refusal::DateAmbiguous;
        case text::DateFault::Invalid: return Refusal::DateInvalid;
    }
    return Refusal::DateInvalid;
}

// Counts the bytes read, for the progress meter.
class MeteredBytes final : public table::InputBytes {
public:
    MeteredBytes(table::InputBytes& bytes, ProgressMeter& meter) : bytes_(bytes), meter_(meter) {}
    std::size_t read(std::span<char> out) override {
        const std::size_t n = bytes_.read(out);
        read_ += n;
        meter_.advance(read_);
        return n;
    }
    void makeRewindable() override { bytes_.makeRewindable(); }
    void rewind() override {
        bytes_.rewind();
        read_ = 0;
    }

private:
    table::InputBytes& bytes_;
    ProgressMeter& meter_;
    std::uint64_t read_ = 0;
};

}  // namespace

RunReading readRun(const rate::RatedLine& line, const HorseColumns& c, const rate::VariantPass* variant,
                   std::string& nameKey) {
    RunReading run;
    const rate::Rating& rating = line.rating;
    const std::optional<Refusal> refusal = rating.refusal();
    if (refusal && stageOf(*refusal) == RefusalStage::Record) {
        run.refusal = *refusal;
        return run;
    }
    const std::span<const std::string_view> fields = line.fields;
    const std::string_view id = text::fieldAt(fields, c.find(HorseColumn::HorseId));
    run.name = text::fieldAt(fields, c.find(HorseColumn::Horse));
    // Without identifiers a horse is its name's key, so that one horse
    // printed in two widths or with its marks is one horse.
    run.byId = c.find(HorseColumn::HorseId).has_value();
    run.horse = run.byId ? id : variant::horseNameKey(run.name, nameKey);
    if (run.horse.empty()) {
        run.refusal = Refusal::HorseMissing;
        return run;
    }
    const text::DateReading date = dateOf(fields, c);
    if (const text::DateFault* fault = std::get_if<text::DateFault>(&date)) {
        run.refusal = refusalOf(*fault);
        return run;
    }
    run.date = std::get<text::RunDate>(date);
    run.known = true;
    if (refusal) {
        run.refusal = *refusal;
        return run;
    }
    run.index = rating.result.sisuu();
    if (variant) {
        const rate::VariantPass::Tenths tenths = variant->tenthsOf(fields, rating);
        if (tenths.adjusted)
            run.adjusted = static_cast<double>(*tenths.adjusted) / 10.0;
        else
            run.refusal = Refusal::AdjustedMissing;
    }
    return run;
}

void ResultReader::read(const std::string& path) {
    path_ = path;
    const std::string label = path == "-" ? std::string(i18n::translate("standard input")) : path;
    try {
        // Standard input read once already, for --adjusted, is read from where that kept it.
        std::optional<table::FileSource> opened;
        table::InputBytes* source = standardInput_;
        if (path == "-" && standardInput_) {
            standardInput_->rewind();
        } else if (path == "-") {
            // Kept: a reader may read it again from where its encoding was told.
            source = &standardInputRead_.emplace(path);
        } else {
            source = &opened.emplace(path);
        }
        std::optional<MeteredBytes> metered;
        if (meter_ != nullptr && path != "-") {
            meter_->start(path);
            metered.emplace(*source, *meter_);
        }
        table::InputBytes& bytes = metered ? static_cast<table::InputBytes&>(*metered) : *source;
        rate::RatedInput input(bytes, label, options_, report_);
        reading_ = &bytes;
        readRecords(input, label);
        reading_ = nullptr;
        inputEnded();
        if (meter_ != nullptr && path != "-") meter_->finish();
        dataError_ = dataError_ || input.dataError();
        usageError_ = usageError_ || input.usageError();
    } catch (const std::system_error& e) {
        reading_ = nullptr;
        inputEnded();
        if (meter_ != nullptr) meter_->finish();
        // Opening or reading failed; the runs read before the fault still count.
        report_(label, i18n::errorText(e.code()));
        inputError_ = true;
    }
}

std::optional<HorseColumns> ResultReader::horseColumnsOf(const rate::RatedInput& input, const std::string& label,
                                                         const std::vector<std::string>& moreProblems) {
    if (!input.usable()) return std::nullopt;  // reported by the reading
    HorseColumnsCheck check = locateHorseColumns(input.header(), true);
    check.problems.insert(check.problems.end(), moreProblems.begin(), moreProblems.end());
    if (!check.problems.empty()) {
        const std::string where = label + ":" + std::to_string(input.headerLine());
        for (const std::string& p : check.problems) report_(where, p);
        report_(where, i18n::translate("input skipped"));
        dataError_ = true;
        return std::nullopt;
    }
    if (!firstForm_) firstForm_ = InputForm{input.encoding(), input.hadByteOrderMark(), input.crlf()};
    return check.columns;
}

ResultReader::RefusedRun ResultReader::refusedRunOf(const RunReading& run, const rate::RatedInput& input,
                                                    std::string_view venue, std::string_view race, bool raceIsId) {
    // A run refused with an index (adjusted-missing) is one run only at the
    // same index, as a rated one is.
    std::uint64_t indexBits;
    std::memcpy(&indexBits, &run.index, sizeof indexBits);
    const auto refusal = static_cast<std::uint64_t>(*run.refusal) << 56 ^ indexBits;
    const std::uint64_t key =
        run.known ? variant::mixBits((std::uint64_t{variant::runKeyOf(run.date, venue, race, raceIsId)} << 32 ^
                                      std::hash<std::string_view>{}(run.horse)) +
                                     variant::mixBits(refusal))
                  : variant::mixBits(input.recordPrint() ^ refusal);
    return {*run.refusal, key};
}

void ResultReader::countRefusal(const RefusedRun& refused) {
    if (refusedRuns_.insert(refused.key).second) refusals_.count(refused.refusal);
}

void ResultReader::countRefusal(const RunReading& run, const rate::RatedInput& input, std::string_view venue,
                                std::string_view race, bool raceIsId) {
    countRefusal(refusedRunOf(run, input, venue, race, raceIsId));
}

void HistoryReader::readRecords(rate::RatedInput& input, const std::string& label) {
    const std::optional<HorseColumns> columns = horseColumnsOf(input, label);
    if (!columns) return;
    const variant::RunKeyColumns runAt = variant::locateRunKeyColumns(input.header());
    const std::uint64_t from = order_;
    // --jobs: the rest is cut into pieces from the first record on.
    bool pieces = jobs_ > 1;
    for (rate::RatedLine line; input.next(line);) {
        if (line.kind != table::LineKind::Record) continue;
        take(line, input, *columns, runAt);
        if (pieces) {
            if (readInPieces(input, *columns, runAt)) break;
            pieces = false;
        }
    }
    inputs_.push_back({path_, from, order_});
}

void HistoryReader::take(const rate::RatedLine& line, const rate::RatedInput& input, const HorseColumns& c,
                         const variant::RunKeyColumns& runAt) {
    const std::uint64_t order = order_++;
    PendingRun& run = pending_[(first_ + queued_) % kAhead];
    RefusedRun refused;
    if (!readPending(line, input, c, runAt, run, nameKey_, refused)) {
        countRefusal(refused);
        return;
    }
    run.order = order;
    queue(run);
}

bool HistoryReader::readPending(const rate::RatedLine& line, const rate::RatedInput& input, const HorseColumns& c,
                                const variant::RunKeyColumns& runAt, PendingRun& run, std::string& nameKey,
                                RefusedRun& refused) const {
    const RunReading reading = readRun(line, c, variant_, nameKey);
    const rate::ColumnPositions& race = input.columns();
    const std::span<const std::string_view> fields = line.fields;
    if (reading.refusal) {
        refused = refusedRunOf(reading, input, text::fieldAt(fields, race.find(rate::Column::Venue)),
                               variant::raceTextOf(fields, runAt), runAt.raceId.has_value());
        return false;
    }
    run.date = reading.date;
    run.index = variant_ ? *reading.adjusted : reading.index;
    // The course as the rater read it: its metres are read only for a
    // filter, or when the run turns out to be a horse's latest.
    run.surface = line.rating.surface;
    const std::string_view venue = text::fieldAt(fields, race.find(rate::Column::Venue));
    const std::string_view raceText = variant::raceTextOf(fields, runAt);
    run.setTexts({reading.horse, reading.name, venue, line.rating.distance, raceText});
    run.byId = reading.byId;
    // The venue as the rater read it: one of the ten is not read again. Measured
    // (bench/form/run.sh -f history-1M, A/B in one run): 0.575 s read again, 0.536 s.
    const std::int8_t v = line.rating.venue;
    run.runKey = variant::runKeyOfVenueKey(
        run.date, v >= 0 ? kVenueTexts[static_cast<std::size_t>(v)] : variant::venueKeyOf(venue), raceText,
        runAt.raceId.has_value());
    run.hash = FormBook::hashOf(reading.horse);
    return true;
}

// Sized once and then copied into: the buffer is reused from run to run, so
// this seldom allocates, and five appends each checking the room cost more.
void HistoryReader::PendingRun::setTexts(std::initializer_list<std::string_view> all) {
    std::size_t t = 0;
    for (const std::string_view s : all) {
        // ends holds running totals: lengths 2, 4 and 0 give 2, 6 and 6, so text t lies from
        // ends[t] to ends[t + 1].
        ends[t + 1] = ends[t] + s.size();
        ++t;
    }
    texts.resize(ends[t]);
    t = 0;
    for (const std::string_view s : all) {
        // An empty view may hold a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (!s.empty()) std::memcpy(texts.data() + ends[t], s.data(), s.size());
        ++t;
    }
}

// Prefetching goes in two steps: the slot for the run just added, then the horse for the run
// kHorseAhead places before it, whose slot has had time to arrive. Once kAhead runs wait, the
// oldest is entered.
void HistoryReader::queue(PendingRun& run) {
    book_.prefetchSlot(run.hash);
    ++queued_;
    if (queued_ > kHorseAhead) book_.prefetchHorse(pending_[(first_ + queued_ - 1 - kHorseAhead) % kAhead].hash);
    if (queued_ < kAhead) return;
    enter(pending_[first_]);
    first_ = (first_ + 1) % kAhead;
    --queued_;
}

void HistoryReader::flush() {
    for (; queued_ > 0; --queued_) {
        enter(pending_[first_]);
        first_ = (first_ + 1) % kAhead;
    }
}

void HistoryReader::enter(const PendingRun& run) {
    const RaceCourse course =
        book_.readsCourse() ? raceCourseOf(run.surface, run.text(PendingRun::Distance)) : RaceCourse{};
    Horse* latest = book_.add({run.text(PendingRun::Horse), run.text(PendingRun::Name), run.date, run.order, run.index,
                               course.surface, course.distance, run.byId, run.runKey},
                              run.hash);
    switch (book_.lastFate()) {
        case RunFate::Taken: break;
        case RunFate::Duplicate: ++duplicates_; return;
        case RunFate::Conflict:
            variant::countFate(RunFate::Conflict, refusals_);
            report_(
                run.text(run.text(PendingRun::Name).empty() ? PendingRun::Horse : PendingRun::Name),
                variant::conflictMessage(dateText(run.date), run.text(PendingRun::Venue), run.text(PendingRun::Race)));
            return;
        case RunFate::FurtherConflict: variant::countFate(RunFate::FurtherConflict, refusals_); return;
    }
    if (latest == nullptr) return;
    latest->lastCourse.keep(run.text(PendingRun::Venue), courseSurfaceOf(run.surface), run.text(PendingRun::Distance));
}

void HistoryReader::findLostCourses() {
    const std::vector<FormBook::CourseWanted> wanted = book_.coursesWanted();
    std::span<const FormBook::CourseWanted> rest = wanted;
    for (const InputOrders& input : inputs_) {
        // Of an input whose reading failed half way: no range to read again.
        while (!rest.empty() && rest.front().order < input.from) rest = rest.subspan(1);
        std::size_t in = 0;
        while (in < rest.size() && rest[in].order < input.to) ++in;
        if (in > 0) readCoursesAgain(input, rest.first(in));
        rest = rest.subspan(in);
    }
}

// The records are counted as the first reading counted them: every record
// of an input whose horse columns were found. Only the wanted ones are
// rated, for the course the rater reads: every one rated again,
// bench/form's history-1M (whose runs, without race numbers, give runs of
// two times) took 20 % longer, A/B in one run.
void HistoryReader::readCoursesAgain(const InputOrders& input, std::span<const FormBook::CourseWanted> wanted) {
    try {
        std::optional<table::FileSource> opened;
        table::InputBytes* source = standardInput_       ? standardInput_
                                    : standardInputRead_ ? &*standardInputRead_
                                                         : nullptr;
        if (input.path != "-") {
            source = &opened.emplace(input.path);
        } else if (source == nullptr) {
            return;
        } else {
            source->rewind();  // throws where it was read as it came (a pipe, with --encoding)
        }
        table::TableInput again(*source, input.path, options_, [](std::string_view, std::string_view) {});
        again.allowNoRecords();
        rate::ColumnPositions race;
        if (!again.findHeader(rate::ratedHeaderTest(options_, race))) return;
        const rate::RecordRater rater(race, again.header().size(), options_.windowFallback, options_.values, false,
                                      options_.lines);
        std::uint64_t order = input.from;
        for (table::TableLine line; !wanted.empty() && again.next(line);) {
            if (line.kind != table::LineKind::Record) continue;
            if (order++ != wanted.front().order) continue;
            const std::span<const std::string_view> fields = line.fields;
            const rate::Rating rating = rater.rate(fields);
            wanted.front().horse->lastCourse.keep(text::fieldAt(fields, race.find(rate::Column::Venue)),
                                                  courseSurfaceOf(rating.surface), rating.distance);
            wanted = wanted.subspan(1);
        }
    } catch (const std::system_error&) {
        // Told by the first reading, or not to be read again: the course stays unknown.
    }
}

}  // namespace kestrova::form

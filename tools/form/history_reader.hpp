// Result files read into the form book: every record rated as kestrova-rate
// rates it, then given to its horse on its date, or counted as refused.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "form/form_book.hpp"
#include "form/horse_columns.hpp"
#include "form/race_course.hpp"
#include "form/standard_output.hpp"
#include "lib/rating/rated_input.hpp"
#include "lib/refusals/refusal_tally.hpp"
#include "lib/table/encoding/encoding.hpp"
#include "lib/table/file_source.hpp"
#include "lib/variant/run_key.hpp"
#include "lib/variant/variant_pass.hpp"

namespace kestrova::form {

// Told how far an input has been read, for a person watching.
class ProgressMeter {
public:
    virtual ~ProgressMeter() = default;
    virtual void start(const std::string& path) = 0;
    virtual void advance(std::uint64_t bytesRead) = 0;
    virtual void finish() = 0;
};

// A record as a horse's run: whose it is, when, and its index, or why it
// gives none.
struct RunReading {
    // The identifier where the header has one, else the name's key, so that
    // one horse printed in two widths or with its marks is one horse.
    std::string_view horse;
    std::string_view name;  // may be empty when an identifier decides
    bool byId = false;
    text::RunDate date;
    double index = 0.0;  // when rated: no refusal, or only AdjustedMissing
    // With a variant pass: the adjusted index, when the run's day has one.
    std::optional<double> adjusted;
    // The first refusal met in the order a run is tested: the record's own
    // faults, the horse, the date, the rating, then the adjusted index.
    std::optional<Refusal> refusal;
    bool known = false;  // the horse and the date were read
    bool rated() const noexcept { return !refusal || *refusal == Refusal::AdjustedMissing; }
};

// variant may be null; the views point into line and nameKey, a buffer the
// name's key is made in.
RunReading readRun(const rate::RatedLine& line, const HorseColumns& columns, const rate::VariantPass* variant,
                   std::string& nameKey);

// Result files opened and read one after the other, each handed to
// readRecords; what went wrong is reported and remembered, and the run goes
// on with the next input.
class ResultReader {
public:
    // options must outlive the reader; meter may be null.
    ResultReader(const rate::InputOptions& options, table::Reporter report, ProgressMeter* meter = nullptr)
        : options_(options), report_(std::move(report)), meter_(meter) {}
    virtual ~ResultReader() = default;
    ResultReader(const ResultReader&) = delete;
    ResultReader& operator=(const ResultReader&) = delete;

    // "-" is standard input.
    void read(const std::string& path);

    // --jobs: the records of each input read and rated on this many threads.
    void readWithJobs(unsigned jobs) noexcept { jobs_ = jobs; }

    // --adjusted: every run also has its adjusted index from the settled
    // pass. Must outlive the reader.
    void adjustBy(const rate::VariantPass& pass) noexcept { variant_ = &pass; }
    // Standard input read before (for --adjusted, say) is read again from
    // where it was kept. Must outlive the reader.
    void readStandardInputFrom(table::FileSource* standardInput) noexcept { standardInput_ = standardInput; }

    // How the first input that could be read was written: the output is
    // written so unless told otherwise.
    using InputForm = OutputForm;
    const std::optional<InputForm>& firstForm() const noexcept { return firstForm_; }

    const RefusalTally& refusals() const noexcept { return refusals_; }
    RefusalTally& refusals() noexcept { return refusals_; }
    bool dataError() const noexcept { return dataError_; }
    bool inputError() const noexcept { return inputError_; }
    bool usageError() const noexcept { return usageError_; }

protected:
    // The records of one input.
    virtual void readRecords(rate::RatedInput& input, const std::string& label) = 0;
    // After the input's last record, or after a fault reading it.
    virtual void inputEnded() {}
    // The header's horse and date columns, or nothing when the input holds
    // no records or is skipped (the problems reported, moreProblems too).
    std::optional<HorseColumns> horseColumnsOf(const rate::RatedInput& input, const std::string& label,
                                               const std::vector<std::string>& moreProblems = {});
    // A refused run counted, once however often it is read: a run by its
    // horse and run key (and refusal), a record read before its horse and
    // date are by its bytes and its input's header.
    void countRefusal(const RunReading& run, const rate::RatedInput& input, std::string_view venue,
                      std::string_view race, bool raceIsId);
    // The same in two steps, the first on any thread: the refusal and the key
    // it is counted once by.
    struct RefusedRun {
        Refusal refusal{};
        std::uint64_t key = 0;
    };
    static RefusedRun refusedRunOf(const RunReading& run, const rate::RatedInput& input, std::string_view venue,
                                   std::string_view race, bool raceIsId);
    void countRefusal(const RefusedRun& refused);

    const rate::InputOptions& options_;
    table::Reporter report_;
    ProgressMeter* meter_;
    std::string path_;  // of the input being read
    const rate::VariantPass* variant_ = nullptr;
    table::FileSource* standardInput_ = nullptr;
    std::optional<table::FileSource> standardInputRead_;  // standard input as this reader read it
    RefusalTally refusals_;
    std::unordered_set<std::uint64_t> refusedRuns_;  // of countRefusal: few, next to the runs
    std::optional<InputForm> firstForm_;
    std::uint64_t order_ = 0;  // across inputs: a later file's record on one date is the later run
    unsigned jobs_ = 1;
    table::InputBytes* reading_ = nullptr;  // the bytes of the input readRecords is given
    bool dataError_ = false;
    bool inputError_ = false;
    bool usageError_ = false;
};

class HistoryReader final : public ResultReader {
public:
    // options must outlive the reader; meter may be null.
    HistoryReader(FormBook& book, const rate::InputOptions& options, table::Reporter report,
                  ProgressMeter* meter = nullptr)
        : ResultReader(options, std::move(report), meter), book_(book) {}

    // --adjusted: every run counts by its adjusted index from the settled
    // pass, and standard input is read again from where the pass kept it.
    // Both must outlive the reader.
    void adjustBy(const rate::VariantPass& pass, table::FileSource* standardInput) noexcept {
        ResultReader::adjustBy(pass);
        readStandardInputFrom(standardInput);
    }

    // Records of a run read before, with the same time, not counted again.
    std::uint64_t duplicates() const noexcept { return duplicates_; }

    // After every input: the courses a conflict left unknown (the book's
    // coursesWanted) read again from the inputs that hold those records.
    // Standard input read as it came (a pipe, with --encoding) cannot be.
    void findLostCourses();

private:
    // A run read, on its way to the book. The book is touched a few runs
    // behind the reading, with the horse fetched into the cache meanwhile:
    // with 100 000 horses each look-up would otherwise wait on memory. Measured
    // (bench/form/run.sh, A/B in one run): without it history-1M took 15 %
    // longer and history-2M 8 %.
    struct PendingRun {
        // The horse, name, venue, the distance as the rater read it, and the
        // race field, one after the other in one buffer.
        enum Text { Horse, Name, Venue, Distance, Race, kTexts };
        std::string texts;
        std::array<std::size_t, kTexts + 1> ends{};
        text::RunDate date;
        std::uint64_t order = 0;
        double index = 0.0;
        names::SurfaceName surface = names::SurfaceName::Turf;  // as the rater read it
        std::size_t hash = 0;
        bool byId = false;
        std::uint32_t runKey = 0;

        void setTexts(std::initializer_list<std::string_view> all);
        std::string_view text(Text t) const noexcept {
            const auto i = static_cast<std::size_t>(t);
            return std::string_view(texts).substr(ends[i], ends[i + 1] - ends[i]);
        }
    };
    static constexpr std::size_t kAhead = 8;       // runs pending
    static constexpr std::size_t kHorseAhead = 4;  // runs between the slot's fetch and the horse's
    void queue(PendingRun& run);
    void enter(const PendingRun& run);
    void flush();

    struct Piece;
    bool readInPieces(const rate::RatedInput& input, const HorseColumns& at, const variant::RunKeyColumns& runAt);
    // The record as a pending run, all but its order; false when it is
    // refused, and refused says how.
    bool readPending(const rate::RatedLine& line, const rate::RatedInput& input, const HorseColumns& at,
                     const variant::RunKeyColumns& runAt, PendingRun& run, std::string& nameKey,
                     RefusedRun& refused) const;

    void readRecords(rate::RatedInput& input, const std::string& label) override;
    void inputEnded() override { flush(); }
    void take(const rate::RatedLine& line, const rate::RatedInput& input, const HorseColumns& at,
              const variant::RunKeyColumns& runAt);

    // The records an input gave, by their place among all records read.
    struct InputOrders {
        std::string path;
        std::uint64_t from = 0;
        std::uint64_t to = 0;
    };
    void readCoursesAgain(const InputOrders& input, std::span<const FormBook::CourseWanted> wanted);

    FormBook& book_;
    std::vector<InputOrders> inputs_;
    std::array<PendingRun, kAhead> pending_;
    std::size_t first_ = 0;  // the oldest pending run
    std::size_t queued_ = 0;
    std::string nameKey_;
    std::uint64_t duplicates_ = 0;
};

}  // namespace kestrova::form

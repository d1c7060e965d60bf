// Result files read into the form book: every record rated as kestrova-rate
// rates it, then given to its horse on its date, or counted as refused.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "form/form_book.hpp"
#include "form/horse_columns.hpp"
#include "form/race_course.hpp"
#include "form/run_key.hpp"
#include "lib/rating/rated_input.hpp"
#include "lib/refusals/refusal_tally.hpp"
#include "lib/table/encoding/encoding.hpp"
#include "lib/table/file_source.hpp"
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

class HistoryReader {
public:
    // options must outlive the reader; meter may be null.
    HistoryReader(FormBook& book, const rate::InputOptions& options, table::Reporter report,
                  ProgressMeter* meter = nullptr)
        : book_(book), options_(options), report_(std::move(report)), meter_(meter) {}

    // "-" is standard input. Problems are reported and remembered; the run
    // goes on with the next input.
    void read(const std::string& path);

    // --adjusted: every run counts by its adjusted index from the settled
    // pass, and standard input is read again from where the pass kept it.
    // Both must outlive the reader.
    void adjustBy(const rate::VariantPass& pass, table::FileSource* standardInput) noexcept {
        variant_ = &pass;
        standardInput_ = standardInput;
    }

    // How the first input that could be read was written: the output is
    // written so unless told otherwise.
    struct InputForm {
        encoding::Encoding encoding = encoding::Encoding::Utf8;
        bool byteOrderMark = false;
        bool crlf = false;
    };
    const std::optional<InputForm>& firstForm() const noexcept { return firstForm_; }

    const RefusalTally& refusals() const noexcept { return refusals_; }
    // Records of a run read before, with the same time, not counted again.
    std::uint64_t duplicates() const noexcept { return duplicates_; }
    bool dataError() const noexcept { return dataError_; }
    bool inputError() const noexcept { return inputError_; }
    bool usageError() const noexcept { return usageError_; }

private:
    // A run read, on its way to the book. The book is touched a few runs
    // behind the reading, with the horse fetched into the cache meanwhile:
    // with 100 000 horses each look-up would otherwise wait on memory. Measured
    // (bench/form/run.sh, A/B in one run): without it history-1M took 15 %
    // longer and history-2M 8 %.
    struct PendingRun {
        // The horse, name, venue, course (surface or course text),
        // distance and race fields, one after the other in one buffer.
        enum Text { Horse, Name, Venue, Course, Distance, Race, kTexts };
        std::string texts;
        std::array<std::size_t, kTexts + 1> ends{};
        text::RunDate date;
        std::uint64_t order = 0;
        double index = 0.0;
        rate::CourseForm courseForm = rate::CourseForm::SurfaceAndDistance;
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

    void readRecords(rate::RatedInput& input, const std::string& label);
    void take(const rate::RatedLine& line, const rate::ColumnPositions& race, const HorseColumns& at,
              const RunKeyColumns& runAt);

    FormBook& book_;
    const rate::InputOptions& options_;
    table::Reporter report_;
    ProgressMeter* meter_;
    const rate::VariantPass* variant_ = nullptr;
    table::FileSource* standardInput_ = nullptr;
    RefusalTally refusals_;
    std::array<PendingRun, kAhead> pending_;
    std::size_t first_ = 0;  // the oldest pending run
    std::size_t queued_ = 0;
    std::string nameKey_;
    std::uint64_t duplicates_ = 0;
    std::optional<InputForm> firstForm_;
    std::uint64_t order_ = 0;  // across inputs: a later file's record on one date is the later run
    bool dataError_ = false;
    bool inputError_ = false;
    bool usageError_ = false;
};

}  // namespace kestrova::form

// --variant: the day's track variant and the adjusted index beside the
// index. The first reading of the inputs tallies each race's rated runs;
// after it, the variants are settled; the second reading writes each
// record's two columns.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "lib/rating/columns.hpp"
#include "lib/rating/rated_input.hpp"
#include "lib/rating/record_rater.hpp"
#include "lib/text/names.hpp"
#include "lib/variant/adjusted.hpp"
#include "lib/variant/columns.hpp"
#include "lib/variant/keys.hpp"
#include "lib/variant/season.hpp"
#include "lib/variant/variant_file.hpp"

namespace kestrova::rate {

class VariantPass {
public:
    explicit VariantPass(std::optional<variant::WeightRule> weight) : weight_(weight) {}

    // A header, in UTF-8, with the columns it is rated by: the messages of
    // what the variant needs and lacks; empty when the header serves.
    std::vector<std::string> checkHeader(std::span<const std::string> header, const ColumnPositions& rated) const;

    // The first reading's header, one that serves, with the values given for
    // columns it lacks (--venue, --course).
    void adoptHeader(std::span<const std::string> header, const ColumnPositions& rated, const RaceValues& values);

    // Where a file rated before holds the two columns, so they are written in place.
    std::optional<std::size_t> variantColumn() const noexcept { return at(variant::VariantColumn::Variant); }
    std::optional<std::size_t> adjustedColumn() const noexcept { return at(variant::VariantColumn::Adjusted); }

    // First reading: one record, its fields in UTF-8, as it was rated, from
    // input. A run that counts for its race's figure is known by its horse
    // (the identifier, else the name's key; the record's bytes when the
    // input names no horse) within the race: a second record of it is a
    // duplicate or, with another index, a conflict (run_fate.hpp).
    void tally(std::span<const std::string_view> fields, const Rating& rating, const RatedInput& input);
    // Records tallied already, read again and not tallied twice: those of
    // the runs a race's figure is made of.
    std::uint64_t duplicates() const noexcept { return duplicates_; }
    // Runs of a race's figure read with two times: for each, the horse as
    // the record names it and the message that names the run.
    struct Conflict {
        std::string horse;
        std::string message;
    };
    const std::vector<Conflict>& conflicts() const noexcept { return conflicts_; }
    // Second reading: whether the record, rated, is one of such a run, and
    // so refused as conflicting-run.
    bool conflicting(std::span<const std::string_view> fields, const Rating& rating, const RatedInput& input) const {
        return !conflicting_.empty() && conflictingRun(fields, rating, input);
    }

    // A variant from --variant-file for a day, which stands instead of the
    // worked one; or, for a day given already, that day's variant and nothing
    // changed.
    std::optional<long long> giveVariant(std::string_view date, std::string_view venue, Surface surface,
                                         long long tenths);

    // Between the readings.
    void settle();

    // Once settled, every day that has a variant (the file's included), as
    // --variant-file reads them back: by date, then venue, turf first.
    std::vector<variant::VariantFileReader::Day> dayVariants() const;

    // Second reading: the texts of the record's variant and adjusted columns,
    // empty where there is none.
    void columnsOf(std::span<const std::string_view> fields, const Rating& rating, std::string& variantText,
                   std::string& adjustedText) const;

    // The same as numbers, in tenths of a point, for a program that works
    // with the adjusted index itself (kestrova-form --adjusted).
    struct Tenths {
        std::optional<long long> variant;
        std::optional<long long> adjusted;
    };
    Tenths tenthsOf(std::span<const std::string_view> fields, const Rating& rating) const;

private:
    std::optional<std::size_t> at(variant::VariantColumn c) const noexcept { return columns_.find(c); }
    // A column the record is rated by, or the value given for it.
    std::string_view rated(std::span<const std::string_view> fields, Column c) const noexcept {
        const auto i = rated_.find(c);
        return i ? fields[*i] : std::string_view(values_[static_cast<std::size_t>(c)]);
    }
    // The surface the record is rated on, as the rater read it: nothing for
    // a jump race, or a record of another width than the header's.
    // In the header, to be inlined: called, its optional came back through
    // two narrow stores and one wide load that stalls (perf: 2 % of
    // --variant's time on bench/variant's realistic-1M, on its return).
    std::optional<Surface> surfaceOf(std::span<const std::string_view> fields, const Rating& rating) const noexcept {
        if (fields.size() != width_) return std::nullopt;
        switch (rating.surface) {
            case names::SurfaceName::Turf: return Surface::Turf;
            case names::SurfaceName::Dirt: return Surface::Dirt;
            default: return std::nullopt;  // a jump race, or none
        }
    }
    variant::RaceKey raceKeyOf(std::span<const std::string_view> fields) const;
    // A day's variant, in tenths, with its text as the column shows it.
    struct DayVariant {
        bool has = false;
        long long tenths = 0;
        std::uint8_t size = 0;  // of text; kBig when it does not fit
        std::array<char, 22> text{};
        static constexpr std::uint8_t kBig = 0xFF;
        std::string_view shown() const noexcept { return {text.data(), size}; }
    };
    static DayVariant dayVariant(std::optional<long long> tenths);
    // The record's day variant; nothing where it has none. Valid until the next call.
    const DayVariant* dayVariantOf(std::span<const std::string_view> fields, const Rating& rating) const;
    // The rated record's adjusted index on a day of that variant; false where
    // it has none (a refusal, an unreadable weight, beyond the rounding's limit).
    bool adjustedOf(std::span<const std::string_view> fields, const Rating& rating, long long variantTenths,
                    long long& adjusted) const;
    // Which run of its race the record is: a print of its horse, or of its
    // bytes when it names none.
    std::uint64_t runPrintOf(std::span<const std::string_view> fields, const RatedInput& input) const;
    std::uint64_t conflictKeyOf(const variant::Season::RaceTally* race, std::uint64_t print) const noexcept;
    bool conflictingRun(std::span<const std::string_view> fields, const Rating& rating, const RatedInput& input) const;
    bool horsesNamed() const noexcept { return horseAt_.has_value() || horseIdAt_.has_value(); }
    void noteConflict(std::span<const std::string_view> fields, std::string_view date, std::string_view venue);
    // The record's date: its date column, or its 年, 月 and 日 joined as
    // 2024/10/27, which the keys read as any date.
    std::string_view dateOf(std::span<const std::string_view> fields) const;

    std::optional<variant::WeightRule> weight_;
    std::uint64_t duplicates_ = 0;
    std::vector<Conflict> conflicts_;
    // Runs refused for two times, by race and print: few, if any.
    std::unordered_set<std::uint64_t> conflicting_;
    // The horse's columns, where the header has them.
    std::optional<std::size_t> horseAt_, horseIdAt_;
    mutable std::string nameKey_;
    ColumnPositions rated_;
    std::array<std::string, kColumnCount> values_;
    variant::VariantPositions columns_;
    std::size_t width_ = 0;
    std::optional<variant::Season> season_;
    std::unordered_map<variant::DayKey, long long> given_;
    // The second reading meets texts the first did not (a refused record's
    // date), so keys are made then too.
    mutable variant::KeyMaker keys_;
    mutable std::string joinedDate_;
    // Runs of one race, and races of one day, come close together: the races
    // and days met last are kept where a look is cheaper than the season's
    // tables.
    // What was made of a record's few short fields (date, venue, race number,
    // surface), kept by those fields' bytes: one look at a slot instead of a
    // key made field by field and looked up in the season's tables.
    // Measured (kestrova-rate --variant on bench/variant's realistic-1M, A/B
    // in one run): without it 4 % slower; held behind a pointer, to keep it
    // out of this header, 2 % slower.
    template <class Value>
    struct ByFields {
        static constexpr std::size_t kSlots = 128;
        static constexpr std::size_t kBytes = 48;  // a whole number of words
        struct Key {
            std::array<char, kBytes> bytes;
            std::size_t size = 0;
            std::size_t slot = 0;
        };
        struct Slot {
            std::array<char, kBytes> bytes{};
            std::size_t size = kBytes + 1;  // none kept
            Value value{};
        };
        std::array<Slot, kSlots> slots{};

        // The fields joined, or false when they are too long to keep.
        static bool keyOf(std::initializer_list<std::string_view> fields, Key& key) noexcept;
        Slot* find(const Key& key) noexcept {
            Slot& s = slots[key.slot];
            return s.size == key.size &&
                           std::char_traits<char>::compare(s.bytes.data(), key.bytes.data(), key.size) == 0
                       ? &s
                       : nullptr;
        }
        void keep(const Key& key, const Value& value) noexcept { slots[key.slot] = {key.bytes, key.size, value}; }
    };
    ByFields<variant::Season::RaceTally*> recentRaces_;
    mutable ByFields<DayVariant> recentDays_;
    mutable DayVariant dayMade_;  // a day of fields too long to keep
};

}  // namespace kestrova::rate

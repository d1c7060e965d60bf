// Every horse met in the inputs, each with its rated runs as its figures
// need them: memory grows with the horses, not with the runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "form/run_filter.hpp"
#include "form/run_history.hpp"

namespace kestrova::form {

// A rated run as the records give it.
struct RunRecord {
    std::string_view horse;  // who: the identifier where there is one, else the name
    std::string_view name;   // shown; may be empty when an identifier decides
    RunDate date;
    std::uint64_t order = 0;  // the record's place among all records read
    double index = 0.0;
    Surface surface = Surface::Turf;
    unsigned distance = 0;    // metres
    std::string_view course;  // as the last-course column shows it: 東京芝1600
};

struct Horse {
    std::string key;
    std::string name;        // of the latest record that gave one
    RatedRun nameFrom;       // that record's date and place
    std::uint32_t runs = 0;  // every rated run read, whether it counts or not
    RunHistory history;      // the runs that count
    std::string lastCourse;  // of the latest run that counts

    // The name shown, or the identifier when no record named the horse.
    std::string_view shown() const noexcept { return name.empty() ? std::string_view(key) : name; }
};

class FormBook {
public:
    FormBook(std::size_t lastN, RunFilter filter) : keep_(keptRunsFor(lastN)), filter_(filter) {}

    void add(const RunRecord& run);

    // In the order they were first met.
    std::span<const Horse> horses() const noexcept { return horses_; }

    // By the key runs were added under.
    const Horse* find(std::string_view key) const;
    // By the name shown, for a race card that names horses whose runs an
    // identifier decided; the first horse of that name.
    const Horse* findByName(std::string_view name) const;

private:
    static std::size_t keptRunsFor(std::size_t lastN) noexcept;

    // Looked up with the record's own text, so that finding a horse already
    // met allocates nothing.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    using Index = std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>>;

    std::size_t keep_;
    RunFilter filter_;
    std::vector<Horse> horses_;
    Index byKey_;
    mutable std::optional<Index> byName_;  // made on the first look-up by name
};

}  // namespace kestrova::form

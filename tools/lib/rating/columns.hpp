// The columns a race record is rated from, found by name in the header: the
// seven the window asks for, or the course and time texts that result tables
// and data exports print instead, and the finishing position that tells a
// horse that did not run.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/table/column_names.hpp"

namespace kestrova::rate {

enum class Column { Venue, Going, Surface, Distance, Minutes, Seconds, Tenths, Course, Time, Finish, Index, Refusal };

inline constexpr std::size_t kColumnCount = 12;

static_assert(static_cast<std::size_t>(table::Quantity::Refusal) + 1 == kColumnCount,
              "the rated columns lead the quantities, in the same order");

// The quantity a column gives; its names are in table/column_names.hpp.
constexpr table::Quantity quantityOf(Column c) noexcept {
    return static_cast<table::Quantity>(c);
}

constexpr std::string_view quantityName(Column c) noexcept {
    return table::quantityName(quantityOf(c));
}

// Whether the rater reads the column: every one but the two it writes.
constexpr bool rated(Column c) noexcept {
    return c != Column::Index && c != Column::Refusal;
}

// The column whose quantity name this is (venue, time, ...), for options.
std::optional<Column> columnOfQuantity(std::string_view name) noexcept;

// How the header gives the course and the time.
enum class CourseForm { SurfaceAndDistance, Course, CourseInDistance };
enum class TimeForm { Parts, Text };

struct ColumnPositions {
    std::array<std::optional<std::size_t>, kColumnCount> at{};
    CourseForm course = CourseForm::SurfaceAndDistance;
    TimeForm time = TimeForm::Parts;
    std::optional<std::size_t> find(Column c) const noexcept { return at[static_cast<std::size_t>(c)]; }
};

// What the options say of the header: the cell a quantity is read from
// (--column), and the quantities a value is given for, so that no column
// is needed for them (--venue, --course, ...).
struct HeaderRequest {
    std::array<std::string_view, kColumnCount> chosen{};  // empty: found by name
    std::array<bool, kColumnCount> given{};
};

struct HeaderCheck {
    ColumnPositions positions;
    std::vector<std::string> missing;   // what the line lacks to be the header
    std::vector<std::string> problems;  // it is the header, but which cell to read is a guess
    std::vector<std::string> usage;     // it is the header, but an option gives what a column gives
    std::size_t named = 0;              // cells that name a column, to tell the likeliest header line
    bool isHeader() const noexcept { return missing.empty(); }
};

// cells are the header's cells as they are read (trimmed, kana in full
// width), spelled the same cells as the file spells them, for messages.
// Two cells that name one quantity, or one quantity given by two columns
// (course and distance, time and minutes), are a problem: which to rate by
// would be a guess.
HeaderCheck locateColumns(std::span<const std::string_view> cells, std::span<const std::string_view> spelled,
                          const HeaderRequest& request = {});

}  // namespace kestrova::rate

// The columns a race record is rated from, found by name in the header: the
// seven the window asks for, or the course and time texts that result tables
// and data exports print instead.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kestrova/captions.hpp"

namespace kestrova::rate {

enum class Column { Venue, Going, Surface, Distance, Minutes, Seconds, Tenths, Course, Time, Index, Refusal };

inline constexpr std::size_t kColumnCount = 11;

// Each column answers to an English name, in any ASCII case, and to its
// Japanese names exactly; the first Japanese name is the window's caption.
struct ColumnName {
    std::string_view english;
    std::array<std::string_view, 4> japanese;  // unused ones empty
};

inline constexpr std::array<ColumnName, kColumnCount> kColumnNames{{
    {"venue", {captions::kVenue, "場所", "場名", "開催"}},
    {"going", {captions::kGoing, "馬場"}},
    {"surface", {captions::kSurface, "芝ダ", "芝・ダ"}},
    {"distance", {captions::kDistance}},
    {"minutes", {captions::kMinutes}},
    {"seconds", {captions::kSeconds}},
    {"tenths", {captions::kTenths}},
    {"course", {"コース"}},
    {"time", {captions::kTime, "走破タイム"}},
    {"index", {}},
    {"refusal", {}},
}};

constexpr const ColumnName& nameOf(Column c) noexcept {
    return kColumnNames[static_cast<std::size_t>(c)];
}

// How the header gives the course and the time.
enum class CourseForm { SurfaceAndDistance, Course, CourseInDistance };
enum class TimeForm { Parts, Text };

struct ColumnPositions {
    std::array<std::optional<std::size_t>, kColumnCount> at{};
    CourseForm course = CourseForm::SurfaceAndDistance;
    TimeForm time = TimeForm::Parts;
    std::size_t of(Column c) const noexcept { return *at[static_cast<std::size_t>(c)]; }
    std::optional<std::size_t> find(Column c) const noexcept { return at[static_cast<std::size_t>(c)]; }
};

struct HeaderCheck {
    ColumnPositions positions;
    std::vector<std::string> problems;  // messages; empty when the header is usable
};

// A column named twice, or one quantity given by two columns (course and
// distance, time and minutes), is a problem: which to rate by would be a guess.
HeaderCheck locateColumns(std::span<const std::string_view> header);

}  // namespace kestrova::rate

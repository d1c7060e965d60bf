// The texts the table is labelled with: English column names and notes,
// or for --japanese the window's captions, 芝 and ダート, and Japanese notes.
#pragma once

#include <array>
#include <string_view>

#include "kestrova/race_keys.hpp"
#include "par/par_time.hpp"

namespace kestrova::par {

enum class Column { Venue, Surface, Going, Distance, Index, Time, Seconds, Note };
inline constexpr std::size_t kColumnCount = 8;

struct Labels {
    std::array<std::string_view, kColumnCount> columns;
    std::array<std::string_view, 2> surfaces;  // by Surface
    std::array<std::string_view, 3> notes;     // by ParNote: none, unreachable, at-limit

    std::string_view column(Column c) const noexcept { return columns[static_cast<std::size_t>(c)]; }
    std::string_view surface(Surface s) const noexcept { return surfaces[static_cast<std::size_t>(s)]; }
    std::string_view note(ParNote n) const noexcept { return notes[static_cast<std::size_t>(n)]; }
};

const Labels& englishLabels() noexcept;
const Labels& japaneseLabels() noexcept;

}  // namespace kestrova::par

// The texts the table is labelled with: English column names, or the
// window's captions with 芝 and ダート for --japanese.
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

    std::string_view column(Column c) const noexcept { return columns[static_cast<std::size_t>(c)]; }
    std::string_view surface(Surface s) const noexcept { return surfaces[static_cast<std::size_t>(s)]; }
};

const Labels& englishLabels() noexcept;
const Labels& japaneseLabels() noexcept;

// "unreachable", "at-limit" or nothing, in either language.
std::string_view noteText(ParNote note) noexcept;

}  // namespace kestrova::par

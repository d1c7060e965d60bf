// The surface column: the window's own texts, or turf and dirt in English.
#pragma once

#include <optional>
#include <string_view>

#include "kestrova/race_keys.hpp"

namespace kestrova::rate {

// "芝" or "ダート" exactly, or "turf" or "dirt" in any ASCII case; nothing
// trimmed. Any other text gives nothing.
std::optional<Surface> readSurfaceText(std::string_view text) noexcept;

}  // namespace kestrova::rate

// The fields that tell which race and which day a record belongs to, and
// where its horse finished.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrova::variant {

// A date as 2024-10-28 from 2024/10/28, 2024-10-28, 2024.10.28, 20241028 or
// 2024年10月28日 (one- or two-digit month and day, full-width digits too), so
// that files writing dates differently meet on one day. Any other text is
// kept as written, without its blanks: one file's own form still groups its
// days, even where it cannot be read (24/10/28 could be either century).
std::string dateKey(std::string_view text);

// A race number as its digits without leading zeros, from 11, 011, 11R, 11r
// or １１Ｒ; any other text is kept as written, without its blanks.
std::string raceNumberKey(std::string_view text);

// A finishing position of 1 or more (1, 01, １, with blanks), also with a
// demotion's or a dead heat's mark as results print them (3(降), 3降, (降)3,
// 1同, 同1, in full width too), or nothing: 取消, 除外, 中止 and 失格 place no
// horse.
std::optional<int> readFinishPosition(std::string_view text);

}  // namespace kestrova::variant

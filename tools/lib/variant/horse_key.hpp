// The key a horse is found by when only its name tells it: the same horse
// printed by two sites, in two widths or with its marks, has one key.
#pragma once

#include <string>
#include <string_view>

namespace kestrova::variant {

// The name with full-width letters and digits in ASCII, half-width katakana
// in full width, every blank (space, tab, U+3000, U+00A0) removed and the
// origin and status marks dropped: ｽﾀｰﾗｲﾝ, スター ライン and (外)スターライン
// all give スターライン. Valid until the next call with the same out; most
// names need nothing done and are given back as they are.
std::string_view horseNameKey(std::string_view name, std::string& out);

}  // namespace kestrova::variant

// The origin and status marks results and race cards print beside a horse's
// name: (外) and ○外 for one bred abroad, (地) and □地 for one from a local
// track, (父), (市), (抽), (招). They say how a horse came to run, not who it
// is, and each site prints them its own way, before or after the name.
#pragma once

#include <string>
#include <string_view>

namespace kestrova::variant {

// Whether the text may hold a mark: the test nearly every name fails.
bool mayHoldHorseMark(std::string_view text) noexcept;

// The text without its marks, wherever they stand, into out. A mark is one
// of the letters 外 地 父 市 抽 招 in brackets ( ) [ ] 【 】 〔 〕 < >, or after
// one of ○ ◯ □ ◇ ◆ ● ■ ☆ ★ マル カク. The text comes with full-width ASCII
// folded, so （外） and ［地］ arrive as (外) and [地].
void dropHorseMarks(std::string_view text, std::string& out);

}  // namespace kestrova::variant

#include "lib/refusals/refusal_list.hpp"

#include <algorithm>

#include "i18n/translate.hpp"
#include "lib/refusals/refusals.hpp"
#include "lib/text/display_width.hpp"

namespace kestrova {
namespace {

constexpr std::size_t kJapaneseColumns = 14;

void appendLine(std::string& list, const RefusalText& r, const RefusalListing& l) {
    std::string line = "  " + std::string(r.name);
    line.append(line.size() < l.meaningColumn ? l.meaningColumn - line.size() : 1, ' ');
    if (l.japanese) {
        line.append(r.japanese)
            .append(
                std::max<std::size_t>(kJapaneseColumns - std::min(kJapaneseColumns, text::displayWidth(r.japanese)), 1),
                ' ');
    }
    // A meaning is a whole literal of the table, so its view ends in a NUL.
    line.append(i18n::translate(r.meaning.data()));
    if (r.refusal == Refusal::MalformedRecord) line.append(l.malformedNote);
    list.append(line).push_back('\n');
}

}  // namespace

std::string refusalList(const RefusalListing& l) {
    std::string list;
    if (l.formRefusals) {
        for (const RefusalText& r : kRefusalTexts) {
            if (r.stage == RefusalStage::FormRun) appendLine(list, r, l);
        }
    }
    for (const RefusalText& r : kRefusalTexts) {
        if (r.stage != RefusalStage::FormRun) appendLine(list, r, l);
    }
    return list;
}

}  // namespace kestrova

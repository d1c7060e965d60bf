#include "lib/refusals/refusal_list.hpp"

#include <algorithm>

#include "i18n/translate.hpp"
#include "lib/refusals/refusals.hpp"
#include "lib/text/display_width.hpp"

namespace kestrova {
namespace {

constexpr std::size_t kJapaneseColumns = 14;

// "  name" and the blanks to the meaning's column.
std::string namePart(std::string_view name, std::size_t meaningColumn) {
    std::string line = "  " + std::string(name);
    line.append(line.size() < meaningColumn ? meaningColumn - line.size() : 1, ' ');
    return line;
}

void appendLine(std::string& list, const RefusalText& r, const RefusalListing& l) {
    std::string line = namePart(r.name, l.meaningColumn);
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
    // The form's own and a run's conflict come first where the form lists them.
    const auto formsFirst = [&](const RefusalText& r) {
        return l.formRefusals && (r.stage == RefusalStage::FormRun || r.stage == RefusalStage::Run);
    };
    for (const RefusalText& r : kRefusalTexts) {
        if (formsFirst(r)) appendLine(list, r, l);
    }
    for (const RefusalText& r : kRefusalTexts) {
        if (r.stage != RefusalStage::FormRun && !formsFirst(r)) appendLine(list, r, l);
    }
    return list;
}

void appendListLine(std::string& list, std::string_view name, const char* meaning, std::size_t meaningColumn) {
    list.append(namePart(name, meaningColumn)).append(i18n::translate(meaning)).push_back('\n');
}

}  // namespace kestrova

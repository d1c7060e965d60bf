// The lists --help gives, made from the tables the programs read: their
// output columns, and the refusals with what each means.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "form/form_columns.hpp"
#include "form/form_refusals.hpp"
#include "i18n/translate.hpp"
#include "kestrova/refusals.hpp"

namespace kestrova::form {

// The columns' English names, parted by commas.
inline std::string columnList(std::span<const OutputColumn> columns, std::string list = {}) {
    for (const OutputColumn& c : columns) list.append(list.empty() ? "" : ",").append(c.english);
    return list;
}

// One line of a list: the name, then its meaning (an English literal)
// translated, in a column of their own.
inline void appendHelpLine(std::string& list, std::string_view name, const char* meaning) {
    std::string line = std::string("  ").append(name);
    line.append(line.size() < 22 ? 22 - line.size() : 1, ' ');
    list.append(line).append(i18n::translate(meaning)).push_back('\n');
}

// kestrova-form's refusals and the rating's, one a line.
inline std::string refusalList() {
    std::string list;
    for (const FormRefusalText& r : kFormRefusalTexts) appendHelpLine(list, r.name, r.meaning.data());
    for (const RefusalText& r : kRefusalTexts) appendHelpLine(list, r.name, r.meaning.data());
    return list;
}

}  // namespace kestrova::form

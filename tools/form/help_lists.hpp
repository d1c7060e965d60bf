// The output columns --help lists, made from the table the output reads.
#pragma once

#include <span>
#include <string>

#include "form/form_columns.hpp"

namespace kestrova::form {

// The columns' English names, parted by commas, after list's.
inline std::string columnList(std::span<const OutputColumn> columns, std::string list = {}) {
    for (const OutputColumn& c : columns) list.append(list.empty() ? "" : ",").append(c.english);
    return list;
}

}  // namespace kestrova::form

// Where the program's catalogues are: the directory KESTROVA_LOCALEDIR
// names, else the one the package installs beside the program.
#pragma once

#include <string>

namespace kestrova::i18n {

inline constexpr const char* kDomain = "kestrova";
inline constexpr const char* kDirectoryVariable = "KESTROVA_LOCALEDIR";

// In UTF-8; empty when neither is known.
std::string catalogueDirectory();

}  // namespace kestrova::i18n

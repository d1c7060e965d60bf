// The reason of a failed system call in the user's language. The C library
// of Windows has English texts only, so the tools' catalogue holds the
// reasons a file or a stream can give.
#pragma once

#include <string>
#include <system_error>

namespace kestrova::i18n {

// For an errno value.
std::string errorText(int error);

// For an error of the generic category by its errno value; any other in the
// system's own words.
std::string errorText(const std::error_code& code);

}  // namespace kestrova::i18n

// The command-line tools' exit statuses, after sysexits.h.
#pragma once

namespace kestrova::tools {

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 64;      // EX_USAGE
inline constexpr int kExitDataError = 65;  // EX_DATAERR: malformed records, header errors
inline constexpr int kExitNoInput = 66;    // EX_NOINPUT: a file could not be opened or read
inline constexpr int kExitIoError = 74;    // EX_IOERR: the output could not be written

}  // namespace kestrova::tools

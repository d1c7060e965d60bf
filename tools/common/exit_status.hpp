// The command-line tools' exit statuses, after sysexits.h.
#pragma once

namespace kestrova::tools {

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 64;      // EX_USAGE
inline constexpr int kExitDataError = 65;  // EX_DATAERR: malformed records, header errors
inline constexpr int kExitNoInput = 66;    // EX_NOINPUT: a file could not be opened or read
inline constexpr int kExitIoError = 74;    // EX_IOERR: the output could not be written

// The status of a run that met both: a usage error first, then an output
// that could not be written (nothing the user sees is whole), then an input
// that could not be read, then malformed data.
constexpr int worseStatus(int a, int b) noexcept {
    for (const int status : {kExitUsage, kExitIoError, kExitNoInput, kExitDataError}) {
        if (a == status || b == status) return status;
    }
    return a != kExitOk ? a : b;
}

}  // namespace kestrova::tools

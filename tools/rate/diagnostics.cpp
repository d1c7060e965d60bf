/*
 * Composes the message in full before a single fwrite; an empty where is left out along with its
 * colon.
 */
#include "rate/diagnostics.hpp"

#include <cstdio>
#include <string>

namespace kestrova::rate {

void report(std::string_view where, std::string_view what) {
    std::string line = "kestrova-rate: ";
    if (!where.empty()) line.append(where).append(": ");
    line.append(what).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace kestrova::rate

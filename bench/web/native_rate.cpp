// Rates the entries of a mix file as fast as it can, for comparison with the
// same entries rated by the WebAssembly engine in a browser.
// Usage: native_rate MIX_FILE SECONDS   (one entry a line, fields split by
// U+001F: venue, going, surface, distance, minutes, seconds, tenths, separator)
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "kestrova/decimal_separator.hpp"
#include "kestrova/speed_index.hpp"

namespace {

struct Entry {
    kestrova::RaceEntry entry;
    kestrova::DecimalSeparator separator;
};

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    std::string::size_type at = 0;
    for (;;) {
        const auto end = line.find('\x1f', at);
        out.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) return out;
        at = end + 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: native_rate MIX_FILE SECONDS\n";
        return 2;
    }
    std::vector<Entry> entries;
    std::ifstream in(argv[1]);
    for (std::string line; std::getline(in, line);) {
        const auto f = split(line);
        if (f.size() != 8) continue;
        entries.push_back(
            {{f[0], f[1], f[2] == "dirt" ? kestrova::Surface::Dirt : kestrova::Surface::Turf, f[3], f[4], f[5], f[6]},
             kestrova::DecimalSeparator(f[7])});
    }
    if (entries.empty()) return 1;
    const double wanted = std::stod(argv[2]);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    std::size_t done = 0;
    std::size_t check = 0;
    double elapsed = 0;
    do {
        for (const Entry& e : entries) check += calculateSpeedIndex(e.entry, e.separator).displayText().size();
        done += entries.size();
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < wanted);
    std::printf("{\"calculations\": %zu, \"seconds\": %.3f, \"perSecond\": %.0f, \"check\": %zu}\n", done, elapsed,
                static_cast<double>(done) / elapsed, check);
    return 0;
}

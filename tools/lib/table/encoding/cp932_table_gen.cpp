// Writes the C++ source of the CP932 to UTF-8 table the converter uses
// before iconv: every one- and two-byte sequence asked of the build
// machine's iconv, one at a time, so the table holds what iconv would give.
// Usage: kestrova-cp932-table OUTPUT.cpp
#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The UTF-8 iconv makes of bytes, or an empty text when it refuses them.
std::string converted(iconv_t cd, const std::string& bytes) {
    char out[16];
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* to = out;
    std::size_t toLeft = sizeof out;
    const bool ok = ::iconv(cd, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1) && inLeft == 0;
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    return ok ? std::string(out, static_cast<std::size_t>(to - out)) : std::string();
}

// The UTF-8 bytes in the low three bytes, first byte lowest, and their
// count in the top byte; 0 for a sequence iconv refuses.
std::uint32_t entry(const std::string& utf8) {
    if (utf8.empty() || utf8.size() > 3) return 0;
    std::uint32_t e = static_cast<std::uint32_t>(utf8.size()) << 24;
    for (std::size_t i = 0; i < utf8.size(); ++i) e |= std::uint32_t{static_cast<unsigned char>(utf8[i])} << (8 * i);
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 64;
    const iconv_t cd = ::iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::perror("iconv_open CP932");
        return 1;
    }
    // 256 single bytes, then for each first byte that does not convert alone
    // its 256 second bytes (most refused, kept so a lookup is one index).
    std::vector<std::uint32_t> single(256);
    std::vector<int> leadIndex(256, -1);
    std::vector<std::uint32_t> pairs;
    for (std::size_t b = 0; b < 256; ++b) single[b] = entry(converted(cd, std::string(1, static_cast<char>(b))));
    for (std::size_t lead = 0x80; lead < 256; ++lead) {
        if (single[lead] != 0) continue;
        std::vector<std::uint32_t> row(256);
        bool any = false;
        for (std::size_t trail = 0; trail < 256; ++trail) {
            row[trail] = entry(converted(cd, {static_cast<char>(lead), static_cast<char>(trail)}));
            any = any || row[trail] != 0;
        }
        if (!any) continue;
        leadIndex[lead] = static_cast<int>(pairs.size() / 256);
        pairs.insert(pairs.end(), row.begin(), row.end());
    }
    ::iconv_close(cd);

    std::ofstream out(argv[1]);
    out << "// Made at build time by kestrova-cp932-table from the build machine's iconv.\n"
           "#include \"lib/table/encoding/cp932_table.hpp\"\n\n"
           "namespace kestrova::encoding::cp932 {\n\n";
    const auto write = [&out](const char* decl, const auto& values) {
        out << decl << " = {";
        for (std::size_t i = 0; i < values.size(); ++i) out << (i % 8 == 0 ? "\n    " : " ") << values[i] << "u,";
        out << "\n};\n\n";
    };
    std::vector<std::uint32_t> leads(256);
    for (std::size_t b = 0; b < 256; ++b)
        leads[b] = leadIndex[b] < 0 ? 0u : static_cast<std::uint32_t>(leadIndex[b] + 1);
    write("const std::uint32_t kSingle[256]", single);
    write("const std::uint8_t kLeadRow[256]", leads);
    out << "const std::uint32_t kPairs[" << pairs.size() + 256 << "] = {";
    // Row 0 refuses every second byte: the row of a first byte with none.
    for (std::size_t i = 0; i < 256; ++i) out << (i % 8 == 0 ? "\n    " : " ") << "0u,";
    for (std::size_t i = 0; i < pairs.size(); ++i) out << (i % 8 == 0 ? "\n    " : " ") << pairs[i] << "u,";
    out << "\n};\n\n}  // namespace kestrova::encoding::cp932\n";
    return out ? 0 : 1;
}

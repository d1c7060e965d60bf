// Reading compiled catalogues, as the Windows programs do: sound ones, the
// build's own, and damaged ones, which must leave the program in English.
#include "i18n/mo_catalogue.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using kestrova::i18n::MoCatalogue;
using Entries = std::vector<std::pair<std::string, std::string>>;

// The translation of the empty msgid, where gettext keeps a catalogue's metadata. Its charset is
// what the not_utf8 row below replaces.
constexpr const char* kHeader = "Content-Type: text/plain; charset=UTF-8\n";

// Overwrites four bytes in place and never grows the string, so at + 4 must not exceed its size.
// 0x12345678 is stored as 78 56 34 12 by default and as 12 34 56 78 with bigEndian.
void putWord(std::string& out, std::size_t at, std::uint32_t w, bool bigEndian) {
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 24 - 8 * i : 8 * i;
        out[at + static_cast<std::size_t>(i)] = static_cast<char>(w >> shift & 0xFF);
    }
}

// A catalogue laid out as msgfmt lays it out, entries in the order given.
std::string moBytes(const Entries& entries, bool bigEndian = false) {
    const std::size_t n = entries.size();
    // A 28-byte header, then two tables of 8 bytes an entry, for originals and translations. With
    // three entries the tables start at 28 and 52 and the strings at 76. Words not set below stay
    // zero, which means revision 0 and no hash table.
    std::string out(28 + 16 * n, '\0');
    putWord(out, 0, 0x950412de, bigEndian);
    putWord(out, 8, static_cast<std::uint32_t>(n), bigEndian);
    putWord(out, 12, 28, bigEndian);
    putWord(out, 16, static_cast<std::uint32_t>(28 + 8 * n), bigEndian);
    for (std::size_t table = 0; table < 2; ++table) {
        for (std::size_t i = 0; i < n; ++i) {
            const std::string& s = table == 0 ? entries[i].first : entries[i].second;
            const std::size_t entry = 28 + 8 * n * table + 8 * i;
            putWord(out, entry, static_cast<std::uint32_t>(s.size()), bigEndian);
            // The string's offset is the size of the output so far, so it must be taken before the
            // append below.
            putWord(out, entry + 4, static_cast<std::uint32_t>(out.size()), bigEndian);
            // The closing NUL is written but not counted in the length stored above.
            out.append(s).push_back('\0');
        }
    }
    return out;
}

// The damage rows rely on this order: "Usage" is the second entry, so its length stands at 28 + 8
// and its offset 4 bytes later.
const Entries kEntries{{"", kHeader}, {"Usage", "使い方"}, {"Options", "オプション"}};

TEST(MoCatalogue, finds_each_translation_in_either_byte_order) {
    for (const bool bigEndian : {false, true}) {
        const auto c = MoCatalogue::read(moBytes(kEntries, bigEndian));
        ASSERT_TRUE(c) << bigEndian;
        EXPECT_EQ(c->find("Usage"), "使い方");
        EXPECT_EQ(c->find("Options"), "オプション");
        EXPECT_EQ(c->find("Option"), std::nullopt);
        EXPECT_EQ(c->find(""), std::nullopt);  // the header is no message
    }
}

TEST(MoCatalogue, leaves_untranslated_what_it_cannot_use) {
    // gettext joins a context to its message with the byte 04, and plural forms with NUL. The
    // explicit length 10 keeps the NUL inside "file\0files", where a plain literal would end at
    // "file".
    const auto c = MoCatalogue::read(moBytes({{"", kHeader},
                                              {"ctx\x04Usage", "文脈つき"},
                                              {std::string("file\0files", 10), std::string("ファイル") + '\0' + "x"},
                                              {"Empty", ""}}));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->find("Usage"), std::nullopt);  // only a message with a context has it
    EXPECT_EQ(c->find("file"), "ファイル");     // a plural entry gives its first form
    EXPECT_EQ(c->find("Empty"), std::nullopt);
}

struct Damage {
    const char* name;
    std::string bytes;
};

// Works on its own copy, so kSound stays intact for the other rows, and writes little-endian to
// match it.
std::string withWord(std::string bytes, std::size_t at, std::uint32_t w) {
    putWord(bytes, at, w, false);
    return bytes;
}

class RefusesDamaged : public ::testing::TestWithParam<Damage> {};

TEST_P(RefusesDamaged, catalogue_whole) {
    EXPECT_FALSE(MoCatalogue::read(GetParam().bytes));
}

// Built from kEntries during static initialisation, so it must stay below it in this file.
const std::string kSound = moBytes(kEntries);

// Several values would wrap in 32-bit sums: 0x10000000 entries of 16 bytes come to exactly 2^32,
// and "Usage" at offset 77 with length 0xFFFFFFFF would end at 76. Length 4 leaves the "e" of
// "Usage" where its NUL should be.
INSTANTIATE_TEST_SUITE_P(Bytes, RefusesDamaged,
                         ::testing::Values(Damage{"empty", ""}, Damage{"cut_in_the_header", kSound.substr(0, 20)},
                                           Damage{"other_magic", withWord(kSound, 0, 0x12345678)},
                                           Damage{"newer_major_revision", withWord(kSound, 4, 0x00020000)},
                                           Damage{"more_entries_than_bytes", withWord(kSound, 8, 0x10000000)},
                                           Damage{"table_past_the_end", withWord(kSound, 16, 0x7FFFFFF0)},
                                           Damage{"string_past_the_end", withWord(kSound, 28 + 8 + 4, 0xFFFFFFF0)},
                                           Damage{"length_past_the_end", withWord(kSound, 28 + 8, 0xFFFFFFFF)},
                                           Damage{"string_without_its_nul", withWord(kSound, 28 + 8, 4)},
                                           Damage{"cut_in_the_strings", kSound.substr(0, kSound.size() - 3)},
                                           Damage{"not_utf8",
                                                  moBytes({{"", "Content-Type: text/plain; charset=EUC-JP\n"},
                                                           {"Usage", "\xBB\xC8\xA4\xA4\xCA\xFD"}})}),
                         [](const ::testing::TestParamInfo<Damage>& p) { return std::string(p.param.name); });

// Counts {1} to {9}; {0} and {12} are passed over. The keys are views into the text, which must
// outlive the map.
std::map<std::string_view, int> placeholders(std::string_view text) {
    std::map<std::string_view, int> found;
    for (std::size_t at = 0; (at = text.find('{', at)) != std::string_view::npos; ++at) {
        if (at + 2 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9' && text[at + 2] == '}')
            ++found[text.substr(at, 3)];
    }
    return found;
}

// The build's catalogue, as msgfmt made it from po/ja.po: the reader takes
// it, and no translation loses or invents a value of its message.
TEST(BuildCatalogue, keeps_every_placeholder_of_every_message) {
    // Binary mode, since newline conversion on Windows would shift the bytes that the offsets
    // point to.
    std::ifstream in(KESTROVA_CATALOGUE, std::ios::binary);
    ASSERT_TRUE(in) << KESTROVA_CATALOGUE;
    const auto c = MoCatalogue::read({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    ASSERT_TRUE(c);
    // Without this, an empty catalogue would pass, as the loop would check nothing.
    EXPECT_FALSE(c->entries().empty());
    for (const auto& [msgid, msgstr] : c->entries()) {
        std::map<std::string_view, int> wanted;
        // Counts are flattened to 1, so a translation may repeat or reorder a placeholder, but may
        // not drop one or add another.
        for (const auto& [p, n] : placeholders(msgid)) wanted[p] = 1;
        std::map<std::string_view, int> given;
        for (const auto& [p, n] : placeholders(msgstr)) given[p] = 1;
        EXPECT_EQ(given, wanted) << msgid << "\n→ " << msgstr;
    }
}

}  // namespace

#include "i18n/mo_catalogue.hpp"

#include <algorithm>
#include <cstdint>

namespace kestrova::i18n {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;

class Bytes {
public:
    Bytes(std::string_view bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}

    std::optional<std::uint32_t> word(std::uint64_t at) const {
        if (at + 4 > bytes_.size()) return std::nullopt;
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i) {
            // Below bytes_.size() here, so it fits a size_t on 32-bit systems too.
            const auto b = static_cast<unsigned char>(
                bytes_[static_cast<std::size_t>(at + static_cast<std::uint64_t>(bigEndian_ ? i : 3 - i))]);
            w = w << 8 | b;
        }
        return w;
    }

    // The string of a table entry (length, offset), which ends in a NUL.
    std::optional<std::string_view> string(std::uint64_t entry) const {
        const auto length = word(entry);
        const auto offset = word(entry + 4);
        if (!length || !offset) return std::nullopt;
        const std::uint64_t end = std::uint64_t{*offset} + *length;
        if (end >= bytes_.size() || bytes_[static_cast<std::size_t>(end)] != '\0') return std::nullopt;
        return bytes_.substr(*offset, *length);
    }

private:
    std::string_view bytes_;
    bool bigEndian_;
};

std::string_view singular(std::string_view s) {
    return s.substr(0, s.find('\0'));  // a plural entry holds its forms apart by NULs
}

bool utf8Header(std::string_view header) {
    for (std::size_t at = 0; (at = header.find("charset=", at)) != std::string_view::npos;) {
        at += 8;
        const std::string_view name = header.substr(at, header.find('\n', at) - at);
        return name == "UTF-8" || name == "utf-8";
    }
    return true;  // no charset named: ASCII, which is UTF-8
}

}  // namespace

std::optional<MoCatalogue> MoCatalogue::read(std::string bytes) {
    MoCatalogue c;
    c.bytes_ = std::make_unique<const std::string>(std::move(bytes));
    const std::string_view all = *c.bytes_;
    const auto magic = Bytes(all, false).word(0);
    if (!magic || (*magic != kMagic && *magic != kSwappedMagic)) return std::nullopt;
    const Bytes b(all, *magic == kSwappedMagic);
    const auto revision = b.word(4);
    const auto count = b.word(8);
    const auto originals = b.word(12);
    const auto translations = b.word(16);
    if (!revision || *revision >> 16 > 1 || !count || !originals || !translations) return std::nullopt;
    if (*count > all.size() / 8) return std::nullopt;  // more entries than the bytes could hold
    c.entries_.reserve(*count);
    for (std::uint64_t i = 0; i < *count; ++i) {
        const auto msgid = b.string(*originals + i * 8);
        const auto msgstr = b.string(*translations + i * 8);
        if (!msgid || !msgstr) return std::nullopt;
        if (msgid->empty()) {
            if (!utf8Header(*msgstr)) return std::nullopt;
            continue;
        }
        if (msgid->find('\x04') != std::string_view::npos) continue;  // a message with a context
        c.entries_.emplace_back(singular(*msgid), singular(*msgstr));
    }
    // Sorted here rather than trusted to be sorted in the file.
    std::sort(c.entries_.begin(), c.entries_.end());
    return c;
}

std::optional<std::string_view> MoCatalogue::find(std::string_view msgid) const {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), msgid,
                                     [](const auto& entry, std::string_view id) { return entry.first < id; });
    if (it == entries_.end() || it->first != msgid || it->second.empty()) return std::nullopt;
    return it->second;
}

}  // namespace kestrova::i18n

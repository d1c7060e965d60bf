// A compiled gettext catalogue (.mo) read by the program itself, for the
// systems without libintl (Windows). Only what the tools use: singular
// messages without context, in UTF-8.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrova::i18n {

class MoCatalogue {
public:
    // Nothing when the bytes are no catalogue, or one not in UTF-8: a
    // damaged file leaves the program in English rather than reading
    // outside the bytes.
    static std::optional<MoCatalogue> read(std::string bytes);

    // The translation, or nothing.
    std::optional<std::string_view> find(std::string_view msgid) const;

    // Every message and its translation, sorted by message.
    const std::vector<std::pair<std::string_view, std::string_view>>& entries() const noexcept { return entries_; }

private:
    std::unique_ptr<const std::string> bytes_;  // on the heap, so that the views survive a move
    std::vector<std::pair<std::string_view, std::string_view>> entries_;  // sorted by msgid
};

}  // namespace kestrova::i18n

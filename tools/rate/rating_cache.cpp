#include "rate/rating_cache.hpp"

#include <cstring>
#include <functional>

namespace kestrova::rate {

RatingCache::Key::Key(Surface siba, std::span<const std::string_view, 6> texts) noexcept {
    std::size_t need = 1;
    for (const std::string_view t : texts) need += 1 + t.size();
    if (need > kKeyBytes) return;
    char* p = bytes_.data();
    *p++ = static_cast<char>(siba);
    for (const std::string_view t : texts) {
        *p++ = static_cast<char>(t.size());
        std::memcpy(p, t.data(), t.size());
        p += t.size();
    }
    size_ = need;
}

RatingCache::RatingCache() : slots_(std::make_unique<Slot[]>(kSlots)) {}

RatingCache::Slot& RatingCache::slotFor(std::string_view key) const noexcept {
    return slots_[std::hash<std::string_view>{}(key) & (kSlots - 1)];
}

std::optional<RatingCache::Answer> RatingCache::find(const Key& key) const noexcept {
    if (!key.usable()) return std::nullopt;
    const Slot& s = slotFor(key.bytes());
    if (std::string_view(s.key.data(), s.keySize) != key.bytes()) return std::nullopt;
    Answer answer;
    if (s.failure >= 0) answer.failure = static_cast<CalcFailure>(s.failure);
    answer.text = std::string_view(s.text.data(), s.textSize);
    return answer;
}

// A newer entry simply takes the slot of an older one with the same hash.
void RatingCache::store(const Key& key, const SpeedIndexResult& result) noexcept {
    const std::string_view text = result.displayText();
    if (!key.usable() || text.size() > kTextBytes) return;
    Slot& s = slotFor(key.bytes());
    s.keySize = static_cast<std::uint8_t>(key.bytes().size());
    std::memcpy(s.key.data(), key.bytes().data(), key.bytes().size());
    s.failure = result.failure() ? static_cast<std::int8_t>(*result.failure()) : std::int8_t{-1};
    s.textSize = static_cast<std::uint8_t>(text.size());
    std::memcpy(s.text.data(), text.data(), text.size());
}

}  // namespace kestrova::rate

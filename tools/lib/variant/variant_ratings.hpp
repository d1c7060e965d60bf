// --variant reads its inputs twice and would rate every record twice. The
// first reading keeps each record's rating in a temporary file, a few bytes
// a record (memory grows with races, never records), and the second takes
// it from there. Each rating is kept with a print of its record's bytes and
// of its input's header and encoding: a record the second reading meets
// otherwise (the file changed between the readings) is rated again, and so
// is every one after it (RatingStore).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "lib/rating/index_text_cache.hpp"
#include "lib/rating/rating_store.hpp"

namespace kestrova::rate {

class VariantRatings final : public RatingStore {
public:
    // Without room for the file, nothing is kept and every record is rated.
    VariantRatings();
    ~VariantRatings() override;
    VariantRatings(const VariantRatings&) = delete;
    VariantRatings& operator=(const VariantRatings&) = delete;

    // First reading: a rated record's rating, in order.
    void keep(std::uint64_t print, const Rating& rating) override;
    // Between the readings.
    void startTaking();
    bool taking() const noexcept override { return taking_; }
    // Second reading: the rating kept for the next record when its print is
    // the one kept, with the display text when asked; else nothing, now and
    // for every record after.
    std::optional<Rating> take(std::uint64_t print, bool indexText) override;

private:
    bool fill();
    void flush();

    // The platform's scratch file, so that the page, which has no files of
    // its own, keeps the ratings too.
    int file_ = -1;
    std::vector<unsigned char> buffer_;
    std::size_t at_ = 0;   // taking: the next byte of buffer_ to read
    std::size_t end_ = 0;  // taking: the bytes buffer_ holds
    bool taking_ = false;
    bool lost_ = false;  // a write failed or a print differed: rate from here on
    IndexTextCache indexTexts_;
};

}  // namespace kestrova::rate

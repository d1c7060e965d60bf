#include "lib/rating/rated_input.hpp"

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "lib/text/field_text.hpp"

namespace kestrova::rate {
namespace {

static_assert(std::is_trivially_destructible_v<Rating>, "a rating is made anew in place of the last");

HeaderRequest requestOf(const InputOptions& o) {
    HeaderRequest r;
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        r.chosen[c] = text::trimBlanks(o.cells[c]);
        r.given[c] = o.values[c].has_value();
    }
    return r;
}

// A print of a record's bytes, seeded with its input's: a word at a time,
// the last one padded with zeros, the length mixed in so that trailing zero
// bytes count.
std::uint64_t finalMix(std::uint64_t z) noexcept {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t bytesPrint(std::uint64_t seed, std::string_view bytes) noexcept {
    std::uint64_t h = seed ^ bytes.size();
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        h = std::rotl((h ^ word) * 0x9E3779B97F4A7C15ull, 29);
    }
    std::uint64_t last = 0;
    const std::size_t rest = bytes.size() - i;
    if (rest > 0 && i > 0 && std::endian::native == std::endian::little) {
        // The last whole word of the record, its bytes already mixed shifted
        // out: the same word as the rest copied into zeros, without a call to
        // memcpy of a length known only now. Measured (perf, --variant on
        // bench/variant's realistic-1M, which prints each record two or three
        // times): bytesPrint 6.6 % of the time before; A/B, 0.687 -> 0.682 s.
        std::memcpy(&last, bytes.data() + bytes.size() - sizeof last, sizeof last);
        last >>= 8 * (sizeof last - rest);
    } else if (rest > 0) {
        std::memcpy(&last, bytes.data() + i, rest);
    }
    return finalMix(h ^ last);
}

}  // namespace

table::HeaderTest ratedHeaderTest(const InputOptions& options, ColumnPositions& positions) {
    return [request = requestOf(options), &positions](std::span<const std::string_view> cells,
                                                      std::span<const std::string_view> spelled) {
        HeaderCheck check = locateColumns(cells, spelled, request);
        if (check.isHeader()) positions = check.positions;
        return table::HeaderVerdict{std::move(check.missing), std::move(check.problems), std::move(check.usage),
                                    check.named};
    };
}

RatedInput::RatedInput(table::InputBytes& bytes, std::string label, const InputOptions& options, table::Reporter report,
                       RatingStore* ratings)
    : options_(options), ratings_(ratings), table_(bytes, std::move(label), options, std::move(report)) {
    if (table_.findHeader(ratedHeaderTest(options_, positions_))) adoptHeader();
}

RatedInput::RatedInput(table::InputBytes& bytes, const RatedInput& from, std::size_t firstLine, table::Reporter report)
    : options_(from.options_),
      ratings_(nullptr),
      table_(bytes, from.table_, firstLine, std::move(report)),
      positions_(from.positions_),
      inputPrint_(from.inputPrint_) {
    if (from.rater_) makeRater();
}

void RatedInput::makeRater() {
    rater_.emplace(positions_, table_.header().size(), options_.windowFallback, options_.values, options_.indexText,
                   options_.lines);
}

void RatedInput::adoptHeader() {
    const std::size_t width = table_.header().size();
    makeRater();
    const auto how =
        static_cast<std::uint64_t>(table_.encoding()) << 8 | static_cast<unsigned char>(table_.delimiter());
    inputPrint_ = bytesPrint(finalMix(how + 1), table_.headerText());
    if (options_.everyFieldInUtf8) return;
    std::vector<bool> read(width, false);
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        const auto column = static_cast<Column>(c);
        if (!rate::rated(column)) continue;
        if (const auto i = positions_.find(column)) read[*i] = true;
    }
    table_.convertOnly(std::move(read));
}

std::uint64_t RatedInput::recordPrint() const noexcept {
    return bytesPrint(inputPrint_, table_.record().text);
}

Rating RatedInput::keptOrRated(std::span<const std::string_view> fields) const {
    RatingStore& ratings = *ratings_;
    const std::uint64_t print = recordPrint();
    if (ratings.taking()) {
        if (std::optional<Rating> kept = ratings.take(print, options_.indexText)) return *kept;
        return rater_->rate(fields);
    }
    Rating rating = rater_->rate(fields);
    ratings.keep(print, rating);
    return rating;
}

}  // namespace kestrova::rate

#include "lib/variant/variant_ratings.hpp"

#include <cstring>
#include <string_view>
#include <system_error>

#include "platform/file_io.hpp"

namespace kestrova::rate {
namespace {

// A kept rating: the index, the record's print, the refusal (0 for none,
// else the refusal's number + 1), the surface read.
constexpr std::size_t kIndexAt = 0, kPrintAt = 8, kRefusalAt = 16, kSurfaceAt = 17, kRecordBytes = 18;
constexpr auto kSurfaces = static_cast<unsigned char>(names::SurfaceName::Unknown) + 1;
constexpr std::size_t kBufferBytes = kRecordBytes * 4096;

}  // namespace

VariantRatings::VariantRatings() {
    try {
        file_ = platform::openScratchFile();
    } catch (const std::system_error&) {
        lost_ = true;
    }
    buffer_.reserve(kBufferBytes);
}

VariantRatings::~VariantRatings() {
    if (file_ >= 0) platform::closeFile(file_);
}

void VariantRatings::flush() {
    const std::string_view bytes(reinterpret_cast<const char*>(buffer_.data()), buffer_.size());
    if (platform::writeAll(file_, bytes) != 0) lost_ = true;
    buffer_.clear();
}

void VariantRatings::keep(std::uint64_t print, const Rating& rating) {
    if (lost_ || taking_) return;
    const std::optional<Refusal> refusal = rating.refusal();
    const double index = refusal ? 0.0 : rating.result.sisuu();
    const std::size_t at = buffer_.size();
    buffer_.resize(at + kRecordBytes);
    std::memcpy(buffer_.data() + at + kIndexAt, &index, sizeof index);
    std::memcpy(buffer_.data() + at + kPrintAt, &print, sizeof print);
    buffer_[at + kRefusalAt] = refusal ? static_cast<unsigned char>(static_cast<int>(*refusal) + 1) : 0;
    buffer_[at + kSurfaceAt] = static_cast<unsigned char>(rating.surface);
    if (buffer_.size() + kRecordBytes > kBufferBytes) flush();
}

void VariantRatings::startTaking() {
    if (taking_) return;
    taking_ = true;
    if (!lost_ && !buffer_.empty()) flush();
    if (!lost_) {
        try {
            platform::seekToStart(file_);
        } catch (const std::system_error&) {
            lost_ = true;
        }
    }
    buffer_.resize(kBufferBytes);
    at_ = end_ = 0;
}

bool VariantRatings::fill() {
    // A kept rating never straddles two fills: the buffer holds whole ones.
    std::memmove(buffer_.data(), buffer_.data() + at_, end_ - at_);
    end_ -= at_;
    at_ = 0;
    // A whole fill, as a read may give fewer bytes than asked.
    try {
        while (end_ < buffer_.size()) {
            const std::size_t n = platform::readSome(
                file_, std::span(reinterpret_cast<char*>(buffer_.data()) + end_, buffer_.size() - end_));
            if (n == 0) break;
            end_ += n;
        }
    } catch (const std::system_error&) {
        return false;
    }
    return end_ >= kRecordBytes;
}

std::optional<Rating> VariantRatings::take(std::uint64_t print, bool indexText) {
    if (lost_ || !taking_) return std::nullopt;
    if (end_ - at_ < kRecordBytes && !fill()) {
        lost_ = true;  // more records than the first reading rated
        return std::nullopt;
    }
    const unsigned char* kept = buffer_.data() + at_;
    std::uint64_t keptPrint;
    std::memcpy(&keptPrint, kept + kPrintAt, sizeof keptPrint);
    const unsigned char refusal = kept[kRefusalAt];
    const unsigned char surface = kept[kSurfaceAt];
    if (keptPrint != print || refusal > kRefusalTexts.size() || surface >= kSurfaces) {
        lost_ = true;
        return std::nullopt;
    }
    at_ += kRecordBytes;
    if (refusal != 0)
        return Rating{.early = static_cast<Refusal>(refusal - 1), .surface = static_cast<names::SurfaceName>(surface)};
    double index;
    std::memcpy(&index, kept + kIndexAt, sizeof index);
    // As the engine makes its answer: the same text from the same double,
    // kept by the index as the rater keeps it. Measured (callgrind, --variant
    // on 100 000 records of bench/variant's realistic input): writing every
    // text afresh took 56 M of 586 M instructions.
    return Rating{
        .result = indexText ? SpeedIndexResult(index, indexTexts_.textOf(index)) : SpeedIndexResult::withoutText(index),
        .early = std::nullopt,
        .venueKnown = true,
        .goingKnown = true,
        .surface = static_cast<names::SurfaceName>(surface)};
}

}  // namespace kestrova::rate

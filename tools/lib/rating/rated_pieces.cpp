/*
 * Filters repeated encoding messages by their text on the way to the reporter, and serves bytes
 * already read before turning to their source.
 */
#include "lib/rating/rated_pieces.hpp"

#include <algorithm>

namespace kestrova::rate::pieces_detail {

Sayer::Sayer(const table::Reporter& report, encoding::Encoding e)
    : report_(report), notInEncoding_(table::TableInput::notInEncodingText(e)) {}

void Sayer::operator()(std::string_view where, std::string_view what) {
    if (what == notInEncoding_) {
        if (said_) return;
        said_ = true;
    }
    report_(where, what);
}

std::size_t RestBytes::read(std::span<char> out) {
    if (given_ == read_.size()) return rest_.read(out);
    // Kept bytes and the source's never share a read: with 10 left and room for 64, this gives 10.
    const std::size_t n = std::min(out.size(), read_.size() - given_);
    std::copy_n(read_.data() + given_, n, out.data());
    given_ += n;
    return n;
}

}  // namespace kestrova::rate::pieces_detail

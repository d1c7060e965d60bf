// A byte source over a text in memory, handed out in pieces of at most
// `piece` bytes, so that tests and the fuzzer can make a record straddle any
// number of reads.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include "lib/table/csv/byte_source.hpp"

namespace kestrova::test {

class MemorySource final : public csv::ByteSource {
public:
    explicit MemorySource(std::string_view text, std::size_t piece = static_cast<std::size_t>(-1)) noexcept
        : rest_(text), piece_(piece == 0 ? 1 : piece) {}

    std::size_t read(std::span<char> out) override {
        std::size_t n = rest_.size() < out.size() ? rest_.size() : out.size();
        if (n > piece_) n = piece_;
        if (n > 0) std::memcpy(out.data(), rest_.data(), n);
        rest_.remove_prefix(n);
        return n;
    }

private:
    std::string_view rest_;
    std::size_t piece_;
};

}  // namespace kestrova::test

// The bytes of one input table, which a reading may have to start over.
#pragma once

#include <span>
#include <string_view>

#include "lib/table/csv/byte_source.hpp"

namespace kestrova::table {

// Bytes that can be read again from the start.
class InputBytes : public csv::ByteSource {
public:
    // Called before the first read when the input is to be read twice, for
    // a source that must first keep what it reads (a pipe).
    virtual void makeRewindable() {}
    virtual void rewind() = 0;
};

// Bytes the caller keeps in memory, for as long as they are read.
class MemoryBytes final : public InputBytes {
public:
    explicit MemoryBytes(std::string_view bytes) noexcept : all_(bytes), rest_(bytes) {}
    std::size_t read(std::span<char> out) override;
    void rewind() override { rest_ = all_; }

private:
    std::string_view all_;
    std::string_view rest_;
};

}  // namespace kestrova::table

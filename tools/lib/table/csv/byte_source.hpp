// Where the CSV reader gets its bytes from: a file, a pipe or memory.
#pragma once

#include <cstddef>
#include <span>

namespace kestrova::csv {

class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Fills the start of out and returns how many bytes it wrote; 0 only at
    // the end of input. Reports a failure by throwing.
    virtual std::size_t read(std::span<char> out) = 0;
};

}  // namespace kestrova::csv

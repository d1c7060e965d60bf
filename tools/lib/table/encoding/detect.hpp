// Telling the encoding of a whole input: UTF-8 when all of it is valid
// UTF-8, else CP932 when all of it converts from CP932, else neither. Text of
// ASCII alone is UTF-8.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

#include "lib/table/encoding/encoding.hpp"

namespace kestrova::encoding {

struct Detection {
    std::optional<Encoding> encoding;  // nothing when the input is in neither
    std::size_t faultLine = 0;         // then: the line, from 1, where the likelier reading fails
};

// read fills the start of its buffer and gives how many bytes it wrote, 0 at
// the end; rewind starts the input over. The input is read once when it is
// UTF-8, and up to three times otherwise. Exceptions from either pass through.
Detection detectEncoding(const std::function<std::size_t(std::span<char>)>& read, const std::function<void()>& rewind);

}  // namespace kestrova::encoding

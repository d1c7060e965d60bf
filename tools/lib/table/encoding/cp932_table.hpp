// CP932 to UTF-8 by table, made at build time from iconv (cp932_table_gen).
#pragma once

#include <cstdint>

namespace kestrova::encoding::cp932 {

// Each entry: the UTF-8 bytes in its low three bytes, first byte lowest,
// and their count in the top byte; 0 where iconv refuses the sequence.
extern const std::uint32_t kSingle[256];  // by the one byte
extern const std::uint8_t kLeadRow[256];  // a first byte's row in kPairs, 0 for none
extern const std::uint32_t kPairs[];      // by row * 256 + the second byte

}  // namespace kestrova::encoding::cp932

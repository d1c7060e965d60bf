// The CSV reader on arbitrary bytes. Besides the sanitizers it checks two
// properties: the records do not depend on how the bytes arrive, and every
// well-formed record, written back out, reads in as the same fields.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "csv/byte_source.hpp"
#include "csv/field_writer.hpp"
#include "csv/reader.hpp"

namespace {

using kestrova::csv::MemorySource;
using kestrova::csv::Reader;
using kestrova::csv::Record;

struct Copy {
    std::vector<std::string> fields;
    std::size_t line;
    bool malformed;
    std::size_t faultLine;
    bool operator==(const Copy&) const = default;
};

std::vector<Copy> readAll(std::string_view text, std::size_t piece, std::size_t capacity) {
    MemorySource source(text, piece);
    Reader reader(source, capacity);
    std::vector<Copy> all;
    for (Record r; reader.next(r);) {
        all.push_back({{r.fields.begin(), r.fields.end()}, r.line, r.malformation.has_value(),
                       r.malformation ? r.faultLine : 0});
    }
    return all;
}

// A leading record keeps a field that starts with a byte-order mark from
// being taken for one.
bool readsBack(const Copy& record) {
    std::string text = "-\n";
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        if (i > 0) text += ',';
        kestrova::csv::appendField(text, record.fields[i]);
    }
    text += '\n';
    const auto again = readAll(text, 3, 4);
    return again.size() == 2 && !again[1].malformed && again[1].fields == record.fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = 1 + data[0] % 17;
    const std::size_t capacity = 4 + (data[0] >> 4);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto whole = readAll(text, text.size() + 1, Reader::kDefaultCapacity);
    if (readAll(text, piece, capacity) != whole) __builtin_trap();
    for (const Copy& r : whole) {
        if (!r.malformed && !readsBack(r)) __builtin_trap();
    }
    return 0;
}

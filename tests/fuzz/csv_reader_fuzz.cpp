// The CSV reader on arbitrary bytes. Besides the sanitizers it checks three
// properties: the records do not depend on how the bytes arrive or how many
// are read at once; every well-formed record, written back out, reads in as
// the same fields; and a record marked plain is its fields joined by commas.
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

bool plainTextHolds(const Record& r) {
    if (!r.plain) return true;
    std::string joined;
    for (std::size_t i = 0; i < r.fields.size(); ++i) {
        if (i > 0) joined += ',';
        joined += r.fields[i];
    }
    return joined == r.text;
}

// Copies each batch only once the whole batch is read, so views that a later
// record of the batch spoiled would show.
std::vector<Copy> readAll(std::string_view text, std::size_t piece, std::size_t capacity, std::size_t batch = 1) {
    MemorySource source(text, piece);
    Reader reader(source, capacity);
    std::vector<Record> records(batch);
    std::vector<Copy> all;
    while (const std::size_t n = reader.nextBatch(records)) {
        for (std::size_t i = 0; i < n; ++i) {
            const Record& r = records[i];
            if (!plainTextHolds(r)) __builtin_trap();
            all.push_back({{r.fields.begin(), r.fields.end()},
                           r.line,
                           r.malformation.has_value(),
                           r.malformation ? r.faultLine : 0});
        }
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
    const std::size_t batch = 1 + (data[0] >> 5);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto whole = readAll(text, text.size() + 1, Reader::kDefaultCapacity);
    if (readAll(text, piece, capacity, batch) != whole) __builtin_trap();
    for (const Copy& r : whole) {
        if (!r.malformed && !readsBack(r)) __builtin_trap();
    }
    return 0;
}

// The CSV reader, and the readings kestrova-rate makes of what it reads, on
// arbitrary bytes. Besides the sanitizers it checks these properties:
// - the records do not depend on how the bytes arrive or how many are read
//   at once, with or without a small record limit;
// - every well-formed record, written back out, reads in as the same fields,
//   and a record marked plain is its fields joined by commas;
// - a record over the limit holds no more than the limit;
// - the UTF-8 check agrees with a plain one written from the rules;
// - a CP932 field that converts converts back to the same bytes;
// - course and time texts read to parts of their own text, or to digits.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lib/rating/rated_input.hpp"
#include "lib/table/csv/field_writer.hpp"
#include "lib/table/csv/reader.hpp"
#include "lib/table/encoding/converter.hpp"
#include "lib/table/encoding/utf8_check.hpp"
#include "lib/text/course_text.hpp"
#include "memory_source.hpp"

namespace {

using kestrova::csv::Malformation;
using kestrova::csv::Reader;
using kestrova::csv::Record;
using kestrova::test::MemorySource;

struct Copy {
    std::vector<std::string> fields;
    std::size_t line;
    bool malformed;
    std::size_t faultLine;
    bool blank;
    bool operator==(const Copy&) const = default;
};

bool plainTextHolds(const Record& r, char delimiter) {
    if (!r.plain) return true;
    std::string joined;
    for (std::size_t i = 0; i < r.fields.size(); ++i) {
        if (i > 0) joined += delimiter;
        joined += r.fields[i];
    }
    return joined == r.text;
}

bool withinLimit(const Record& r, std::size_t limit) {
    if (r.malformation != Malformation::TooLong) return true;
    std::size_t bytes = r.fields.size() - 1;  // the delimiters
    for (const std::string_view f : r.fields) bytes += f.size();
    return bytes <= limit;
}

std::vector<Copy> readAll(std::string_view text, std::size_t piece, std::size_t capacity, char delimiter = ',',
                          std::size_t limit = Reader::kMaxRecordBytes) {
    MemorySource source(text, piece);
    Reader reader(source, capacity, limit);
    reader.setDelimiter(delimiter);
    std::vector<Copy> all;
    for (Record r; reader.next(r);) {
        if (!plainTextHolds(r, delimiter) || !withinLimit(r, limit)) __builtin_trap();
        all.push_back({{r.fields.begin(), r.fields.end()},
                       r.line,
                       r.malformation.has_value(),
                       r.malformation ? r.faultLine : 0,
                       r.blank()});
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

// UTF-8 as its definition gives it, one code point at a time.
std::size_t plainUtf8Prefix(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t n = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF)
            n = 2, cp = c & 0x1Fu;
        else if (c >= 0xE0 && c <= 0xEF)
            n = 3, cp = c & 0x0Fu;
        else if (c >= 0xF0 && c <= 0xF4)
            n = 4, cp = c & 0x07u;
        else
            return i;
        if (i + n > text.size()) return i;
        for (std::size_t k = 1; k < n; ++k) {
            const auto t = static_cast<unsigned char>(text[i + k]);
            if ((t & 0xC0) != 0x80) return i;
            cp = (cp << 6) | (t & 0x3Fu);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
        i += n;
    }
    return i;
}

void checkUtf8(std::string_view text) {
    const auto scan = kestrova::encoding::scanUtf8(text);
    if (scan.valid != plainUtf8Prefix(text)) __builtin_trap();
}

void checkField(std::string_view field) {
    static kestrova::encoding::Converter toUtf8(kestrova::encoding::Encoding::Cp932,
                                                kestrova::encoding::Encoding::Utf8);
    static kestrova::encoding::Converter toCp932(kestrova::encoding::Encoding::Utf8,
                                                 kestrova::encoding::Encoding::Cp932);
    std::string utf8;
    if (!toUtf8.convert(field, utf8)) {
        if (!kestrova::encoding::isUtf8(utf8)) __builtin_trap();
        std::string back;
        // Some CP932 codes share a character (NEC and IBM duplicates), so
        // only the conversion of the converted text is checked for a round trip.
        if (!toCp932.convert(utf8, back)) {
            std::string again;
            if (toUtf8.convert(back, again) || again != utf8) __builtin_trap();
        }
    }
    const auto course = kestrova::rate::readCourseText(field);
    if (course.surface != kestrova::names::SurfaceName::Unknown &&
        (course.distance.data() < field.data() ||
         course.distance.data() + course.distance.size() > field.data() + field.size()))
        __builtin_trap();
    kestrova::rate::TimeBuffer buffer;
    if (const auto time = kestrova::rate::readTimeText(field, buffer)) {
        for (const std::string_view part : {time->fun, time->byo, time->ss}) {
            for (const char c : part) {
                if (c < '0' || c > '9') __builtin_trap();
            }
        }
    }
}

// The rating layer over the same bytes: a record comes with at least the
// header's fields, and with an index exactly when it is not refused.
void checkRated(std::string_view text) {
    using namespace kestrova::rate;
    kestrova::table::MemoryBytes bytes(text);
    const InputOptions options;
    RatedInput input(bytes, "fuzz", options, [](std::string_view, std::string_view) {});
    const std::size_t width = input.header().size();
    for (RatedLine line; input.next(line);) {
        if (line.kind != kestrova::table::LineKind::Record) continue;
        if (!line.malformed && line.fields.size() < width) __builtin_trap();
        if (line.rating.refusal().has_value() != line.rating.index().empty()) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = 1 + data[0] % 17;
    const std::size_t capacity = 4 + (data[0] >> 4);
    const char delimiter = (data[0] >> 5) & 1 ? '\t' : ',';
    const std::size_t limit = 8 + (data[0] & 0x3F);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    checkUtf8(text);
    const auto whole = readAll(text, text.size() + 1, Reader::kDefaultCapacity, delimiter);
    if (readAll(text, piece, capacity, delimiter) != whole) __builtin_trap();
    for (const Copy& r : whole) {
        if (!r.malformed && !readsBack(r)) __builtin_trap();
        for (const std::string& f : r.fields) checkField(f);
    }
    const auto limited = readAll(text, text.size() + 1, Reader::kDefaultCapacity, delimiter, limit);
    if (readAll(text, piece, capacity, delimiter, limit) != limited) __builtin_trap();
    checkRated(text);
    return 0;
}

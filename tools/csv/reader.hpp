// A streaming RFC 4180 reader: holds one record in memory at a time, however
// long the input is.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "csv/byte_source.hpp"
#include "csv/record.hpp"

namespace kestrova::csv {

class Reader {
public:
    static constexpr std::size_t kDefaultCapacity = std::size_t{1} << 18;

    // Skips a UTF-8 byte-order mark at the start of the source.
    explicit Reader(ByteSource& source, std::size_t initialCapacity = kDefaultCapacity);

    // Reads the next record; false at the end of input. After a malformed
    // record it carries on at the line after the fault.
    bool next(Record& record);

private:
    enum class Step { Done, NeedMore };
    struct FieldSpan {
        bool inScratch;
        std::size_t offset;
        std::size_t size;
    };

    Step parse(Record& record);
    Step parseQuoted(std::size_t& at, bool& recordEnds, Record& record);
    Step parseUnquoted(std::size_t& at, bool& recordEnds, Record& record);
    Step fault(std::size_t at, Malformation kind, Record& record);
    void finish(Record& record, std::size_t next, bool multiLine);
    void refill();
    void skipByteOrderMark();

    ByteSource& source_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;  // start of the record being read
    std::size_t end_ = 0;    // end of the bytes read so far
    bool eof_ = false;
    bool started_ = false;
    std::size_t line_ = 1;
    std::vector<FieldSpan> spans_;
    std::string scratch_;  // quoted fields whose doubled quotes were undone
};

}  // namespace kestrova::csv

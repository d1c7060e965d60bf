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

    Step parse(Record& record);
    Step parseQuoted(std::size_t& at, bool& recordEnds, Record& record);
    Step parseUnquoted(std::size_t& at, bool& recordEnds, Record& record);
    Step fault(std::size_t at, Malformation kind, Record& record);
    void finish(Record& record, std::size_t next, bool multiLine);
    void grow();
    void refill();
    void skipByteOrderMark();

    ByteSource& source_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;  // start of the record being read
    std::size_t end_ = 0;    // end of the bytes read so far
    bool eof_ = false;
    bool started_ = false;
    std::size_t line_ = 1;
    // Quoted fields whose doubled quotes were undone. It never holds more than
    // one record, and its capacity follows the buffer's, so it never moves
    // while a record is read and views into it stay valid.
    std::string scratch_;
};

}  // namespace kestrova::csv

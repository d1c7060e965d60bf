// A streaming RFC 4180 reader: holds one record in memory at a time, however
// long the input is.
#pragma once

#include <cstddef>
#include <span>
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

    // Reads up to records.size() records, all valid until the next call, so
    // that a caller can start work on several at once. Returns how many; 0
    // only at the end of input.
    std::size_t nextBatch(std::span<Record> records);

private:
    enum class Step { Done, NeedMore };

    Step parse(Record& record);
    Step parseQuoted(std::size_t& at, bool& recordEnds, Record& record);
    Step parseUnquoted(std::size_t& at, bool& recordEnds, Record& record);
    Step fault(std::size_t at, Malformation kind, Record& record);
    void finish(Record& record, std::size_t next, bool anyQuoted);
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
    // Quoted fields whose doubled quotes were undone, for the records of one
    // batch. Those come from the buffer and are never longer than their text
    // there, and its capacity follows the buffer's, so it never moves while
    // a batch is read and views into it stay valid.
    std::string scratch_;
};

}  // namespace kestrova::csv

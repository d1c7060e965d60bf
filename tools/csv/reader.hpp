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
    // A longer record is malformed: it is reported at the line it starts on
    // and reading resumes after that line, so one stray quote cannot make
    // the reader hold the rest of a file.
    static constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

    // Skips a UTF-8 byte-order mark at the start of the source.
    explicit Reader(ByteSource& source, std::size_t initialCapacity = kDefaultCapacity,
                    std::size_t maxRecordBytes = kMaxRecordBytes);

    // Reads the next record; false at the end of input. After a malformed
    // record it carries on at the line after the fault.
    bool next(Record& record);

    // Reads up to records.size() records, all valid until the next call, so
    // that a caller can start work on several at once. Returns how many; 0
    // only at the end of input.
    std::size_t nextBatch(std::span<Record> records);

    // Whether the input began with a UTF-8 byte-order mark; known once the
    // first record has been read.
    bool hadByteOrderMark() const noexcept { return byteOrderMark_; }

private:
    enum class Step { Done, NeedMore };

    Step parse(Record& record);
    Step parseQuoted(std::size_t& at, bool& recordEnds, Record& record);
    Step fault(std::size_t at, Malformation kind, Record& record);
    void tooLong(Record& record);
    bool skipRestOfLine();
    void finish(Record& record, std::size_t next, bool anyQuoted);
    void grow();
    void refill();
    void skipByteOrderMark();

    ByteSource& source_;
    std::size_t maxRecordBytes_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;  // start of the record being read
    std::size_t end_ = 0;    // end of the bytes read so far
    bool eof_ = false;
    bool started_ = false;
    bool byteOrderMark_ = false;
    bool skipping_ = false;  // dropping the rest of a line that was too long
    std::size_t line_ = 1;
    // Quoted fields whose doubled quotes were undone, for the records of one
    // batch. Those come from the buffer and are never longer than their text
    // there, and its capacity follows the buffer's, so it never moves while
    // a batch is read and views into it stay valid.
    std::string scratch_;
};

}  // namespace kestrova::csv

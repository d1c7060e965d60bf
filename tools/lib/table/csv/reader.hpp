// A streaming RFC 4180 reader: holds one record in memory at a time, however
// long the input is. Fields are split at commas, or at tabs for the tables a
// copy from a web page gives; the quoting rules are the same for both.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lib/table/csv/byte_source.hpp"
#include "lib/table/csv/record.hpp"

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

    // Reads the next record, valid until the next call; false at the end of
    // input. After a malformed record it carries on at the line after the fault.
    bool next(Record& record);

    // ',' (the default) or '\t'; any other is read as ','. Applies from the
    // next record read.
    void setDelimiter(char delimiter) noexcept;
    char delimiter() const noexcept { return delimiter_; }

    // Makes the next call read the record just read once more, so that a
    // caller can split a line again with another delimiter. Not after a
    // record that was too long, whose rest is already dropped.
    void readAgain() noexcept;

    // Whether the input began with a UTF-8 byte-order mark; known once the
    // first record has been read.
    bool hadByteOrderMark() const noexcept { return byteOrderMark_; }

    // For a source that continues an input at a record's start, mid-file:
    // its lines count from line, and a byte-order mark there is text.
    void resumeAt(std::size_t line) noexcept {
        started_ = true;
        line_ = line;
    }

    // The bytes read from the source but not yet given as records, and the
    // line they start on, so another reader can go on from there. Empty
    // while the rest of a too-long line is being dropped (check skipping()).
    std::string_view unread() const noexcept { return {buffer_.data() + begin_, end_ - begin_}; }
    std::size_t nextLine() const noexcept { return line_; }
    bool skipping() const noexcept { return skipping_; }

private:
    enum class Step { Done, NeedMore };

    template <char Delimiter>
    Step parse(Record& record);
    Step parseQuoted(std::size_t& at, bool& recordEnds, Record& record);
    Step fault(std::size_t at, Malformation kind, Record& record);
    void tooLong(Record& record);
    void splitRaw(std::size_t from, std::size_t to, Record& record) const;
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
    std::size_t lastBegin_ = 0;  // where the record just read starts, for readAgain
    std::size_t lastLine_ = 1;
    char delimiter_ = ',';
    // Quoted fields whose doubled quotes were undone, for the record being
    // read. Those come from the buffer and are never longer than their text
    // there, and its capacity follows the buffer's, so it never moves while
    // a record is read and views into it stay valid.
    std::string scratch_;
};

}  // namespace kestrova::csv

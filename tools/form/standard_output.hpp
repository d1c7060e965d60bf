// Standard output as the form's programs write it, and their exit status.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "common/exit_status.hpp"
#include "lib/table/encoding/converter.hpp"
#include "lib/table/encoding/encoding.hpp"

namespace kestrova::form {

// What the inputs' faults add up to as an exit status.
struct RunStatus {
    bool data = false;
    bool input = false;
    int exit() const noexcept { return input ? tools::kExitNoInput : data ? tools::kExitDataError : tools::kExitOk; }
};

// How an output is written: its encoding, and a byte-order mark and CR LF
// line ends where the input that set it had them.
struct OutputForm {
    encoding::Encoding encoding = encoding::Encoding::Utf8;
    bool byteOrderMark = false;
    bool crlf = false;
};

// Standard output, written in pieces of about a megabyte, each converted to
// the output's encoding and line ends on its way; a character the encoding
// cannot hold is a "?".
class Output {
public:
    static constexpr std::size_t kPiece = std::size_t{1} << 20;

    explicit Output(const OutputForm& form);

    std::string& text() noexcept { return text_; }
    // False once a write failed.
    bool flushIfFull() { return text_.size() < kPiece || flush(); }
    bool flush();
    int error() const noexcept { return error_; }
    std::size_t replaced() const noexcept { return replaced_; }

private:
    // The tables are made with LF alone; a quoted field may hold one too,
    // which a spreadsheet reads either way.
    void withCrLf();

    bool crlf_;
    bool byteOrderMark_;
    std::unique_ptr<encoding::Converter> recode_;
    std::string text_;
    std::string converted_;
    std::size_t replaced_ = 0;
    int error_ = 0;
};

// The output flushed: 0, or the exit status its faults add up to (74 when
// it could not be written, 65 when characters were replaced), reported
// through the program's reporter.
int finishOutput(Output& out);

}  // namespace kestrova::form

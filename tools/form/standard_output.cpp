/*
 * Carries the text that callers gather through text() to standard output. Each flush() adds CR LF
 * line ends, recodes the result and writes it, with the byte-order mark ahead of the first piece.
 * The first failed write stays in error_, and later flushes then refuse to write. finishOutput()
 * does the last flush and turns the error and the replacement count into an exit status.
 */
#include "form/standard_output.hpp"

#include "common/exit_status.hpp"
#include "i18n/error_text.hpp"
#include "i18n/translate.hpp"
#include "lib/cli/reporter.hpp"
#include "platform/file_io.hpp"

namespace kestrova::form {

Output::Output(const OutputForm& form) : crlf_(form.crlf), byteOrderMark_(form.byteOrderMark) {
    if (form.encoding != encoding::Encoding::Utf8)
        recode_ = std::make_unique<encoding::Converter>(encoding::Encoding::Utf8, form.encoding);
}

bool Output::flush() {
    if (error_ != 0) return false;
    // This must come before the recoding: both use converted_ as scratch space, and withCrLf()
    // swaps its result back into text_ before the buffer is cleared again.
    if (crlf_) withCrLf();
    std::string_view bytes = text_;
    if (recode_) {
        converted_.clear();
        replaced_ += recode_->convertReplacing(text_, converted_);
        bytes = converted_;
    }
    if (byteOrderMark_) {
        // Cleared before the write, since flush() runs once a piece and the mark may stand at the
        // very start alone.
        byteOrderMark_ = false;
        error_ = platform::writeAll(platform::kStandardOutput, encoding::kUtf8ByteOrderMark);
        if (error_ != 0) return false;
    }
    error_ = platform::writeAll(platform::kStandardOutput, bytes);
    text_.clear();
    return error_ == 0;
}

void Output::withCrLf() {
    converted_.clear();
    for (const char c : text_) {
        if (c == '\n') converted_.push_back('\r');
        converted_.push_back(c);
    }
    text_.swap(converted_);
}

int finishOutput(Output& out) {
    out.flush();
    // A failed write outranks replaced characters, so one status is reported.
    if (out.error() != 0) {
        cli::report(i18n::translate("standard output"), i18n::errorText(out.error()));
        return tools::kExitIoError;
    }
    if (out.replaced() > 0) {
        cli::report(i18n::translate("standard output"),
                    i18n::translate("characters that CP932 cannot hold, written as \"?\""));
        return tools::kExitDataError;
    }
    return tools::kExitOk;
}

}  // namespace kestrova::form

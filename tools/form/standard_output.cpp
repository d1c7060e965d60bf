#include "form/standard_output.hpp"

#include <cstdio>

#include "common/exit_status.hpp"
#include "i18n/error_text.hpp"
#include "i18n/translate.hpp"
#include "platform/file_io.hpp"

namespace kestrova::form {

void reportAs(std::string_view program, std::string_view where, std::string_view what) {
    std::string line(program);
    line.append(": ");
    if (!where.empty()) line.append(where).append(": ");
    line.append(what).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

Output::Output(encoding::Encoding e) {
    if (e != encoding::Encoding::Utf8) recode_ = std::make_unique<encoding::Converter>(encoding::Encoding::Utf8, e);
}

bool Output::flush() {
    if (error_ != 0) return false;
    std::string_view bytes = text_;
    if (recode_) {
        converted_.clear();
        replaced_ += recode_->convertReplacing(text_, converted_);
        bytes = converted_;
    }
    error_ = platform::writeAll(platform::kStandardOutput, bytes);
    text_.clear();
    return error_ == 0;
}

int finishOutput(std::string_view program, Output& out) {
    out.flush();
    if (out.error() != 0) {
        reportAs(program, i18n::translate("standard output"), i18n::errorText(out.error()));
        return tools::kExitIoError;
    }
    if (out.replaced() > 0) {
        reportAs(program, i18n::translate("standard output"),
                 i18n::translate("characters that CP932 cannot hold, written as \"?\""));
        return tools::kExitDataError;
    }
    return tools::kExitOk;
}

}  // namespace kestrova::form

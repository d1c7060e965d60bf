#include "form/form_program.hpp"

#include <cstdio>
#include <cstring>
#include <system_error>

#include "encoding/converter.hpp"
#include "form/history_reader.hpp"
#include "form/japanese_locale.hpp"
#include "form/race_card.hpp"
#include "form/table_writer.hpp"
#include "form/terminal_progress.hpp"
#include "i18n/translate.hpp"
#include "platform/file_io.hpp"
#include "rate/exit_status.hpp"

namespace kestrova::form {
namespace {

constexpr int kStandardError = 2;

void report(std::string_view where, std::string_view what) {
    std::string line = "kestrova-form: ";
    if (!where.empty()) line.append(where).append(": ");
    line.append(what).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

rate::InputOptions inputOptionsOf(const FormOptions& o) {
    rate::InputOptions input;
    input.encoding = o.encoding;
    input.delimiter = o.delimiter;
    input.windowFallback = o.windowFallback;
    input.everyFieldInUtf8 = true;  // the horse's name is shown
    return input;
}

struct Status {
    bool data = false;
    bool input = false;
    int exit() const noexcept { return input ? rate::kExitNoInput : data ? rate::kExitDataError : rate::kExitOk; }
};

FormTable tableOf(const FormOptions& o, const FormBook& book, const rate::InputOptions& input, Status& status) {
    TableStyle style = o.style;
    style.japanese = style.japanese || (o.format == Format::Text && japaneseLocale());
    if (!o.field()) return bookTable(book, style);
    RaceCardReader cards(book, input, report);
    RaceField field;
    if (o.entries) {
        try {
            cards.readCard(*o.entries, field);
        } catch (const std::system_error& e) {
            report(*o.entries, e.code().message());
            status.input = true;
        }
    }
    for (const std::string& h : o.horses) cards.addHorse(h, field);
    status.data = status.data || cards.dataError();
    return fieldTable(field.entries, field.passedHeader, style);
}

// The table in the output's encoding; a character it cannot hold is a "?"
// and said so.
std::string encoded(std::string text, const FormOptions& o, Status& status) {
    const encoding::Encoding e = o.encoding.value_or(encoding::Encoding::Utf8);
    if (e == encoding::Encoding::Utf8) return text;
    std::string out;
    if (encoding::Converter(encoding::Encoding::Utf8, e).convertReplacing(text, out) > 0) {
        report(i18n::translate("standard output"),
               i18n::translate("characters that CP932 cannot hold, written as \"?\""));
        status.data = true;
    }
    return out;
}

}  // namespace

int runForm(const FormOptions& o) {
    const rate::InputOptions input = inputOptionsOf(o);
    FormBook book(o.style.lastN, o.filter);
    TerminalProgress progress;
    const bool watched = platform::isTerminal(platform::kStandardOutput) && platform::isTerminal(kStandardError);
    HistoryReader history(book, input, report, watched ? &progress : nullptr);
    if (o.files.empty()) history.read("-");
    for (const std::string& f : o.files) history.read(f);
    if (history.usageError()) return rate::kExitUsage;
    Status status{history.dataError(), history.inputError()};

    const FormTable table = tableOf(o, book, input, status);
    const std::string text = encoded(o.format == Format::Text ? alignedText(table) : csvText(table), o, status);
    const bool english = !japaneseLocale();
    for (const std::string& line : history.refusals().lines(english)) report({}, line);
    if (const int error = platform::writeAll(platform::kStandardOutput, text); error != 0) {
        report(i18n::translate("standard output"), std::strerror(error));
        return rate::kExitIoError;
    }
    return status.exit();
}

}  // namespace kestrova::form

/*
 * Draws one percentage line on standard error and rewrites it in place: start() picks the size to
 * measure against, advance() redraws, finish() wipes the line.
 */
#include "form/terminal_progress.hpp"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "form/table_writer.hpp"
#include "lib/text/display_width.hpp"

namespace kestrova::form {
namespace {

void show(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

void TerminalProgress::start(const std::string& path) {
    label_.assign("kestrova-form: ").append(path).append(": ");
    percent_ = -1;
    std::error_code error;
    const std::u8string name(path.begin(), path.end());  // the tools' paths are UTF-8
    const auto bytes = std::filesystem::file_size(std::filesystem::path(name), error);
    // Size 0, for an unreadable size or at most 1,000,000 bytes, turns advance() and finish() into
    // no-ops.
    size_ = !error && bytes > kShownFrom ? bytes : 0;
}

void TerminalProgress::advance(std::uint64_t bytesRead) {
    if (size_ == 0) return;
    // 500,000 of 2,000,000 bytes gives 25; the cap holds when more is read than the size start()
    // saw.
    const int percent = static_cast<int>(std::min<std::uint64_t>(bytesRead * 100 / size_, 100));
    if (percent == percent_) return;
    percent_ = percent;
    const std::string line = label_ + std::to_string(percent) + "%";
    width_ = text::displayWidth(line);
    show(std::string("\r").append(line));
}

void TerminalProgress::finish() {
    if (size_ == 0 || percent_ < 0) return;
    // Appended piece by piece: GCC 12 warns falsely of overlap in "\r" + text.
    show(std::string("\r").append(width_, ' ').append("\r"));
    // A second finish() then does nothing.
    size_ = 0;
}

}  // namespace kestrova::form

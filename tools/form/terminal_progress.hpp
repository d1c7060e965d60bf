// Progress on standard error while a large input is read, for a person at
// a terminal.
#pragma once

#include <cstdint>
#include <string>

#include "form/history_reader.hpp"

namespace kestrova::form {

class TerminalProgress final : public ProgressMeter {
public:
    static constexpr std::uint64_t kShownFrom = 1'000'000;  // bytes: smaller inputs are read in a blink

    void start(const std::string& path) override;
    void advance(std::uint64_t bytesRead) override;
    void finish() override;

private:
    std::string label_;
    std::uint64_t size_ = 0;  // 0: not shown
    int percent_ = -1;
    std::size_t width_ = 0;  // of the last line shown, to blank it out
};

}  // namespace kestrova::form

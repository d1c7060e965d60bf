// The engine's door for JavaScript: one calculation per call over texts the
// caller has written, as UTF-8, into a buffer the module keeps.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kestrova/decimal_separator.hpp"
#include "kestrova/refusals.hpp"
#include "kestrova/speed_index.hpp"

namespace {

// The seven texts of one call, back to back: venue, going, distance,
// minutes, seconds, tenths, decimal separator.
constexpr std::size_t kTexts = 7;

std::string input;
std::array<std::uint32_t, kTexts> lengths{};
// A result is 'T' and the display text, 'R' and the refusal name, or 'S'
// for a separator the engine cannot use; NUL-terminated.
std::string output;

// The separator is parsed once for as long as the caller keeps passing the
// same text: the check runs through the slower exception path.
std::string lastSeparatorText = ".";
std::optional<kestrova::DecimalSeparator> lastSeparator = kestrova::DecimalSeparator{};

std::optional<kestrova::DecimalSeparator> parseSeparator(std::string_view text) {
    try {
        return kestrova::DecimalSeparator(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

const std::optional<kestrova::DecimalSeparator>& separatorOf(std::string_view text) {
    if (text != lastSeparatorText) {
        lastSeparator = parseSeparator(text);
        lastSeparatorText = text;
    }
    return lastSeparator;
}

void writeOutput(char kind, std::string_view text) {
    output.assign(1, kind);
    output.append(text);
}

}  // namespace

extern "C" {

// Room for the texts of the next call; the pointer holds until the next call
// of this function.
EMSCRIPTEN_KEEPALIVE char* kestrova_input(std::size_t bytes) {
    input.resize(bytes);
    return input.data();
}

// Where the caller writes the byte length of each of the seven texts.
EMSCRIPTEN_KEEPALIVE std::uint32_t* kestrova_lengths() {
    return lengths.data();
}

EMSCRIPTEN_KEEPALIVE const char* kestrova_calculate(int dirt) {
    std::array<std::string_view, kTexts> texts;
    std::size_t at = 0;
    for (std::size_t i = 0; i < kTexts; ++i) {
        const std::size_t n = std::min<std::size_t>(lengths[i], input.size() - at);
        texts[i] = std::string_view(input).substr(at, n);
        at += n;
    }
    const auto& separator = separatorOf(texts[6]);
    if (!separator) {
        writeOutput('S', {});
        return output.c_str();
    }
    const kestrova::RaceEntryView entry{
        .basyo = texts[0],
        .jyoutai = texts[1],
        .siba = dirt != 0 ? kestrova::Surface::Dirt : kestrova::Surface::Turf,
        .kyori = texts[2],
        .fun = texts[3],
        .byo = texts[4],
        .ss = texts[5],
    };
    const kestrova::SpeedIndexResult result = kestrova::calculateSpeedIndex(entry, *separator);
    if (result.hasIndex()) {
        writeOutput('T', result.displayText());
    } else {
        writeOutput('R', kestrova::refusalName(*result.failure()));
    }
    return output.c_str();
}

}  // extern "C"

// The command-line tools' door for JavaScript: one call runs a whole tool
// over files the page hands over, with its own arguments, and leaves its
// standard output here for the page to take.
#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "horse_runs.hpp"
#include "lib/fitted/lines_file.hpp"
#include "lib/rating/rated_input.hpp"
#include "lib/refusals/refusals.hpp"
#include "lib/table/csv/reader.hpp"
#include "lib/table/encoding/detect.hpp"
#include "memory_files.hpp"

// The tools' own entry points, renamed from main when they are built for the page.
int kestrova_rate_main(int argc, char** argv);
int kestrova_form_main(int argc, char** argv);

namespace {

std::string fileName;
std::string arguments;
std::vector<std::string> names;  // of the files handed over, in order
// Of the last run's output: records, refused records.
std::array<std::uint32_t, 2> counts{};

std::vector<char*> argumentVector() {
    std::vector<char*> argv;
    for (std::size_t at = 0; at < arguments.size();) {
        argv.push_back(arguments.data() + at);
        const std::size_t end = arguments.find('\0', at);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    argv.push_back(nullptr);
    return argv;
}

// The header of a tool's output: the first of its first 10 records that
// names the column, split by the delimiter that finds it (lines above a
// header pass through the tools unchanged).
std::optional<std::size_t> findHeader(kestrova::csv::Reader& reader, kestrova::csv::Record& record,
                                      std::string_view column, std::size_t& at) {
    for (std::size_t line = 0; line < 10 && reader.next(record); ++line) {
        for (std::size_t i = 0; i < record.fields.size(); ++i) {
            if (record.fields[i] == column) at = i;
        }
        if (at < record.fields.size() && record.fields[at] == column) return line;
    }
    return std::nullopt;
}

// The output's data records after its header, and those with a refusal
// (column is "refusal"), or every one.
void countRecords(std::string_view output, std::string_view column, bool refusals) {
    counts = {};
    for (const char delimiter : {',', '\t'}) {
        kestrova::table::MemoryBytes source(output);
        kestrova::csv::Reader reader(source);
        reader.setDelimiter(delimiter);
        kestrova::csv::Record record;
        std::size_t at = static_cast<std::size_t>(-1);
        if (!findHeader(reader, record, column, at)) continue;
        while (reader.next(record)) {
            if (record.blank()) continue;
            ++counts[0];
            if (refusals && at < record.fields.size() && !record.fields[at].empty()) ++counts[1];
        }
        return;
    }
}

// A form's records after its header, one a horse, in whatever encoding and
// with whatever byte-order mark the output took from its input.
void countHorses(std::string_view output) {
    counts = {};
    kestrova::table::MemoryBytes source(output);
    kestrova::csv::Reader reader(source);
    kestrova::csv::Record record;
    bool header = true;
    while (reader.next(record)) {
        if (record.blank()) continue;
        if (!header) ++counts[0];
        header = false;
    }
}

}  // namespace

extern "C" {

// Room for the UTF-8 name of the next file.
EMSCRIPTEN_KEEPALIVE char* kestrova_tools_name(std::size_t bytes) {
    fileName.assign(bytes, '\0');
    return fileName.data();
}

// Room for the bytes of a file under the name written last.
EMSCRIPTEN_KEEPALIVE char* kestrova_tools_file(std::size_t bytes) {
    names.push_back(fileName);
    return kestrova::web::addFile(fileName, bytes);
}

// The encoding of the i-th file as the tools tell it: 0 UTF-8, 1 CP932,
// -1 neither.
EMSCRIPTEN_KEEPALIVE int kestrova_tools_encoding(std::size_t i) {
    if (i >= names.size()) return -1;
    const std::string_view bytes = kestrova::web::fileBytes(names[i]);
    kestrova::table::MemoryBytes source(bytes);
    const auto d = kestrova::encoding::detectEncoding([&](std::span<char> out) { return source.read(out); },
                                                      [&] { source.rewind(); });
    if (!d.encoding) return -1;
    return *d.encoding == kestrova::encoding::Encoding::Utf8 ? 0 : 1;
}

// Room for the arguments, the program's name first, each ended by a NUL.
EMSCRIPTEN_KEEPALIVE char* kestrova_tools_arguments(std::size_t bytes) {
    arguments.assign(bytes, '\0');
    return arguments.data();
}

// Runs kestrova-rate (tool 0), kestrova-form (1) or the listing of every
// horse's rated runs (2) to its end and forgets the files. Gives its
// exit status; what it wrote on standard error has gone to the page's
// printErr line by line.
EMSCRIPTEN_KEEPALIVE int kestrova_tools_run(int tool) {
    std::vector<char*> argv = argumentVector();
    std::string& out = kestrova::web::standardOutput();
    out.clear();
    int status = 64;
    const int argc = static_cast<int>(argv.size() - 1);
    if (tool == 0) {
        status = kestrova_rate_main(argc, argv.data());
        countRecords(out, "refusal", true);
    } else if (tool == 1) {
        status = kestrova_form_main(argc, argv.data());
        countHorses(out);
    } else if (tool == 2) {
        const bool fallback = arguments.find(std::string_view("--window-fallback\0", 18)) != std::string::npos;
        // --lines NAME (and --replace-builtin): that file is the lines, not
        // one of the results.
        std::optional<std::string> linesName;
        bool replace = false;
        for (int i = 1; i < argc; ++i) {
            const std::string_view arg = argv[static_cast<std::size_t>(i)];
            if (arg == "--lines" && i + 1 < argc) linesName = argv[static_cast<std::size_t>(i) + 1];
            replace = replace || arg == "--replace-builtin";
        }
        kestrova::fitted::LineBook lines(replace);
        std::vector<std::string> results;
        for (const std::string& name : names) {
            if (name != linesName) results.push_back(name);
        }
        if (linesName) {
            kestrova::table::MemoryBytes bytes(kestrova::web::fileBytes(*linesName));
            kestrova::fitted::readLines(bytes, *linesName, lines, [](std::string_view, std::string_view) {});
        }
        status = kestrova::web::writeHorseRuns(results, fallback, linesName ? &lines : nullptr);
        counts = {};
    }
    kestrova::web::clearFiles();
    names.clear();
    return status;
}

EMSCRIPTEN_KEEPALIVE const char* kestrova_tools_output() {
    return kestrova::web::standardOutput().data();
}

EMSCRIPTEN_KEEPALIVE std::size_t kestrova_tools_output_size() {
    return kestrova::web::standardOutput().size();
}

// Gives the output's memory back once the page has its copy.
EMSCRIPTEN_KEEPALIVE void kestrova_tools_release() {
    std::string().swap(kestrova::web::standardOutput());
}

EMSCRIPTEN_KEEPALIVE const std::uint32_t* kestrova_tools_counts() {
    return counts.data();
}

// Every refusal a rating gives, its name and Japanese text, a tab between,
// a line each.
EMSCRIPTEN_KEEPALIVE const char* kestrova_tools_refusals() {
    static const std::string table = [] {
        std::string t;
        for (const kestrova::RefusalText& r : kestrova::kRefusalTexts) {
            if (!kestrova::ratingGives(r.refusal)) continue;
            t.append(r.name).append("\t").append(r.japanese).append("\n");
        }
        return t;
    }();
    return table.c_str();
}

}  // extern "C"

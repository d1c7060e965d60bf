// Input from a named file, or from standard input for "-".
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "lib/table/input_bytes.hpp"

namespace kestrova::table {

// Whether the inputs named read standard input: none named, or "-" among them.
inline bool readsStandardInput(const std::vector<std::string>& files) {
    return files.empty() || std::find(files.begin(), files.end(), "-") != files.end();
}

class FileSource final : public InputBytes {
public:
    // Throws std::system_error with the system's reason when it cannot open.
    explicit FileSource(const std::string& path);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    // Throws std::system_error on a read error (a directory, say).
    std::size_t read(std::span<char> out) override;

    // Lets the input be read more than once: input that cannot seek (a pipe,
    // a terminal) is read to its end into a temporary file, which is read
    // from then on. Throws std::system_error when that fails.
    void makeRewindable() override;

    // Starts the input over; only after makeRewindable().
    void rewind() override;

private:
    int fd_;
    bool owned_;
};

}  // namespace kestrova::table

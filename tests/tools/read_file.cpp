#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "run_program.hpp"

namespace kestrova::test {

// The name is UTF-8 on every system; a path made from char8_t says so, so
// that Windows opens it through its wide name.
std::string readFile(const std::string& path) {
    std::ifstream in(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace kestrova::test

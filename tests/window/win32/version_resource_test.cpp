// The version resource the program carries, in Japanese and English, from
// the project's one version.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "kestrova/version.hpp"
#include "win32_fixture.hpp"

using namespace kestrova::window::test;

namespace {

// Reads the resource of the running executable, since a null module means the process itself; the
// test program therefore has to carry the resource too. The result is empty if there is none or it
// can't be read, which the tests check before they query it.
std::vector<BYTE> versionInfo() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    std::vector<BYTE> data(size);
    if (!size || !GetFileVersionInfoW(path, 0, size, data.data())) data.clear();
    return data;
}

// Builds a path such as \StringFileInfo\041104b0\ProductName, where the block is a language and a
// code page in hexadecimal. A missing entry gives an empty string, so it shows up as a failed
// comparison. The value found points into data, hence the copy as UTF-8.
std::string stringValue(std::vector<BYTE>& data, const wchar_t* block, const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\") + block + L"\\" + name;
    if (!VerQueryValueW(data.data(), key.c_str(), &value, &length) || !length) return {};
    return utf8(static_cast<const wchar_t*>(value));
}

struct VersionCase {
    const wchar_t* block;
    const char* description;
};

class VersionResource : public testing::TestWithParam<VersionCase> {};

}  // namespace

TEST_P(VersionResource, names_the_program_and_its_version) {
    std::vector<BYTE> data = versionInfo();
    ASSERT_FALSE(data.empty());
    EXPECT_EQ(stringValue(data, GetParam().block, L"FileDescription"), GetParam().description);
    EXPECT_EQ(stringValue(data, GetParam().block, L"ProductName"), "Kestrova");
    EXPECT_EQ(stringValue(data, GetParam().block, L"FileVersion"), kestrova::kVersion);
    EXPECT_EQ(stringValue(data, GetParam().block, L"ProductVersion"), kestrova::kRelease);
    EXPECT_EQ(stringValue(data, GetParam().block, L"OriginalFilename"), "kestrova.exe");
}

INSTANTIATE_TEST_SUITE_P(Win32, VersionResource,
                         testing::Values(VersionCase{L"041104b0", "Kestrova\u3000スピード指数計算"},
                                         VersionCase{L"040904b0", "Kestrova speed index"}),
                         [](const auto& p) { return p.index == 0 ? "Japanese" : "English"; });

// The binary block is separate from the strings and can differ from them. It packs two numbers
// into each DWORD: major and minor in the first, the patch in the high word of the second.
TEST(VersionResource, fixed_numbers_are_the_project_version) {
    std::vector<BYTE> data = versionInfo();
    ASSERT_FALSE(data.empty());
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", &value, &length));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), kestrova::kVersionMajor);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), kestrova::kVersionMinor);
    EXPECT_EQ(HIWORD(fixed->dwFileVersionLS), kestrova::kVersionPatch);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

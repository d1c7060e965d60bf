// The programs' tests that CTest runs a second time under a Japanese locale
// with the catalogue, KESTROVA_TEST_LANGUAGE=ja saying so; skipped in the plain run.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

class JapaneseLocale : public testing::Test {
protected:
    void SetUp() override {
        const char* language = std::getenv("KESTROVA_TEST_LANGUAGE");
        if (language == nullptr || std::string_view(language) != "ja") GTEST_SKIP() << "not under a Japanese locale";
    }
};

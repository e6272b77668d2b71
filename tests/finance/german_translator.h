#pragma once

#include "finance/translation.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>

namespace calvora::testing {

/// A stand-in for the program's catalogue: a few texts, each under its context, with the
/// German written for the test. A text it lacks comes back in English, as from Qt's own
/// translator. Installed for the test and removed after it, so no other test sees it.
class GermanTranslatorTest : public ::testing::Test {
protected:
    using Key = std::pair<std::string, std::string>;

    void SetUp() override {
        SetTextTranslator([this](const char* context, const char* english) {
            ++Lookups;
            const auto found = German.find({context, english});
            return found == German.end() ? std::string(english) : found->second;
        });
    }
    void TearDown() override { SetTextTranslator({}); }

    std::map<Key, std::string> German;
    int Lookups = 0;
};

} // namespace calvora::testing

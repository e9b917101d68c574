#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/nrbf/Utf8.h"

namespace {

// Each text in a buffer of exactly its own size, so a read past its end is a read past the
// allocation (the sanitizers see it; a std::string would hide it behind its terminator).
bool ValidInExactBuffer(const std::string& text) {
    const std::vector<char> bytes(text.begin(), text.end());
    return engine::nrbf::IsValidUtf8(std::string_view(bytes.data(), bytes.size()));
}

TEST(NrbfUtf8Test, TextsAroundTheChunkSizesAreJudgedWithoutReadingPastTheirEnd) {
    struct Case {
        std::string text;
        bool valid;
    };
    const std::string a32(32, 'a');
    for (const Case& c :
         {Case{"", true}, Case{std::string(8, 'a'), true}, Case{std::string(31, 'a'), true}, Case{a32, true},
          Case{std::string(33, 'a'), true}, Case{std::string(64, 'a'), true}, Case{a32 + "\xC3\xA9", true},
          Case{a32 + "\xFF", false}, Case{a32 + "\xC3", false}, Case{std::string(40, 'a') + "\xE2\x82\xAC", true}}) {
        EXPECT_EQ(ValidInExactBuffer(c.text), c.valid) << c.text.size() << " bytes";
    }
}

TEST(NrbfUtf8Test, SanitizingReplacesOnlyTheIllFormedSequences) {
    EXPECT_EQ(engine::nrbf::SanitizeUtf8(std::string(32, 'a') + "\xFF" + "b"),
              std::string(32, 'a') + "\xEF\xBF\xBD" + "b");
}

}  // namespace

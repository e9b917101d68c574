#include <gtest/gtest.h>

#include "platform/translation/CaseFolding.h"

using engine::EqualsIgnoreCase;
using engine::FoldCase;

TEST(CaseFoldingTest, LettersOfTheGamesScriptsFoldToLowerCase) {
    struct Case {
        const char* text;
        const char* folded;
    };
    const Case cases[] = {
        {"Message_InventoryFull", "message_inventoryfull"},
        {"ЯБЛОКО Ёж", "яблоко ёж"},
        {"ÀÉÎÕÜ ×", "àéîõü ×"},
        {"ĄĆĘŁŃ", "ąćęłń"},
        {"ΑΒΓ", "αβγ"},
        {"123_-!", "123_-!"},
    };
    for (const Case& c : cases) EXPECT_EQ(FoldCase(c.text), c.folded) << c.text;
}

TEST(CaseFoldingTest, ComparisonIgnoresCaseButNotOtherDifferences) {
    EXPECT_TRUE(EqualsIgnoreCase("I_AppleSeeds", "i_appleseeds"));
    EXPECT_FALSE(EqualsIgnoreCase("I_AppleSeeds", "I_Apple Seeds"));
    EXPECT_TRUE(EqualsIgnoreCase("Привет", "пРИВЕТ"));
}

TEST(CaseFoldingTest, MalformedBytesDoNotBreakFolding) {
    EXPECT_EQ(FoldCase("A\xff"), "a\xEF\xBF\xBD");
    EXPECT_EQ(FoldCase("\xD0"), "\xEF\xBF\xBD");
}

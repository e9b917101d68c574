/*
 * Checks the shared constants and the functions that build localisation keys from item and
 * dialogue names. Item keys go through a filter that keeps word characters of many scripts, while
 * dialogue keys lose just their hyphens, so the two rules are tested with separate tables. The
 * rest guards values that must fit together: animator hashes with their parameter names, slot
 * names with their positions, and sizes and times with one another.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/constants/Constants.h"

namespace BrindleMark {
namespace {

// Shared by the name and description tests. Literals in this file are split after a hex escape
// where the next letter is itself a hex digit, as in "\xA0" "Bar"; joined, the B would become part
// of the escape.
struct KeyCase {
    const char* itemName;
    const char* expectedNameKey;
};

// Item keys keep letters of any script, digits and "_", and drop everything else.
const KeyCase kItemKeyCases[] = {
    {"Bird food", "I_Birdfood"},
    {"Pig slop", "I_Pigslop"},
    {"Hay", "I_Hay"},
    {"", "I_"},
    {" \t\r\n", "I_"},
    {"Axe_2", "I_Axe_2"},
    {"Tom's hat!", "I_Tomshat"},
    {"Sword (+1), rusty.", "I_Sword1rusty"},
    {"Fishing-rod", "I_Fishingrod"},
    {"Корм для птиц", "I_Кормдляптиц"},
    {"Ёлка-палка, 3 шт.", "I_Ёлкапалка3шт"},
    {"Café au lait", "I_Caféaulait"},
    {"Cafe\xCC\x81", "I_Cafe\xCC\x81"},  // combining acute accent (a non-spacing mark) stays
    {"Ωμέγα 苹果", "I_Ωμέγα苹果"},
    {"Gold\xC2\xA0"
     "Bar",
     "I_GoldBar"},                                // no-break space
    {"Bar\xC2\xB2 $5 \xE2\x82\xAC 🍎", "I_Bar5"},  // superscript two, currency signs, emoji
    {"\xD9\xA3 apples",
     "I_\xD9\xA3"
     "apples"},  // Arabic-Indic digit three
};

TEST(ConstantsTest, ItemNameKeysDropNonWordCharacters) {
    for (const auto& c : kItemKeyCases) {
        SCOPED_TRACE(c.itemName);
        EXPECT_EQ(Constants::GetInventoryItemNameIDForLocalisationService(c.itemName), c.expectedNameKey);
    }
}

TEST(ConstantsTest, ItemDescriptionKeysFollowTheSameRuleWithTheirPrefix) {
    for (const auto& c : kItemKeyCases) {
        SCOPED_TRACE(c.itemName);
        // The expected description key is made from the name key: substr(2) removes "I_", so
        // "I_Hay" becomes "Id_Hay". Every row must therefore start with that prefix.
        const std::string expected = "Id_" + std::string(c.expectedNameKey).substr(2);
        EXPECT_EQ(Constants::GetInventoryItemDescriptionIDForLocalisationService(c.itemName), expected);
    }
}

// Invalid UTF-8 must not stop the filter or take valid neighbours with it: the bad bytes disappear
// and the letters around them remain.
TEST(ConstantsTest, ItemKeysSurviveBrokenText) {
    struct Case {
        // A std::string and not a pointer, because one case contains a zero byte; its length of 4
        // is given explicitly, as a plain literal would end after the H.
        std::string name;
        const char* expected;
    };
    const Case cases[] = {
        {"Ha\xFFy", "I_Hay"},
        {"Hay\xD0", "I_Hay"},  // truncated two-byte sequence
        {"H\xC0\xAF"
         "ay",
         "I_Hay"},  // overlong "/"
        {"H\xED\xA0\x80"
         "ay",
         "I_Hay"},  // encoded surrogate
        {std::string("H\0ay", 4), "I_Hay"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Constants::GetInventoryItemNameIDForLocalisationService(c.name), c.expected);
    }
}

// The key is "D_", the dialogue, "_" and the node, with hyphens removed from both parts; a node of
// 36 characters with four hyphens leaves 32. Spaces, dots and Cyrillic letters stay, unlike in
// item keys, and two empty parts still give "D__".
TEST(ConstantsTest, DialogueKeysRemoveEveryHyphenAndNothingElse) {
    struct Case {
        const char* dialogue;
        const char* node;
        const char* expected;
    };
    const Case cases[] = {
        {"BeryozichDialogue", "0910ab8c-3706-46ea-a078-33488442e2ff",
         "D_BeryozichDialogue_0910ab8c370646eaa07833488442e2ff"},
        {"Old-Man-Dialogue", "a-b", "D_OldManDialogue_ab"},
        {"My-Dialogue", "ab-cd", "D_MyDialogue_abcd"},
        {"My Dialogue.v2", "node 1", "D_My Dialogue.v2_node 1"},
        {"Диалог", "узел", "D_Диалог_узел"},
        {"", "", "D__"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Constants::GetDialogueNameIDForLocalisationService(c.dialogue, c.node), c.expected);
    }
}

// A field must hold the hash of the exact parameter text, letter case included. Several fields
// differ from their parameter, such as fishPull for "Pull" and attack for "Attack", so the text
// cannot be taken from the field name. The spelling "stopedWorkingLongAgo" is part of the hashed
// text too; changing it would change the value.
TEST(ConstantsTest, AnimatorFieldsHashTheirParameterNames) {
    struct Case {
        int field;
        const char* parameter;
    };
    const Case renamed[] = {
        {Constants::directionInput, "direction"},
        {Constants::fishPull, "Pull"},
        {Constants::bobInWater, "InWater"},
        {Constants::attack, "Attack"},
        {Constants::death, "Death"},
        {Constants::isWalking, "isWalking"},
        {Constants::stopedWorkingLongAgo, "stopedWorkingLongAgo"},
    };
    for (const auto& c : renamed) {
        EXPECT_EQ(c.field, Constants::AnimatorParameterHash(c.parameter)) << c.parameter;
    }
}

TEST(ConstantsTest, AnimatorFieldsAreAllDistinct) {
    // A set drops equal values, so two fields sharing a hash would leave fewer than 46. A new
    // field has to be added to this list and to the count by hand.
    const std::set<int> hashes = {
        Constants::eventAnimation,
        Constants::directionInput,
        Constants::actionIndex,
        Constants::random,
        Constants::isSleeping,
        Constants::isWalking,
        Constants::isDashing,
        Constants::isAttacking,
        Constants::isEating,
        Constants::isRunning,
        Constants::isIdle,
        Constants::isCarrying,
        Constants::toolEffect,
        Constants::isUsingToolRight,
        Constants::isUsingToolLeft,
        Constants::isUsingToolUp,
        Constants::isUsingToolDown,
        Constants::isLiftingToolRight,
        Constants::isLiftingToolLeft,
        Constants::isLiftingToolUp,
        Constants::isLiftingToolDown,
        Constants::holding,
        Constants::isSwingingToolRight,
        Constants::isSwingingToolLeft,
        Constants::isSwingingToolUp,
        Constants::isSwingingToolDown,
        Constants::idleRight,
        Constants::idleLeft,
        Constants::idleUp,
        Constants::idleDown,
        Constants::idle,
        Constants::sow,
        Constants::pullUp,
        Constants::sitOnChair,
        Constants::sword,
        Constants::fishingRod,
        Constants::fishingStop,
        Constants::fishingFail,
        Constants::reel,
        Constants::fishPull,
        Constants::bobInWater,
        Constants::attack,
        Constants::death,
        Constants::stopedWorkingLongAgo,
        Constants::stopedWorking,
        Constants::working,
    };
    EXPECT_EQ(hashes.size(), 46u);
}

// Names count from one and indexes from zero, so index 2 must hold "InventorySlot3".
TEST(ConstantsTest, HotbarSlotNamesRunFromOneToTwelveInOrder) {
    for (size_t i = 0; i < Constants::Input_Hotbar_InventorySlots.size(); ++i) {
        EXPECT_EQ(Constants::Input_Hotbar_InventorySlots[i], "InventorySlot" + std::to_string(i + 1));
    }
}

// Values that are derived from one another in meaning must agree.
TEST(ConstantsTest, DerivedSizesAndTimesAgree) {
    // The product is computed in float, hence the tolerance. Changing one of these three constants
    // means adjusting another.
    EXPECT_NEAR(Constants::lengthOfDayInRealSeconds,
                static_cast<float>(Constants::secondsInDay) * Constants::secondsPerGameSecond, 1e-3f);
    // One pixel is the matching fraction of a tile, so a tile is one unit wide.
    EXPECT_FLOAT_EQ(Constants::pixelSize, 1.0f / static_cast<float>(Constants::tilePixelSize));
    EXPECT_EQ(Constants::uiPixelSize, Constants::tilePixelSize * Constants::uiPixelSizePerTilePixelSize);
}

}  // namespace
}  // namespace BrindleMark

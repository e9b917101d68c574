#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "core/constants/Constants.h"
#include "core/text/SupportedLanguages.h"
#include "core/text/WordIDs.h"
#include "support/TestPaths.h"

using namespace BrindleMark;

TEST(WordIDsTest, MembersHaveUniqueNamesAndNumbersWithinTheKeyRange) {
    std::set<int> numbers;
    std::set<std::string_view> names;
    for (WordIDs key : AllWordIDMembers()) {
        const int n = static_cast<int>(key);
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 2025);
        EXPECT_TRUE(numbers.insert(n).second) << n;
        EXPECT_TRUE(names.insert(WordIDName(key)).second) << WordIDName(key);
    }
}

TEST(WordIDsTest, NumbersNamedElsewhereInTheGameAreKept) {
    EXPECT_EQ(static_cast<int>(WordIDs::cantChopLockedChest), 323);
    EXPECT_EQ(static_cast<int>(WordIDs::Message_StorageCantDestoryObjectInside), 1623);
    EXPECT_EQ(static_cast<int>(WordIDs::Message_StorageCantDestoryObjectsInside), 1624);
    EXPECT_EQ(static_cast<int>(WordIDs::cantChopBuildingCoopAnimals), 2019);
    EXPECT_EQ(static_cast<int>(WordIDs::Boss_WaspQueen), 365);
    EXPECT_EQ(static_cast<int>(SupportedLanguages::English), 10);
    EXPECT_EQ(static_cast<int>(SupportedLanguages::Russian), 30);
}

TEST(WordIDsTest, MemberNamesAreFoundExactlyOrIgnoringCase) {
    EXPECT_EQ(WordIDFromMemberName("Message_CantSaveRightNow", false), WordIDs::Message_CantSaveRightNow);
    EXPECT_EQ(WordIDFromMemberName("message_cantsaverightnow", false), std::nullopt);
    EXPECT_EQ(WordIDFromMemberName("message_cantsaverightnow", true), WordIDs::Message_CantSaveRightNow);
    EXPECT_EQ(WordIDName(static_cast<WordIDs>(1999)), "");
    EXPECT_EQ(WordIDName(WordIDs::Story_12OClock), "Story_12OClock");
}

// The shipped table must agree with the members: same name, same number, both languages.
TEST(WordIDsTest, TheShippedTableAgreesWithTheMembers) {
    std::ifstream in(testsupport::ContentDir() + "/resources/LocalizationFile.json");
    ASSERT_TRUE(in) << "content/resources/LocalizationFile.json";
    std::stringstream text;
    text << in.rdbuf();
    const auto doc = nlohmann::json::parse(text.str());
    std::set<int> numbers;
    for (const auto& entry : doc.at("allText")) {
        const std::string id = entry.at("ID");
        const int number = entry.at("enumID");
        EXPECT_TRUE(numbers.insert(number).second) << id << " repeats number " << number;
        EXPECT_GE(number, 0) << id;
        EXPECT_LE(number, 2025) << id;
        const auto member = WordIDFromMemberName(id, false);
        if (member) {
            EXPECT_EQ(static_cast<int>(*member), number) << id;
        } else {
            ADD_FAILURE() << id << " is a key of the table but no member of the key set";
        }
        std::set<int> languages;
        for (const auto& t : entry.at("translations")) {
            languages.insert(t.at("language").get<int>());
            EXPECT_FALSE(t.at("word").get<std::string>().empty()) << id;
        }
        EXPECT_EQ(languages, (std::set<int>{10, 30})) << id;
    }
    for (WordIDs key : AllWordIDMembers())
        EXPECT_TRUE(numbers.count(static_cast<int>(key))) << WordIDName(key) << " has no entry";
}

// Every item the player can hold shows a name and a description from the table, never its raw key.
TEST(WordIDsTest, EveryShippedItemHasANameAndADescription) {
    std::ifstream in(testsupport::ContentDir() + "/resources/Data/Inventory/ItemDatabase.json");
    ASSERT_TRUE(in) << "content/resources/Data/Inventory/ItemDatabase.json";
    std::stringstream text;
    text << in.rdbuf();
    const auto doc = nlohmann::json::parse(text.str());
    ASSERT_FALSE(doc.at("items").empty());
    for (const auto& item : doc.at("items")) {
        const std::string name = item.at("name");
        for (const std::string& key : {Constants::GetInventoryItemNameIDForLocalisationService(name),
                                       Constants::GetInventoryItemDescriptionIDForLocalisationService(name)})
            EXPECT_TRUE(WordIDFromMemberName(key, false)) << name << " has no text " << key;
    }
}

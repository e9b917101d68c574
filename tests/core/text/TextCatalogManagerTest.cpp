#include <gtest/gtest.h>

#include <string>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Log.h"
#include "platform/translation/TranslationFixture.h"

using namespace BrindleMark;
using engine::LogCapture;
using engine::LogLevel;
using TextCatalog::Manager;

namespace {

std::string Entry(const std::string& id, int number, const std::string& english, const std::string& russian) {
    std::string translations;
    if (!english.empty()) translations += R"({"language": 10, "word": ")" + english + R"("})";
    if (!russian.empty())
        translations +=
            std::string(translations.empty() ? "" : ", ") + R"({"language": 30, "word": ")" + russian + R"("})";
    return R"({"ID": ")" + id + R"(", "enumID": )" + std::to_string(number) + R"(, "translations": [)" + translations +
           "]}";
}

int Number(WordIDs key) {
    return static_cast<int>(key);
}

class TextCatalogManagerTest : public testsupport::TranslationTest {
protected:
    void SetUp() override {
        TranslationTest::SetUp();
        UseTable(
            R"({"allText": [)" +
            Entry("Message_InventoryFull", Number(WordIDs::Message_InventoryFull), "Your inventory is full",
                  "Инвентарь полон") +
            "," + Entry("Equip", Number(WordIDs::Equip), "Equip", "") + "," +
            Entry("English", Number(WordIDs::English), "English", "Английский") + "," +
            Entry("I_AppleSeeds", Number(WordIDs::I_AppleSeeds), "Apple seeds", "Семена яблони") + "," +
            Entry("Id_AppleSeeds", Number(WordIDs::Id_AppleSeeds), "Grow into an apple tree", "Вырастут в яблоню") +
            "," + Entry("I_StarSeeds", 1000, "Star seeds", "Звёздные семена") + "," +
            Entry("I_WitchsBrew", 1002, "Witch's brew", "Ведьмино зелье") + "," +
            Entry("I_Яблококрасное", 1003, "Red apple", "Яблоко красное") + "]}");
    }
};

}  // namespace

TEST_F(TextCatalogManagerTest, KeysGiveTheirTextInTheCurrentLanguage) {
    EXPECT_EQ(Manager::GetText(WordIDs::Message_InventoryFull), "Your inventory is full");
    Manager::SetCurrentLanguage(SupportedLanguages::Russian);
    EXPECT_EQ(Manager::GetText(WordIDs::Message_InventoryFull), "Инвентарь полон");
    EXPECT_EQ(Manager::GetText(WordIDs::Equip), "") << "a key without a translation yields the empty text";
    EXPECT_EQ(Manager::GetText(WordIDs::Age), "") << "a key without an entry yields the empty text";
}

TEST_F(TextCatalogManagerTest, NamesMatchIgnoringCaseButTryToWordIDIsExact) {
    EXPECT_EQ(Manager::GetText("message_inventoryfull"), "Your inventory is full");
    EXPECT_EQ(Manager::ToWordID("MESSAGE_INVENTORYFULL"), WordIDs::Message_InventoryFull);
    EXPECT_EQ(Manager::TryToWordID("message_inventoryfull"), std::make_pair(false, WordIDs::English));
    EXPECT_EQ(Manager::TryToWordID("Message_InventoryFull"), std::make_pair(true, WordIDs::Message_InventoryFull));
    EXPECT_EQ(Manager::TryToWordID("I_StarSeeds"), std::make_pair(true, static_cast<WordIDs>(1000)))
        << "keys of the table without a member are keys too";
}

TEST_F(TextCatalogManagerTest, AMissingNameLogsTheNameAndYieldsTheEmptyText) {
    LogCapture log;
    EXPECT_EQ(Manager::GetText("Mesage_InventoryFull"), "");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Mesage_InventoryFull could not be found, check your spelling"));
    EXPECT_EQ(Manager::ToWordID("Mesage_InventoryFull"), std::nullopt);
}

TEST_F(TextCatalogManagerTest, ItemTextsUseTheCleanedItemKeys) {
    struct Case {
        const char* item;
        const char* name;
    };
    const Case cases[] = {
        {"Apple Seeds", "Apple seeds"},
        {"apple seeds", "Apple seeds"},
        {"Witch's Brew", "Witch's brew"},
        {"Яблоко красное", "Red apple"},
    };
    for (const Case& c : cases) EXPECT_EQ(Manager::GetInventoryItemNameText(c.item), c.name) << c.item;
    EXPECT_EQ(Manager::GetInventoryItemDescriptionText("Apple Seeds"), "Grow into an apple tree");
}

TEST_F(TextCatalogManagerTest, AnItemWithoutKeysLogsTheItemNameOncePerLookup) {
    LogCapture log;
    EXPECT_EQ(Manager::GetInventoryItemNameText("Golden Turnip"), "");
    EXPECT_EQ(Manager::GetInventoryItemDescriptionText("Golden Turnip"), "");
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Golden Turnip could not be found, check your spelling"));
}

TEST_F(TextCatalogManagerTest, NextAndPreviousSwitchBetweenTheTwoLanguagesAndStoreTheChoice) {
    ASSERT_EQ(Manager::GetCurrentLanguage(), SupportedLanguages::English);
    Manager::NextLanguage();
    EXPECT_EQ(Manager::GetCurrentLanguage(), SupportedLanguages::Russian);
    EXPECT_EQ(StoredLanguage(), 30);
    Manager::NextLanguage();
    EXPECT_EQ(Manager::GetCurrentLanguage(), SupportedLanguages::English);
    EXPECT_EQ(StoredLanguage(), 10);
    Manager::PreviousLanguage();
    EXPECT_EQ(Manager::GetCurrentLanguage(), SupportedLanguages::Russian);
    EXPECT_EQ(StoredLanguage(), 30);
    Manager::PreviousLanguage();
    EXPECT_EQ(Manager::GetCurrentLanguage(), SupportedLanguages::English);
}

TEST_F(TextCatalogManagerTest, ARussianDeviceStartsInRussianUntilAChoiceIsStored) {
    deviceLanguage = 30;
    EXPECT_EQ(Manager::GetCurrentLanguage(), SupportedLanguages::Russian);
    Manager::SetCurrentLanguage(SupportedLanguages::English);
    table().Unload();
    EXPECT_EQ(Manager::GetCurrentLanguage(), SupportedLanguages::English) << "a later start uses the stored choice";
}

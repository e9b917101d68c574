#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/translation/TranslationFixture.h"
#include "platform/ui/TextLabel.h"

using namespace engine;

namespace {

constexpr int kEnglish = 10;
constexpr int kRussian = 30;
constexpr int kGerman = 15;

const char* kTable = R"({"allText": [
    {"ID": "Greeting", "enumID": 1, "translations": [{"language": 10, "word": "Hello"}, {"language": 30, "word": "Привет"}]},
    {"ID": "OnlyEnglish", "enumID": 2, "translations": [{"language": 10, "word": "Only"}]},
    {"ID": "Greeting_Again", "enumID": 1, "translations": [{"language": 10, "word": "Shadowed"}]},
    {"ID": "Яблоко", "enumID": 3, "translations": [{"language": 30, "word": "Яблоко"}]}
]})";

class TranslationTableTest : public testsupport::TranslationTest {
protected:
    void SetUp() override {
        TranslationTest::SetUp();
        table().SetSupportedLanguages({kRussian, kEnglish});
    }
};

// Shows the text of key 1 and reads it again on every refresh.
class GreetingLabel : public Component, public ILocalizable {
public:
    void Refresh() override {
        ++refreshes;
        text = TranslationTable::Instance().GetText(1);
    }
    int refreshes = 0;
    std::string text;
};

}  // namespace

TEST_F(TranslationTableTest, TextsAreFoundByNumberInTheCurrentLanguageOnly) {
    UseTable(kTable);
    EXPECT_EQ(table().GetText(1), "Hello");
    EXPECT_EQ(table().GetText(2), "Only");
    EXPECT_EQ(table().GetText(99), "");
    table().SetLanguage(kRussian);
    EXPECT_EQ(table().GetText(1), "Привет");
    EXPECT_EQ(table().GetText(2), "") << "no fallback to another language";
}

TEST_F(TranslationTableTest, TheStartLanguageIsStoredElseTheDeviceOnesElseTheDefault) {
    struct Case {
        const char* what;
        int stored;  // -1: nothing stored
        int device;
        const char* extra;
        int expected;
    };
    const Case cases[] = {
        {"a Russian device", -1, kRussian, "", kRussian},
        {"an unsupported device language", -1, kGerman, "", kEnglish},
        {"the table's default", -1, kGerman, R"(, "defaultLanguage": 30)", kRussian},
        {"a stored choice wins over the device", kEnglish, kRussian, "", kEnglish},
        {"an unsupported stored value is passed over", kGerman, kRussian, "", kRussian},
    };
    for (const Case& c : cases) {
        table().Unload();
        preferences->DeleteAll();
        if (c.stored >= 0) preferences->SetInt(TranslationTable::kLanguagePreference, c.stored);
        deviceLanguage = c.device;
        UseTable(std::string(R"({"allText": [])") + c.extra + "}");
        EXPECT_EQ(table().CurrentLanguage(), c.expected) << c.what;
        EXPECT_EQ(StoredLanguage(), c.expected) << c.what << ": the start language is stored at once";
    }
}

TEST_F(TranslationTableTest, AChangeIsStoredAndRefreshesEveryActiveLabel) {
    UseTable(kTable);
    auto* shown = GameObject::Create("shown")->AddComponent<GreetingLabel>();
    GameObject* hiddenObject = GameObject::Create("hidden");
    auto* hidden = hiddenObject->AddComponent<GreetingLabel>();
    hiddenObject->SetActive(false);
    table().SetLanguage(kRussian);
    EXPECT_EQ(StoredLanguage(), kRussian);
    EXPECT_EQ(shown->text, "Привет");
    EXPECT_EQ(hidden->refreshes, 0);
}

TEST_F(TranslationTableTest, KeysAreFoundByNameExactlyOrIgnoringCase) {
    UseTable(kTable);
    EXPECT_EQ(table().FindKey("Greeting", false), 1);
    EXPECT_EQ(table().FindKey("greeting", false), std::nullopt);
    EXPECT_EQ(table().FindKey("GREETING", true), 1);
    EXPECT_EQ(table().FindKey("яблоко", true), 3) << "Cyrillic letters fold too";
    EXPECT_EQ(table().FindKey("Missing", true), std::nullopt);
}

TEST_F(TranslationTableTest, ADuplicateNumberKeepsTheFirstEntryAndWarns) {
    UseTable(kTable);
    LogCapture log;
    EXPECT_EQ(table().GetText(1), "Hello");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "key number 1 (Greeting_Again) appears twice"));
}

TEST_F(TranslationTableTest, ABrokenAssetIsLoggedAndEveryTextIsEmpty) {
    struct Case {
        const char* what;
        const char* text;  // null: no asset at all
        const char* error;
    };
    const Case cases[] = {
        {"missing", nullptr, "\"LocalizationFile\" was not found"},
        {"not JSON", "{\"allText\": [", "\"LocalizationFile\" is not valid JSON"},
        {"not an object", "[1, 2]", "has no list \"allText\""},
        {"no allText", "{\"words\": []}", "has no list \"allText\""},
        {"allText not a list", "{\"allText\": 5}", "has no list \"allText\""},
    };
    for (const Case& c : cases) {
        table().Unload();
        Content::ClearRegistered();
        if (c.text) UseTable(c.text);
        LogCapture log;
        EXPECT_EQ(table().GetText(1), "") << c.what;
        EXPECT_EQ(table().entryCount(), 0u) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Translation table is empty")) << c.what;
        EXPECT_EQ(table().CurrentLanguage(), kEnglish) << c.what << ": the game still has a language";
    }
}

TEST_F(TranslationTableTest, BrokenEntriesAreSkippedAndTheRestIsKept) {
    UseTable(R"({"allText": [
        {"ID": "NoNumber", "translations": []},
        {"enumID": 7, "translations": []},
        "text",
        {"ID": "Fractional", "enumID": 1.5, "translations": []},
        {"ID": "NoTranslations", "enumID": 8},
        {"ID": "BadTranslation", "enumID": 9, "translations": [{"language": "en", "word": "x"}, {"language": 10}, {"language": 10, "word": "Nine"}]},
        {"ID": "Good", "enumID": 10, "translations": [{"language": 10, "word": "Ten"}]}
    ]})");
    LogCapture log;
    EXPECT_EQ(table().GetText(10), "Ten");
    EXPECT_EQ(table().GetText(9), "Nine");
    EXPECT_EQ(table().GetText(8), "");
    EXPECT_EQ(table().entryCount(), 3u);
    EXPECT_EQ(log.Count(LogLevel::Error), 7u);
    EXPECT_TRUE(log.Contains("entry 0 of \"allText\" (NoNumber) has no whole number \"enumID\""));
    EXPECT_TRUE(log.Contains("entry 4 of \"allText\" (NoTranslations) has no list \"translations\""));
}

TEST_F(TranslationTableTest, AFloodOfBrokenEntriesIsReportedInShort) {
    std::string text = R"({"allText": [)";
    for (int i = 0; i < 100; ++i) text += std::string(i ? "," : "") + "3";
    UseTable(text + "]}");
    LogCapture log;
    table().GetText(0);
    EXPECT_EQ(log.Count(LogLevel::Error), 21u);
    EXPECT_TRUE(log.Contains("80 more faults"));
}

TEST(DeviceLanguageTest, LocaleNamesMapToThePlatformNumbers) {
    struct Case {
        const char* locale;
        int number;
    };
    const Case cases[] = {{"ru_RU.UTF-8", 30}, {"en_GB.UTF-8", 10}, {"en", 10}, {"de_DE@euro", 15}, {"zh_TW.UTF-8", 41},
                          {"zh_CN", 40},       {"C", 42},           {"", 42},   {"uk_UA", 38}};
    for (const Case& c : cases) EXPECT_EQ(DeviceLanguage::FromLocale(c.locale), c.number) << c.locale;
}

TEST_F(TranslationTableTest, ANewEngineRunLoadsTheTableAfresh) {
    UseTable(kTable);
    EXPECT_EQ(table().GetText(1), "Hello");
    Engine::Reset();
    UseTable(R"({"allText": [{"ID": "Greeting", "enumID": 1, "translations": [{"language": 10, "word": "Hi"}]}]})");
    EXPECT_EQ(table().GetText(1), "Hi");
}

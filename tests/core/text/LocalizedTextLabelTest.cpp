#include <gtest/gtest.h>

#include "core/text/LocalizedTextLabel.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/translation/TranslationFixture.h"
#include "platform/ui/TextLabel.h"

using namespace BrindleMark;
using namespace engine;

namespace {

class LocalizedTextLabelTest : public testsupport::TranslationTest {
protected:
    void SetUp() override {
        TranslationTest::SetUp();
        const std::string number = std::to_string(static_cast<int>(WordIDs::Settings_Language));
        UseTable(R"({"allText": [{"ID": "Settings_Language", "enumID": )" + number +
                 R"(, "translations": [{"language": 10, "word": "Language"}, {"language": 30, "word": "Язык"}]}]})");
    }
};

}  // namespace

TEST_F(LocalizedTextLabelTest, ABoundLabelShowsItsKeyAndFollowsALanguageSwitch) {
    Content::RegisterScene("Settings", R"({"objects": [{"name": "Row", "components": [
        {"type": "TextLabel"}, {"type": "LocalizedTextLabel", "wordID": "Settings_Language"}]}]})");
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Settings")));
    auto* label = GameObject::Find("Row")->GetComponent<ui::TextLabel>();
    EXPECT_EQ(label->text(), "Language");
    TextCatalog::Manager::SetCurrentLanguage(SupportedLanguages::Russian);
    EXPECT_EQ(label->text(), "Язык");
    EXPECT_EQ(StoredLanguage(), 30);
}

TEST_F(LocalizedTextLabelTest, AHiddenLabelReadsItsTextWhenShownAgain) {
    GameObject* row = GameObject::Create("Row");
    auto* label = row->AddComponent<ui::TextLabel>();
    auto* bound = row->AddComponent<TextCatalog::LocalizedTextLabel>();
    bound->SetWordID(WordIDs::Settings_Language);
    row->SetActive(false);
    TextCatalog::Manager::SetCurrentLanguage(SupportedLanguages::Russian);
    EXPECT_EQ(label->text(), "Language");
    row->SetActive(true);
    EXPECT_EQ(label->text(), "Язык");
}

TEST_F(LocalizedTextLabelTest, AnUnknownKeyNameInContentIsLogged) {
    Content::RegisterScene("Broken", R"({"objects": [{"name": "Row", "components": [
        {"type": "TextLabel"}, {"type": "LocalizedTextLabel", "wordID": "NoSuchKey"}]}]})");
    LogCapture log;
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Broken")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'NoSuchKey' is no text key"));
}

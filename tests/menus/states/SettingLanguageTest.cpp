/*
 * Presses the two buttons of the language row and checks that one press reaches the current
 * language, the stored setting, the row's language name and its caption. It starts in English;
 * next leads to Russian and previous leads back.
 */
#include <gtest/gtest.h>

#include "core/text/LocalizedTextLabel.h"
#include "menus/states/OptionsFixture.h"
#include "menus/states/SettingLanguage.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

using namespace engine;
using BrindleMark::SupportedLanguages;
using BrindleMark::Settings::SettingLanguage;
using BrindleMark::TextCatalog::Manager;

namespace {

class SettingLanguageTest : public optionstest::OptionsTest {};

TEST_F(SettingLanguageTest, TheButtonsChangeTheLanguageStoreItAndRefreshTheShownTexts) {
    GameObject* row = MakeRow("SettingLanguageRow");
    auto* setting = row->GetComponent<SettingLanguage>();
    ASSERT_NE(setting, nullptr);
    // The caption is looked up by name and not through the setting, so it stands for the texts
    // that must follow a change made elsewhere.
    auto* label = row->FindChild("Label")->GetComponent<ui::TextLabel>();
    EXPECT_EQ(setting->languageText->text(), "English");
    EXPECT_EQ(label->text(), "Language");

    ASSERT_TRUE(setting->nextButton->Click());
    EXPECT_EQ(Manager::GetCurrentLanguage(), SupportedLanguages::Russian);
    EXPECT_EQ(StoredLanguage(), static_cast<int>(SupportedLanguages::Russian));
    EXPECT_EQ(setting->languageText->text(), Manager::GetText("Russian"));
    EXPECT_EQ(label->text(), "Язык") << "the other texts on screen follow";

    ASSERT_TRUE(setting->previousButton->Click());
    EXPECT_EQ(Manager::GetCurrentLanguage(), SupportedLanguages::English);
    EXPECT_EQ(setting->languageText->text(), "English");
}

}  // namespace

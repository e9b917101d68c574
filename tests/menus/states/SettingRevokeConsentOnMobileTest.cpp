#include <gtest/gtest.h>

#include "menus/states/OptionsFixture.h"
#include "menus/states/SettingRevokeConsentOnMobile.h"
#include "platform/engine/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

using namespace engine;
using BrindleMark::Settings::SettingRevokeConsentOnMobile;
using BrindleMark::TextCatalog::Manager;

namespace {

class SettingRevokeConsentOnMobileTest : public optionstest::OptionsTest {
protected:
    void TearDown() override {
        Application::SetMobilePlatform(false);
        OptionsTest::TearDown();
    }
};

TEST_F(SettingRevokeConsentOnMobileTest, WithoutAnAdServiceTheStatusIsUnknownAndThereIsNoButton) {
    Application::SetMobilePlatform(true);
    GameObject* row = MakeRow("SettingRevokeConsentRow");
    ASSERT_TRUE(row->activeSelf());
    auto* setting = row->GetComponent<SettingRevokeConsentOnMobile>();
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(setting->init);
    EXPECT_TRUE(setting->IsActiveOnPlatform());
    EXPECT_EQ(setting->status->text(), Manager::GetText(BrindleMark::WordIDs::Settings_ConsentStatus) + " Unknown");
    EXPECT_FALSE(setting->revokeConsent->gameObject().activeSelf());
    EXPECT_FALSE(setting->sizedBoxGameobject->activeSelf());
    EXPECT_FALSE(setting->statusRestartApp->activeSelf());

    Manager::SetCurrentLanguage(BrindleMark::SupportedLanguages::Russian);
    EXPECT_EQ(setting->status->text(), "Согласие Unknown") << "a language change renders the line again";
}

TEST_F(SettingRevokeConsentOnMobileTest, ElsewhereTheRowIsMadeButHidden) {
    GameObject* row = MakeRow("SettingRevokeConsentRow");
    EXPECT_FALSE(row->activeSelf());
    EXPECT_EQ(rows.size(), 1u) << "its button is still among the rows' controls";
}

}  // namespace

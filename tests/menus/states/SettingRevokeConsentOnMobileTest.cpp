/*
 * Checks a consent row on mobile without an ad service, on mobile with one, and off mobile. The
 * revoke button and the sized box next to it are shown together, here only while the status is
 * Obtained. Revoking works in two steps: the click updates the row at once, and the service's
 * report reaches it on the next tick. Tests that need mobile set the flag before they make the
 * row, since the row is hidden otherwise.
 */
#include <gtest/gtest.h>

#include "core/utils/MainThreadDispatcher.h"
#include "menus/services/MediationAd.h"
#include "menus/states/OptionsFixture.h"
#include "menus/states/SettingRevokeConsentOnMobile.h"
#include "platform/engine/Application.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

using namespace engine;
using BrindleMark::Settings::SettingRevokeConsentOnMobile;
using BrindleMark::TextCatalog::Manager;

namespace {

class SettingRevokeConsentOnMobileTest : public optionstest::OptionsTest {
protected:
    void TearDown() override {
        // The flag isn't tied to the engine objects of one test, so it is put back for tests that
        // expect a platform that isn't mobile.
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

    // Only the words before the status are translated; Unknown stays as it is in both languages.
    Manager::SetCurrentLanguage(BrindleMark::SupportedLanguages::Russian);
    EXPECT_EQ(setting->status->text(), "Согласие Unknown") << "a language change renders the line again";
}

TEST_F(SettingRevokeConsentOnMobileTest, RevokingShowsTheNoteAndTheStatusAtOnceAndAgainWhenTheServiceReports) {
    Application::SetMobilePlatform(true);
    // The dispatcher carries the service's report over to the main thread, so it has to exist
    // before the service starts.
    GameObject::Create("Dispatcher")->AddComponent<BrindleMark::Utils::MainThreadDispatcher>();
    Content::RegisterTemplate("Network", R"({"name": "Network", "components": [
        {"type": "MediationAd", "androidAppKey": "key", "initializeAtAwake": true}]})");
    // The service is made before the row, so consent is already given when the row first renders.
    ASSERT_NE(Instantiate("Network"), nullptr);
    GameObject* row = MakeRow("SettingRevokeConsentRow");
    auto* setting = row->GetComponent<SettingRevokeConsentOnMobile>();
    const std::string prefix = Manager::GetText(BrindleMark::WordIDs::Settings_ConsentStatus) + " ";
    EXPECT_EQ(setting->status->text(), prefix + "Obtained");
    EXPECT_TRUE(setting->revokeConsent->gameObject().activeSelf()) << "consent given: it can be revoked";
    EXPECT_TRUE(setting->sizedBoxGameobject->activeSelf());

    // Capture begins after the setup, so lines logged while the service and the row started don't
    // count in the checks below.
    LogCapture log;
    setting->revokeConsent->onClick.Invoke();
    EXPECT_TRUE(setting->statusRestartApp->activeSelf());
    EXPECT_EQ(setting->status->text(), prefix + "Required");
    EXPECT_FALSE(setting->revokeConsent->gameObject().activeSelf());
    EXPECT_FALSE(setting->sizedBoxGameobject->activeSelf());
    // By now the callback has run but its result has not been handled. That gap shows that the
    // work is queued for the main thread and not done on the ad thread.
    EXPECT_TRUE(log.Contains("Ad callback: consent information updated on the ad thread"));
    EXPECT_FALSE(log.Contains("Ad result: the consent changed")) << "never inside the call back";
    Tick();
    EXPECT_TRUE(log.Contains("Ad result: the consent changed, on the main thread"));
    // Being the last line pins the order: the row renders after the result has been announced.
    EXPECT_EQ(log.Lines().back().text, "Consent row: " + prefix + "Required") << "the report renders it again";
}

TEST_F(SettingRevokeConsentOnMobileTest, ElsewhereTheRowIsMadeButHidden) {
    GameObject* row = MakeRow("SettingRevokeConsentRow");
    EXPECT_FALSE(row->activeSelf());
    EXPECT_EQ(rows.size(), 1u) << "its button is still among the rows' controls";
}

}  // namespace

#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/translation/TranslationFixture.h"
#include "platform/ui/TextLabel.h"
#include "support/TestPaths.h"
#include "world/time/ClockUI.h"
#include "world/time/TimeTestSupport.h"

using namespace engine;
using timetest::At;

namespace {

class ClockUITest : public testsupport::TranslationTest {
protected:
    void SetUp() override {
        TranslationTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
        BrindleMark::TextCatalog::Manager::SetCurrentLanguage(BrindleMark::SupportedLanguages::English);
    }
};

}  // namespace

TEST_F(ClockUITest, TheLabelFollowsTheTenMinuteEventsOnlyWhileEnabled) {
    Content::RegisterScene("Hud", R"({"objects": [{"name": "Clock", "components": [
        {"type": "TextLabel", "text": "--"}, {"type": "ClockUI"}]}]})");
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Hud")));
    auto* ui = GameObject::Find("Clock")->GetComponent<ClockUI>();
    ASSERT_TRUE(ui && ui->timeText());
    EXPECT_EQ(ui->timeText()->text(), "--") << "nothing is drawn before the first event";
    TimeInfo t = At(Season::Spring, 1, 17, 29, 59);
    t.UpdateGameSecond();
    EXPECT_EQ(ui->timeText()->text(), "05 : 30 PM");
    ui->SetEnabled(false);
    EventHandler::CallAdvanceGame10MinuteEvent(At(Season::Spring, 1, 9, 0, 0));
    EXPECT_EQ(ui->timeText()->text(), "05 : 30 PM");
}

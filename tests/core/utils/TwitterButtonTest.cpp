#include <gtest/gtest.h>

#include "core/utils/TwitterButton.h"
#include "platform/engine/Application.h"
#include "support/EngineFixture.h"

using namespace BrindleMark::Utils;
using namespace engine;

namespace {

class TwitterButtonTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::ClearOpenedURLs();
    }
};

}  // namespace

TEST_F(TwitterButtonTest, TwitterButtonOpensTheSetAddressAndWorksOnlyWithAButton) {
    GameObject* o = GameObject::Create("Social");
    auto* button = o->AddComponent<ui::Button>();
    o->AddComponent<TwitterButton>()->twitterButton = button;
    GameObject::Create("Unwired")->AddComponent<TwitterButton>();
    Tick();
    button->Click();
    EXPECT_EQ(Application::openedURLs(), std::vector<std::string>{TwitterButton::TWITTER_REF});
}

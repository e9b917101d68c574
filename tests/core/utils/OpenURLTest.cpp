#include <gtest/gtest.h>

#include "core/utils/OpenURL.h"
#include "platform/engine/Application.h"
#include "support/EngineFixture.h"

using namespace BrindleMark::Utils;
using namespace engine;

namespace {

class OpenURLTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::ClearOpenedURLs();
    }
};

}  // namespace

TEST_F(OpenURLTest, OpenURLOpensItsAddressOnClickFromTheFirstFrame) {
    GameObject* o = GameObject::Create("Link");
    auto* button = o->AddComponent<ui::Button>();
    auto* link = o->AddComponent<OpenURL>();
    link->url = "https://hollowmere.example/help";
    button->Click();
    EXPECT_TRUE(Application::openedURLs().empty()) << "the action is added before the first frame";
    Tick();
    button->Click();
    EXPECT_EQ(Application::openedURLs(), std::vector<std::string>{"https://hollowmere.example/help"});
}

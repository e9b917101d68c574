#include <gtest/gtest.h>

#include "core/utils/WebURLbutton.h"
#include "platform/engine/Application.h"
#include "platform/ui/ExecuteEvents.h"
#include "support/EngineFixture.h"

using namespace BrindleMark::Utils;
using namespace engine;

namespace {

class WebURLbuttonTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::ClearOpenedURLs();
    }
};

}  // namespace

TEST_F(WebURLbuttonTest, AWebLinkPressDoesNothing) {
    GameObject* o = GameObject::Create("Web");
    o->AddComponent<WebURLbutton>()->url = "https://hollowmere.example";
    ui::PointerEvents::Press(o);
    EXPECT_TRUE(Application::openedURLs().empty());
}

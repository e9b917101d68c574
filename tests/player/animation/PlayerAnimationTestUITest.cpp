/*
 * Loads the animation scene from the content folder, drives it through its own buttons, and reads
 * the Animator's current state to see which pose came out. SetUp finds the Animator once; a press
 * clicks a button by name and lets two frames pass, so the state is read only after the click has
 * worked through. The last part checks that an action returns to the idle pose without another
 * press.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "player/animation/PlayerAnimationTestUI.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

// The developer scene of the game's content: the character and its panel of buttons.
class PlayerAnimationTestUITest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
        // Capturing starts before the load, so an error logged during loading or in the first
        // frame fails the setup.
        LogCapture capture;
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("AnimationTestScene")));
        Tick();
        EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
        base = GameObject::Find("Character/Base")->GetComponent<Animator>();
    }

    void Press(const std::string& button) {
        ASSERT_TRUE(GameObject::Find("TestPanel/" + button)->GetComponent<ui::Button>()->Click()) << button;
        Tick(2);
    }
    std::string State() const { return base->GetCurrentAnimatorStateInfo(0).name; }

    Animator* base = nullptr;
};

}  // namespace

TEST_F(PlayerAnimationTestUITest, EachButtonShowsItsPoseAndAnActionPlaysOnce) {
    struct Case {
        const char* button;
        const char* state;
    };
    const Case cases[] = {
        {"RunLeft", "RunLeft"},        {"IdleUp", "IdleUp"},
        {"WalkRight", "WalkRight"},    {"UsingToolDown", "UsingToolDown"},
        {"SwingingUp", "SwingToolUp"}, {"LiftingRight", "LiftToolRight"},
        {"PickingDown", "PickDown"},   {"PickingUp", "PickUp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Returning to IdleDown first keeps a pose left by the previous case from passing for this
        // one.
        Press("IdleDown");
        Press(c.button);
        EXPECT_EQ(State(), c.state);
    }

    Press("IdleRight");
    Press("UsingToolRight");
    ASSERT_EQ(State(), "UsingToolRight");
    // No button is pressed during these 30 frames, so the return to IdleRight has to come from the
    // animation itself.
    Tick(30);
    EXPECT_EQ(State(), "IdleRight") << "the record's one-frame flag does not restart the action every frame";
}

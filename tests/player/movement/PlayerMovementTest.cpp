/*
 * Checks the dash from button press to the end of its cooldown, along with the walking around it.
 * The frame puts a press into the player's movementInfo, and a physics step turns it into a dash
 * phase of 0.1 s, followed by a cooldown that combat levels shorten. The tests drive this with Tap
 * and Tick and read the phase from the movement component, so the length of a frame against the
 * 0.02 s physics step matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/InputMapper.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "player/movement/MovementInfo.h"
#include "player/movement/PlayerMovement.h"
#include "support/PlayerScene.h"

using namespace engine;

namespace {

// Start effects shown and not yet sent back (they go after half a second).
size_t StartEffects() {
    size_t n = 0;
    for (SpriteRenderer* renderer : FindObjectsOfType<SpriteRenderer>(true))
        n += renderer->gameObject().name().starts_with("DashStart") ? 1 : 0;
    return n;
}

class PlayerMovementTest : public testsupport::PlayerSceneTest {
protected:
    Rigidbody2D& Body() const { return *player->GetComponent<Rigidbody2D>(); }
    // Frames until the dash phase is over (at most a second's worth).
    int TickThroughTheDash() const {
        int frames = 0;
        // The limit keeps a dash that never ends from hanging the test.
        while (movement->InDash() && frames < 50) {
            Tick(1);
            ++frames;
        }
        return frames;
    }
};

}  // namespace

TEST_F(PlayerMovementTest, TwoPhysicsStepsInTheFrameAfterADashPressStartExactlyOneDash) {
    Tap("Dash", 0.005);  // a frame too short for a physics step
    EXPECT_TRUE(player->movementInfo.dash) << "the frame hands the press over";
    EXPECT_FALSE(movement->InDash()) << "the press moves nothing before a physics step";
    // The stored press is there for both steps, yet it may start one dash. A second start would
    // show up as a second effect.
    Tick(1, 0.04);  // two physics steps
    EXPECT_TRUE(movement->InDash());
    EXPECT_EQ(StartEffects(), 1u);
    EXPECT_FALSE(movement->CanUseDash());
    EXPECT_LE(TickThroughTheDash(), 6) << "the dash phase ends after its 0.1 s";
    EXPECT_EQ(StartEffects(), 1u);
}

TEST_F(PlayerMovementTest, NoDashWhileTimeStands) {
    Time::SetTimeScale(0);
    Tap("Dash");
    // The press must not be saved up or use up the dash: after ten frames nothing has begun and
    // the dash is still available.
    Tick(10);
    EXPECT_FALSE(movement->InDash());
    EXPECT_EQ(StartEffects(), 0u);
    EXPECT_TRUE(movement->CanUseDash());
}

TEST_F(PlayerMovementTest, ADashWithoutInputGoesTheWayTheCharacterFaces) {
    // No axis is set, so the facing is the one source of a direction.
    input->SetDirecton(Direction::Left);
    Tap("Dash");
    Tick(1);
    ASSERT_TRUE(movement->InDash());
    EXPECT_LT(Body().velocity().x, 0);
    EXPECT_FLOAT_EQ(Body().velocity().y, 0);
    const float startX = Body().position().x;
    Tick(3);
    EXPECT_LT(Body().position().x, startX) << "the impulse carries the body left";
}

TEST_F(PlayerMovementTest, APressDuringTheCooldownFailsAtMostOncePerHalfSecond) {
    Tap("Dash");
    Tick(1);
    TickThroughTheDash();
    ASSERT_TRUE(movement->InAfterDash());
    // Counts the changes from not failing to failing, so feedback that lasts over several frames
    // counts once.
    int feedbacks = 0;
    bool wasFailing = false;
    // Each round runs two frames of 0.02 s, so 11 rounds stay within the half second in which one
    // feedback is allowed.
    for (int frame = 0; frame < 11; ++frame) {  // 0.44 s of presses, one every other frame
        Tap("Dash");
        Tick(1);
        if (movement->InDashFailing() && !wasFailing) ++feedbacks;
        wasFailing = movement->InDashFailing();
    }
    EXPECT_EQ(feedbacks, 1);
    EXPECT_FALSE(movement->InDash()) << "a press in the cooldown queues no dash";
    EXPECT_FALSE(movement->CanUseDash());
}

TEST_F(PlayerMovementTest, InputMovesTheBodyDuringTheCooldownButNotDuringTheDash) {
    Tap("Dash");
    InputMapper::Get().SetAxis("Move Horizontal", 1);
    Tick(2);
    ASSERT_TRUE(movement->InDash());
    EXPECT_FALSE(player->movementInfo.isRunning) << "no pace during the dash phase";
    TickThroughTheDash();
    ASSERT_TRUE(movement->InAfterDash());
    // Measured from the end of the dash phase, so the dash's own distance is left out. Five frames
    // at run speed cover 5 * 0.02 * kRunSpeed.
    const float x = Body().position().x;
    Tick(5);
    EXPECT_NEAR(Body().position().x - x, 5 * 0.02f * PlayerInput::kRunSpeed, 0.01f);
}

namespace {

class CombatLevelTest : public PlayerMovementTest, public ::testing::WithParamInterface<int> {
protected:
    // Hands the test's parameter to the scene as the player's combat level.
    int CombatLevel() const override { return GetParam(); }
};

}  // namespace

TEST_P(CombatLevelTest, CombatShortensTheCooldownAndAtZeroOrLessTheNextDashIsReadyAtOnce) {
    // 1 s of cooldown less 0.1 s of dash phase less 0.2 s per level.
    const float expected = 0.9f - 0.2f * static_cast<float>(GetParam());
    EXPECT_NEAR(movement->CooldownSeconds(), expected, 1e-5f);
    Tap("Dash");
    Tick(1);
    ASSERT_TRUE(movement->InDash());
    EXPECT_EQ(TickThroughTheDash(), 5) << "0.1 s of dash phase in steps of 0.02 s";
    EXPECT_EQ(movement->CanUseDash(), expected <= 0);
    // Waits out the cooldown in whole frames, about 45 for level 0. The two extra frames cover the
    // truncation, and a negative cooldown is clamped so that just those two remain.
    Tick(static_cast<int>(std::max(0.0f, expected) / 0.02f) + 2);
    EXPECT_TRUE(movement->CanUseDash());
}

INSTANTIATE_TEST_SUITE_P(Levels, CombatLevelTest, ::testing::Values(0, 2, 4, 5, 7));

TEST(PlayerMovementVoiceTest, AFailedDashSpeaksWithTheChosenSexAndIsSilentBeforeAChoice) {
    EXPECT_EQ(PlayerMovement::DashFailSound(Sex::Male), SoundName::DashFailMale);
    EXPECT_EQ(PlayerMovement::DashFailSound(Sex::Female), SoundName::DashFailFemale);
    EXPECT_EQ(PlayerMovement::DashFailSound(Sex::Any), SoundName::None);
}

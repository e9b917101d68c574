/*
 * Feeds finger positions to the on-screen controls and checks what comes out as named buttons and
 * axes. Fingers go in through the touch object reached from the input mapper, and button and axis
 * state is read from the mapper after a Tick. Hit tests, the finger count and button listeners are
 * checked straight after the call, with no frame between. The mapper is shared by the whole
 * process, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputMapper.h"
#include "platform/input/TouchControls.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A stick on the left (centre (100, 100), radius 50), a dash button and a use button beside it,
// the use button partly under the dash button.
class TouchControlsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mapper().Reset();
        touch().AddStick("Stick", {100, 100}, 50, "Move Horizontal", "Move Vertical");
        // The order of these two calls matters: Dash, added later, takes a finger in the strip
        // from x 380 to 400 where both lie.
        touch().AddButton("Use", Rect{300, 50, 100, 100}, "Interact Use Tool");
        touch().AddButton("Dash", Rect{380, 50, 60, 60}, "Dash");
    }
    void TearDown() override {
        mapper().Reset();
        EngineTest::TearDown();
    }
    static InputMapper& mapper() { return InputMapper::Get(); }
    static TouchControls& touch() { return InputMapper::Get().touch(); }
};

}  // namespace

TEST_F(TouchControlsTest, TheControlsUnderAPointAreNamedInTheirOrder) {
    EXPECT_EQ(touch().ControlsAt({100, 140}), std::vector<std::string>{"Stick"});
    EXPECT_EQ(touch().ControlsAt({390, 60}), (std::vector<std::string>{"Use", "Dash"}));
    EXPECT_TRUE(touch().ControlsAt({100, 151}).empty()) << "outside the stick's circle";
    EXPECT_FALSE(touch().IsOverControl({600, 600}));
    EXPECT_TRUE(touch().RemoveControl("Dash"));
    EXPECT_EQ(touch().ControlsAt({390, 60}), std::vector<std::string>{"Use"});
}

TEST_F(TouchControlsTest, AFingerOnAButtonHoldsItsActionUntilLiftedOrSlidOff) {
    touch().Touch(0, {390, 60});
    Tick();
    EXPECT_TRUE(mapper().GetButtonDown("Dash")) << "the control added last wins where they overlap";
    EXPECT_FALSE(mapper().GetButton("Interact Use Tool"));
    EXPECT_EQ(mapper().GetLastActiveControllerType(), ControllerType::Custom);
    // Finger 1 lands before finger 0 lifts, so the button is never without a finger and stays
    // held.
    touch().Touch(1, {390, 70});
    touch().Lift(0);
    Tick();
    EXPECT_TRUE(mapper().GetButton("Dash")) << "another finger still holds it";
    touch().Touch(1, {700, 70});
    Tick();
    EXPECT_TRUE(mapper().GetButtonUp("Dash")) << "sliding off lets go";
    touch().Touch(1, {390, 70});
    Tick();
    EXPECT_FALSE(mapper().GetButton("Dash")) << "a finger that slid off holds nothing coming back";
    touch().Lift(1);
    EXPECT_EQ(touch().FingersDown(), 0u);
}

TEST_F(TouchControlsTest, TheStickPushesBothAxesByTheFingersOffsetAndCentresWhenLifted) {
    const struct {
        Vector2 at;
        // Each axis is the offset over the radius, limited to 1 on its own: (75, 125) gives -25/50
        // and 25/50, while (300, 400) gives 4 and 6, which become 1 and 1 and are not scaled to
        // the circle's rim.
        float x, y;
    } cases[] = {{{125, 100}, 0.5f, 0}, {{100, 60}, 0, -0.8f}, {{300, 400}, 1, 1}, {{75, 125}, -0.5f, 0.5f}};
    // The stick is taken at its centre first; a later position outside the circle still steers it,
    // unlike a button, which lets go.
    touch().Touch(0, {100, 100});
    for (const auto& c : cases) {
        touch().Touch(0, c.at);
        Tick();
        EXPECT_FLOAT_EQ(mapper().GetAxis("Move Horizontal"), c.x) << c.at.x << " " << c.at.y;
        EXPECT_FLOAT_EQ(mapper().GetAxis("Move Vertical"), c.y) << c.at.x << " " << c.at.y;
    }
    touch().Lift(0);
    Tick();
    EXPECT_FLOAT_EQ(mapper().GetAxis("Move Horizontal"), 0);
    EXPECT_FLOAT_EQ(mapper().GetAxis("Move Vertical"), 0);
}

TEST_F(TouchControlsTest, RemovingAHeldControlReleasesItAndAResetForgetsEverything) {
    touch().Touch(0, {390, 60});
    Tick();
    ASSERT_TRUE(mapper().GetButton("Dash"));
    touch().RemoveControl("Dash");
    Tick();
    EXPECT_FALSE(mapper().GetButton("Dash"));
    // Finger 0 was not lifted when its button went, so the reset has two fingers to forget.
    touch().Touch(2, {100, 140});
    mapper().Reset();
    EXPECT_EQ(touch().FingersDown(), 0u);
    EXPECT_TRUE(touch().ControlsAt({100, 100}).empty());
}

TEST_F(TouchControlsTest, AButtonsListenerHearsItsFirstFingerLandAndItsLastOneGo) {
    std::vector<std::string> heard;
    touch().SetButtonListener("Use", [&](bool held) { heard.push_back(held ? "down" : "up"); });
    touch().Touch(0, {310, 60});
    touch().Touch(1, {320, 70});  // a second finger on a held button is no new press
    touch().Lift(0);
    touch().Touch(1, {700, 70});  // the last finger slides off
    // Finger 1 still touches the screen but holds nothing, so finger 2 counts as a first finger
    // and is heard.
    touch().Touch(2, {310, 60});
    touch().Lift(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "down", "up"}));
}

TEST_F(TouchControlsTest, TheConfigurationNamesTheElementsActionsAndBlockedMouseInputCannotBecomeActive) {
    // The key x is no element number; the load still succeeds and the numbered entries are kept.
    ASSERT_TRUE(mapper().LoadConfiguration(R"({"categories": {}, "touchElements": {"2": "Interact Use Tool",
        "9": "Reel/CastPower", "x": "Dash"}})"));
    EXPECT_EQ(mapper().TouchElementAction(2), "Interact Use Tool");
    EXPECT_EQ(mapper().TouchElementAction(9), "Reel/CastPower");
    EXPECT_EQ(mapper().TouchElementAction(3), "");
    // Blocks are counted: two on and one off leave one, and the mouse comes back only at the
    // second off.
    mapper().BlockMouseInput(true);
    mapper().BlockMouseInput(true);
    mapper().BlockMouseInput(false);
    EXPECT_FALSE(mapper().mouseInputEnabled()) << "one controller still turns it off";
    mapper().SetLastActiveController(ControllerType::Mouse);
    Tick();
    EXPECT_EQ(mapper().GetLastActiveControllerType(), ControllerType::Keyboard);
    mapper().BlockMouseInput(false);
    mapper().SetLastActiveController(ControllerType::Mouse);
    Tick();
    EXPECT_EQ(mapper().GetLastActiveControllerType(), ControllerType::Mouse);
}

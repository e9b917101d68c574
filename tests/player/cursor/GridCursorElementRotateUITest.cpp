/*
 * Follows the rotate hint from the item in hand, which decides whether it is there, to the
 * controller and platform, which decide which button it shows.
 */
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "player/cursor/GridCursorElementRotateUI.h"
#include "tests/player/cursor/CursorFixture.h"

using namespace engine;

namespace {

class GridCursorElementRotateUITest : public cursortest::CursorTest {
protected:
    // Passing true includes inactive objects; without it the hint could not be found once an item
    // has hidden it, as in the last check.
    BrindleMark::UI::GridCursorElementRotateUI& Hint() const {
        return *FindObjectOfType<BrindleMark::UI::GridCursorElementRotateUI>(true);
    }
    bool Pad() const { return Hint().joystickButton->activeSelf(); }
    bool Keys() const { return Hint().keyboardButton->activeSelf(); }
};

}  // namespace

TEST_F(GridCursorElementRotateUITest, TheHintShowsTheButtonOfTheControllerInUseAndNothingOnPhones) {
    Hold("Chair");
    Tick();
    ASSERT_TRUE(Hint().gameObject().activeInHierarchy()) << "a rotatable item shows the hint";
    EXPECT_TRUE(Keys());
    EXPECT_FALSE(Pad());
    InputMapper::Get().SetLastActiveController(ControllerType::Joystick);
    Tick(73);  // the hint looks again on its scheduled frame
    EXPECT_TRUE(Pad());
    EXPECT_FALSE(Keys());
    // Back to the mouse first, so the keyboard button would return if the platform were ignored.
    InputMapper::Get().SetLastActiveController(ControllerType::Mouse);
    Application::SetMobilePlatform(true);
    Tick(73);
    EXPECT_FALSE(Pad());
    EXPECT_FALSE(Keys());
    // No Tick follows: changing the item hides the hint at once.
    Hold("Hoe");
    EXPECT_FALSE(Hint().gameObject().activeSelf()) << "items that do not rotate have no hint";
}

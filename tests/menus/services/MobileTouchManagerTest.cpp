/*
 * Checks how a game mode change selects the on-screen touch controls and what pressing them does.
 * The fixture instantiates a small control tree from JSON; tests then raise the mode event, and
 * the manager switches groups and points the use button at another touch element. Simulated
 * touches pass through the input mapper and show up as button states or log lines after a Tick.
 * The input mapper is shared, so a finger put down must be lifted before the next step.
 */
#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "menus/services/MobileTouchManager.h"
#include "menus/services/TouchButtonLongPress.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/input/InputMapper.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchController.h"
#include "support/EngineFixture.h"

using BrindleMark::UI::MobileTouchManager;
using engine::GameObject;
using engine::InputMapper;

namespace {

// Default: a stick and the use button; Fishing: the reel button; MainMenu: the close button.
constexpr const char* kTouchUi = R"({"name": "Touch", "components": [
    {"type": "MobileTouchManager", "buttonUseFromDefaultMode": "Default/Use", "transformDefaultMode": "Default",
     "controlObjects": [{"mode": "Default", "go": "Default"}, {"mode": "Fishing", "go": "Fishing"},
                        {"mode": "MainMenu", "go": "Menu"}]}],
  "children": [
    {"name": "Default", "components": [{"type": "TouchController"}], "children": [
      {"name": "Stick", "components": []},
      {"name": "Use", "components": [{"type": "TouchButton", "targetElementId": 2, "area": [700, 40, 80, 80]},
                                     {"type": "TouchButtonLongPress"}]},
      {"name": "Dash", "components": []}]},
    {"name": "Fishing", "components": [{"type": "TouchController"}]},
    {"name": "Menu", "components": [{"type": "TouchController"}]}]})";

class MobileTouchManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Elements 2 and 9 stand for the two actions the single use button can drive: 2 is its
        // authored target and 9 the one it gets while fishing.
        InputMapper::Get().SetTouchElementAction(2, "Interact Use Tool");
        InputMapper::Get().SetTouchElementAction(9, "Reel/CastPower");
        engine::Content::RegisterTemplate("Touch", kTouchUi);
        root = engine::Instantiate("Touch");
        manager = root->GetComponent<MobileTouchManager>();
        Tick();
        use = root->FindChild("Default")->FindChild("Use")->GetComponent<engine::TouchButton>();
    }
    // Lists the active groups, then the inactive children of Default with a leading "-". Children
    // are checked by their own flag even if Default itself is hidden, so {"Menu"} also states that
    // Stick and Dash have been switched back on.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const char* name : {"Default", "Fishing", "Menu"})
            if (root->FindChild(name)->activeSelf()) names.push_back(name);
        for (GameObject* child : root->FindChild("Default")->children())
            if (!child->activeSelf()) names.push_back("-" + child->name());
        return names;
    }

    GameObject* root = nullptr;
    MobileTouchManager* manager = nullptr;
    engine::TouchButton* use = nullptr;
};

}  // namespace

// The cases run in order on one manager, so each checks a transition, not just a mode. Fishing
// comes first and again after a mode without a group, to show that hiding Stick and Dash and
// retargeting the use button are undone and can be repeated.
TEST_F(MobileTouchManagerTest, EachModeShowsItsGroupAndFishingKeepsOnlyTheUseButtonOfTheDefaultOnes) {
    const struct {
        GameMode mode;
        std::vector<std::string> shown;
        int useElement;
    } cases[] = {
        {GameMode::Fishing, {"Default", "Fishing", "-Stick", "-Dash"}, 9},
        {GameMode::Default, {"Default"}, 2},
        {GameMode::MainMenu, {"Menu"}, 2},
        {GameMode::MenuShop, {}, 2},  // a mode without a group of its own shows none
        {GameMode::Fishing, {"Default", "Fishing", "-Stick", "-Dash"}, 9},
        {GameMode::Default, {"Default"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(GetStringNameForGameMode(c.mode));
        EventHandler::CallGameModeChanged(c.mode);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(use->targetElementId(), c.useElement);
    }
}

TEST_F(MobileTouchManagerTest, ShownGroupsTurnTheMouseOffAndTheUseButtonDrivesItsElementsAction) {
    EventHandler::CallGameModeChanged(GameMode::Default);
    EXPECT_FALSE(InputMapper::Get().mouseInputEnabled()) << "every group's controller was set to turn it off";
    // Pretends the mouse was used last; the next frame must not leave it as the active controller
    // while touch controls are shown.
    InputMapper::Get().SetLastActiveController(engine::ControllerType::Mouse);
    Tick();
    EXPECT_NE(InputMapper::Get().GetLastActiveControllerType(), engine::ControllerType::Mouse);

    // The button's area starts at (700, 40) and is 80 wide and high, so (720, 60) lies inside it.
    InputMapper::Get().touch().Touch(0, {720, 60});
    Tick();
    EXPECT_TRUE(InputMapper::Get().GetButton("Interact Use Tool"));
    // Lifted before the mode changes, so the press that follows is a new one. The same spot then
    // drives the other action, because the button now targets element 9.
    InputMapper::Get().touch().Lift(0);
    EventHandler::CallGameModeChanged(GameMode::Fishing);
    InputMapper::Get().touch().Touch(0, {720, 60});
    Tick();
    EXPECT_TRUE(InputMapper::Get().GetButton("Reel/CastPower"));
    EXPECT_FALSE(InputMapper::Get().GetButton("Interact Use Tool"));
    InputMapper::Get().touch().Lift(0);

    manager->DisableAllControls();
    EXPECT_TRUE(InputMapper::Get().mouseInputEnabled()) << "no controller is enabled any more";
}

// At 0.02 s a frame, 0.4 s is 20 frames and stays under the one-second limit. 1.2 s is about 60
// frames; losing one to the truncating cast would still leave 1.18 s.
TEST_F(MobileTouchManagerTest, ALongPressIsReportedAfterASecondAndAShortOneOnRelease) {
    EventHandler::CallGameModeChanged(GameMode::Default);
    const struct {
        const char* name;
        double held;
        bool longPress;
    } cases[] = {{"short", 0.4, false}, {"long", 1.2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture per case keeps the previous press's messages out of these checks.
        engine::LogCapture log;
        InputMapper::Get().touch().Touch(1, {710, 50});
        Tick(static_cast<int>(c.held / 0.02));
        EXPECT_EQ(log.Contains("Long press detected!"), c.longPress);
        InputMapper::Get().touch().Lift(1);
        EXPECT_TRUE(log.Contains("Short press detected!")) << "release is reported whenever it was pressed";
        // Another 1.2 s without a finger down, long enough for a timer that had kept running after
        // the release to report a long press.
        Tick(60);
        EXPECT_EQ(log.Contains("Long press detected!"), c.longPress) << "a released press reports no long press";
    }
}

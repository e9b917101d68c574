/*
 * Checks how InputCategories turns a game mode into a set of enabled input maps. A mode change
 * should leave on just the mapper category named after the mode, then tell the inventory bus, then
 * the event hub, and write a log line. The fixture gives each mode a category with one action and
 * records both announcements, with the maps on at that moment, in one journal, so a single
 * comparison covers the order of all three steps. The mapper, the bus and the hub are shared by
 * the whole process, so setup and teardown clear what the tests leave in them. The last test
 * leaves the fixture aside and checks the shipped configuration.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvEventBus.h"
#include "player/input/InputCategories.h"
#include "player/input/PlayerInput.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

// Shared journal of the bus listeners and the hub handler. Entries stand in the order of arrival,
// so comparing the whole vector also proves which of the two was told first and that nothing was
// told twice.
std::vector<std::string> heard;

// The keyboard's enabled categories when an event arrives: the switch happens before both.
std::string MapsOn() {
    // Each category is added with a space before it, so with Default alone the result is " (on:
    // Default)" and with nothing on it is " (on:)". A category left on from the former mode would
    // show up as a second name.
    std::string out;
    for (const std::string& category : InputMapper::Get().categories())
        if (InputMapper::Get().IsCategoryEnabledOn({ControllerType::Keyboard, 0}, category)) out += " " + category;
    return " (on:" + out + ")";
}

// A plain function rather than a lambda, so that SetUp and TearDown can pass the same address to
// Subscribe and Unsubscribe.
void ModeChanged(GameMode mode) {
    heard.push_back("hub " + std::string(GetStringNameForGameMode(mode)) + MapsOn());
}

class InputCategoriesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InvEventBus::Clear();
        heard.clear();
        // The categories come from here and not from the shipped configuration. Each mode gets one
        // made-up action in a category of its own name, for example "Action of Default" in
        // "Default".
        for (GameMode mode : kAllGameModes)
            InputMapper::Get().AddToCategory("Action of " + std::string(GetStringNameForGameMode(mode)),
                                             GetStringNameForGameMode(mode));
        for (std::string_view name :
             {InvEventNames::c_GameModeChanged_Default, InvEventNames::c_GameModeChanged_NotDefault}) {
            // The listener outlives this loop, so it captures an owned string and not the view.
            const std::string event(name);
            InvEventBus::ListenGlobal<>(event, [event] { heard.push_back("bus " + event + MapsOn()); });
        }
        // The listeners are in place before any test calls Init, because Init already announces a
        // mode.
        EventHandler::OnGameModeChanged.Subscribe(&ModeChanged);
        GameObject* object = GameObject::Create("Player");
        input = object->AddComponent<PlayerInput>();
        categories = object->AddComponent<InputCategories>();
    }
    void TearDown() override {
        // The hub outlives the fixture, so a handler left subscribed would go on writing to the
        // journal during later tests.
        EventHandler::OnGameModeChanged.Unsubscribe(&ModeChanged);
        InvEventBus::Clear();
        EngineTest::TearDown();
    }
    // Lists the names in the order the mapper holds its categories. The tests expect a single
    // name, so that order never matters to them.
    static std::vector<std::string> Enabled(const InputController& controller) {
        std::vector<std::string> out;
        for (const std::string& category : InputMapper::Get().categories())
            if (InputMapper::Get().IsCategoryEnabledOn(controller, category)) out.push_back(category);
        return out;
    }

    PlayerInput* input = nullptr;
    InputCategories* categories = nullptr;
};

}  // namespace

TEST_F(InputCategoriesTest, InitSwitchesToDefaultWithOnlyItsMapsAndAnnouncesItOnce) {
    LogCapture log;
    categories->Init(*input);
    EXPECT_EQ(categories->CurrentGameMode(), GameMode::Default);
    EXPECT_EQ(Enabled({ControllerType::Keyboard, 0}), std::vector<std::string>{"Default"});
    EXPECT_EQ(heard,
              (std::vector<std::string>{"bus c_GameModeChanged_Default (on: Default)", "hub Default (on: Default)"}));
    EXPECT_TRUE(log.Contains("Game mode: Default"));
}

TEST_F(InputCategoriesTest, EveryModeEnablesExactlyItsCategoryThenTellsTheBusTheHubAndTheLog) {
    categories->Init(*input);
    for (GameMode mode : kAllGameModes) {
        const std::string name(GetStringNameForGameMode(mode));
        // The journal and the log capture start afresh for each mode. Otherwise the entries of
        // Init or of the mode before would count towards this one.
        heard.clear();
        LogCapture log;
        categories->ChangeGameMode(mode);
        EXPECT_EQ(categories->CurrentGameMode(), mode);
        EXPECT_EQ(Enabled({ControllerType::Keyboard, 0}), std::vector<std::string>{name});
        EXPECT_EQ(Enabled({ControllerType::Mouse, 0}), std::vector<std::string>{name});
        // The bus knows two events: Default has its own and every other mode shares the NotDefault
        // one. The hub, by contrast, passes on the mode itself.
        const std::string bus =
            mode == GameMode::Default ? "bus c_GameModeChanged_Default" : "bus c_GameModeChanged_NotDefault";
        const std::string on = " (on: " + name + ")";
        EXPECT_EQ(heard, (std::vector<std::string>{bus + on, "hub " + name + on})) << name;
        EXPECT_TRUE(log.Contains("Game mode: " + name)) << name;
    }
}

TEST_F(InputCategoriesTest, SwitchingToTheCurrentModeDoesItAllAgain) {
    categories->Init(*input);
    categories->ChangeGameMode(GameMode::MenuShop);
    // Default is switched on behind the back of InputCategories, so that the repeated change has
    // something to put right. An early return for an unchanged mode would leave both Default and
    // MenuShop on and the journal empty.
    InputMapper::Get().SetCategoryEnabled("Default", true);
    heard.clear();
    categories->ChangeGameMode(GameMode::MenuShop);
    EXPECT_EQ(heard, (std::vector<std::string>{"bus c_GameModeChanged_NotDefault (on: MenuShop)",
                                               "hub MenuShop (on: MenuShop)"}));
    EXPECT_EQ(Enabled({ControllerType::Keyboard, 0}), std::vector<std::string>{"MenuShop"});
}

TEST_F(InputCategoriesTest, AGamepadPluggedInDuringAMenuGetsThatMenusMaps) {
    categories->Init(*input);
    categories->ChangeGameMode(GameMode::MenuStorage);
    // The gamepad appears after the mode change, so the change itself cannot have set its maps.
    // They have to be set when it is plugged in.
    const InputController pad = InputMapper::Get().PlugController(ControllerType::Joystick);
    EXPECT_EQ(Enabled(pad), std::vector<std::string>{"MenuStorage"});
    // The button is physically down on the active gamepad, yet GetButton has to answer false
    // because the action's category is off there. This checks the effect of the maps and not just
    // their flags.
    InputMapper::Get().SetButton("Action of Default", true);
    InputMapper::Get().SetLastActiveController(ControllerType::Joystick);
    Tick();
    EXPECT_FALSE(InputMapper::Get().GetButton("Action of Default")) << "the Default maps stay off on the gamepad";
}

TEST_F(InputCategoriesTest, AValueThatNamesNoModeIsRefusedAndNamesAreTheMembersOwn) {
    categories->Init(*input);
    heard.clear();
    LogCapture log;
    // 16 belongs to no mode. The refusal has to come before any effect: the mode stays Default,
    // neither the bus nor the hub hears anything, and exactly one error is logged.
    categories->ChangeGameMode(static_cast<GameMode>(16));
    EXPECT_EQ(categories->CurrentGameMode(), GameMode::Default);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(InputCategories::GetStringNameForGameMode(GameMode::RewardAdMenu), "RewardAdMenu");
    EXPECT_EQ(static_cast<int>(GameMode::RewardAdMenu), 99);
    // A position in kAllGameModes is not the value of the mode there: index 13 holds the value 14.
    // Code that needs every mode must walk the array and not cast a counter to GameMode.
    EXPECT_EQ(static_cast<int>(kAllGameModes[13]), 14) << "MenuTutorial is declared before PlayerSitOnChair (12)";
    for (GameMode mode : kAllGameModes) EXPECT_EQ(TryParseGameMode(GetStringNameForGameMode(mode)), mode);
}

TEST_F(InputCategoriesTest, AfterDestructionAPluggedControllerIsNoLongerHandled) {
    categories->Init(*input);
    categories->ChangeGameMode(GameMode::MenuChest);
    Destroy(&categories->gameObject());
    // A frame passes between Destroy and plugging in, so the component is gone by the time the
    // controller arrives.
    Tick();
    const InputController pad = InputMapper::Get().PlugController(ControllerType::Joystick);
    // A new controller starts with all categories on. The single map seen in the gamepad test
    // above is therefore the work of the living component, and the full count here shows that its
    // handler went with it.
    EXPECT_EQ(Enabled(pad).size(), InputMapper::Get().categories().size()) << "nobody set the new gamepad's maps";
}

// The shipped configuration: a category per mode, every action the mode handlers read in one.
TEST(InputConfigurationContentTest, EveryModeHasItsCategoryAndEveryHandlerActionLiesInOne) {
    std::ifstream in(testsupport::ContentDir() + "/resources/" +
                     std::string(InputCategories::kInputConfigurationResource) + ".json");
    ASSERT_TRUE(in);
    const nlohmann::json doc = nlohmann::json::parse(in);
    const auto& categories = doc.at("categories");
    // The actions of all categories are merged, and one listed twice counts once. The check below
    // thus finds an action that lies in no category, but not one that lies in the wrong one.
    std::set<std::string> listed;
    for (GameMode mode : kAllGameModes) {
        const std::string name(GetStringNameForGameMode(mode));
        ASSERT_TRUE(categories.contains(name)) << name;
        for (const auto& action : categories.at(name)) listed.insert(action.get<std::string>());
    }
    // The loop has found a category for each mode, so equal counts leave no room for an extra one.
    EXPECT_EQ(categories.size(), kAllGameModes.size()) << "no category for a mode that does not exist";
    using C = BrindleMark::Constants;
    // This list is kept by hand. An action newly read by a mode handler is checked only once it is
    // added here.
    std::vector<std::string_view> read = {C::Input_MoveHorizontal,
                                          C::Input_MoveVertical,
                                          C::Input_ButtonDeceleration,
                                          C::Input_Dash,
                                          C::Input_RotateBuildable,
                                          C::Input_ReelCast,
                                          C::Input_InterruptFishing,
                                          C::Input_DpadUp,
                                          C::Input_DpadDown,
                                          C::Input_DpadLeft,
                                          C::Input_DpadRight,
                                          C::Input_UISubmit,
                                          C::Input_ScrollVertical,
                                          C::Input_QuantityPickerChange,
                                          C::Input_Confirm,
                                          C::Input_Cancel,
                                          C::Input_TakeAll,
                                          C::Input_InteractUseTool,
                                          C::Input_InteractUseToolLongPress,
                                          C::Input_InteractWithItem,
                                          C::Input_InventoryPreviousTab,
                                          C::Input_InventoryNextTab,
                                          C::Input_InventoryOpenToggle,
                                          C::Input_Hotbar_InventoryNextItem,
                                          C::Input_Hotbar_InventoryPreviousItem,
                                          C::Input_Hotbar_EquipUnequip,
                                          C::Input_Menu_InventoryClose,
                                          C::Input_Play,
                                          C::Input_Record,
                                          C::Input_Clear};
    for (std::string_view slot : C::Input_Hotbar_InventorySlots) read.push_back(slot);
    for (std::string_view action : read) EXPECT_TRUE(listed.count(std::string(action))) << action;

    // There is no fixture to set the content root, so the test does it before asking the real
    // loader to read the configuration.
    Content::SetRoot(testsupport::ContentDir());
    EXPECT_TRUE(InputCategories::LoadInputConfiguration());
}

/*
 * Checks the menu state machine on its own: switching, toggling, the time scale, the game mode,
 * the log lines and the MenuStateChanged event. Small states write their openings and closings
 * into one shared journal, so a test can compare the order of events as a list. The journal and
 * the change counter outlive a single test, so SetUp resets both. The states go onto one object
 * first and the machine follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/states/MenuStateMachine.h"
#include "menus/states/NoneMenuState.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "support/ModePlayer.h"

using namespace BrindleMark::Menu;
using namespace engine;

namespace {

// Shared by the states, which AddComponent creates, and by the tests that read it.
std::vector<std::string> journal;

// A menu that writes what happens to it into the journal and switches to its own mode.
template <Menu M, int Mode>
class JournalState : public MenuState {
public:
    // Subscribed at construction and not in Open, so the event is noted whether or not the state
    // was ever opened.
    JournalState() { OnClose.Subscribe(this, &JournalState::Closing); }
    void Open() override {
        // Pairs with RestoreMode in Close: the mode found here is the one that comes back.
        RememberModeAndChangeTo(static_cast<GameMode>(Mode));
        journal.push_back("open " + std::string(MenuName(M)));
    }
    void Close() override {
        RestoreMode();
        journal.push_back("close " + std::string(MenuName(M)));
    }
    Menu OwnMenu() const override { return M; }

private:
    // Written as "onclose" to keep the event apart from a call to Close, since the event also
    // fires when Close is skipped.
    void Closing() { journal.push_back("onclose " + std::string(MenuName(M))); }
};

using InventoryState = JournalState<Menu::Inventory, 2>;
using DialogueState = JournalState<Menu::Dialogue, 10>;
using ShopState = JournalState<Menu::Shop, 4>;
using FishingState = JournalState<Menu::Fishing, 1>;

// Asks for another menu from inside its own Open, while the machine is between states.
class EagerTutorialState : public MenuState {
public:
    // The request comes while the switch to this state is still running. This class writes nothing
    // to the journal, so an empty journal shows that the shop did not open.
    void Open() override {
        RememberModeAndChangeTo(GameMode::MainMenu);
        menuStateMachine()->HandleInput(Menu::Shop);
    }
    Menu OwnMenu() const override { return Menu::Tutorial; }
};

// Turns the mode back into the number that the JournalState aliases take, so 2 after opening
// InventoryState and 4 after ShopState.
int ModeNumber() {
    return static_cast<int>(testsupport::CurrentGameMode());
}

class MenuStateMachineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        testsupport::MakeModePlayer();
        GameObject* object = GameObject::Create("Menus");
        object->AddComponent<NoneMenuState>();
        object->AddComponent<InventoryState>();
        object->AddComponent<DialogueState>();
        object->AddComponent<ShopState>();
        object->AddComponent<FishingState>();
        object->AddComponent<EagerTutorialState>();
        machine = object->AddComponent<MenuStateMachine>();
        // Static, so the count from an earlier test would otherwise carry over.
        changed = 0;
        machine->MenuStateChanged.Subscribe(&MenuStateMachineTest::Changed);
    }
    // Subscribed without an object, which is why the counter it raises has to be static as well.
    static void Changed(Menu) { ++changed; }

    MenuStateMachine* machine = nullptr;
    static inline int changed = 0;
};

}  // namespace

TEST_F(MenuStateMachineTest, RequestsSwitchToggleAndSetTheTimeScale) {
    // One request and the whole state expected after it. The last field is a running total of
    // change events, not the number for this step.
    struct Step {
        Menu request;
        Menu current;
        bool opened;
        float timeScale;
        int mode;
        int changes;
    };
    // The steps share one machine, so each starts where the previous one ended and their order
    // matters. Three Inventory requests in a row give opened, closed and opened again, yet the
    // total stays at 1, because a toggle does not change the current menu. The None after them
    // raises it to 2.
    const Step steps[] = {
        {Menu::None, Menu::None, true, 1, 0, 0},  // None on None only flips the flag
        {Menu::None, Menu::None, false, 1, 0, 0},
        {Menu::Inventory, Menu::Inventory, true, 0, 2, 1},
        {Menu::Inventory, Menu::Inventory, false, 0, 0, 1},  // toggle off: scale stays 0
        {Menu::Inventory, Menu::Inventory, true, 0, 2, 1},   // toggle on
        {Menu::None, Menu::None, true, 1, 0, 2},             // a switch opens the None state as any other
        {Menu::Fishing, Menu::Fishing, true, 1, 1, 3},       // fishing keeps game time running
        {Menu::None, Menu::None, true, 1, 0, 4},
    };
    for (const Step& s : steps) {
        machine->HandleInput(s.request);
        const std::string what = "after " + std::string(MenuName(s.request));
        // Stops here when there is no state, since the next lines dereference it.
        ASSERT_NE(machine->menuState(), nullptr) << what;
        EXPECT_EQ(machine->menuState()->OwnMenu(), s.current) << what;
        EXPECT_EQ(machine->menuState()->opened(), s.opened) << what;
        EXPECT_EQ(Time::timeScale(), s.timeScale) << what;
        EXPECT_EQ(ModeNumber(), s.mode) << what;
        EXPECT_EQ(changed, s.changes) << what;
    }
}

TEST_F(MenuStateMachineTest, EachRequestLogsTheMenuAndTheTimeScaleItLeaves) {
    LogCapture log;
    machine->HandleInput(Menu::Inventory);
    machine->HandleInput(Menu::Inventory);
    machine->HandleInput(Menu::Fishing);
    machine->HandleInput(Menu::None);
    std::vector<std::string> lines;
    // Keeps only the machine's own Info lines, so other logging does not disturb the comparison.
    for (const LogLine& line : log.Lines())
        if (line.level == LogLevel::Info && line.text.starts_with("Menu: ")) lines.push_back(line.text);
    // The second request toggles the inventory off, which the log marks as closed while the scale
    // remains 0.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Menu: Inventory, time scale 0", "Menu: Inventory (closed), time scale 0",
                                        "Menu: Fishing, time scale 1", "Menu: None, time scale 1"}));
}

TEST_F(MenuStateMachineTest, ADirectSwitchClosesFirstAndReturnsToTheModeBeforeTheFirstMenu) {
    testsupport::ChangeGameMode(GameMode::PlayerSitOnChair);
    machine->HandleInput(Menu::Dialogue);
    // Drops the line from opening the dialogue, so the journal holds only the switch itself.
    journal.clear();
    machine->HandleInput(Menu::Shop);
    EXPECT_EQ(journal, (std::vector<std::string>{"onclose Dialogue", "close Dialogue", "open Shop"}));
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(ModeNumber(), 4);
    machine->HandleInput(Menu::None);
    // 12 is the number of PlayerSitOnChair. The dialogue goes from 12 to 10 and restores 12 on
    // closing, so the shop remembers 12 and not 10. Opening the shop before closing the dialogue
    // would bring back 10 here.
    EXPECT_EQ(ModeNumber(), 12);
}

TEST_F(MenuStateMachineTest, OnCloseFiresOnEveryWayOutEvenForANeverOpenedState) {
    machine->HandleInput(Menu::Inventory);
    // The second request toggles the menu off, so the state is already closed when the switch
    // comes.
    machine->HandleInput(Menu::Inventory);
    journal.clear();
    machine->HandleInput(Menu::Shop);
    EXPECT_EQ(journal, (std::vector<std::string>{"onclose Inventory", "open Shop"})) << "closed already: no Close";
}

TEST_F(MenuStateMachineTest, ARequestForAMenuWithoutAStateIsLoggedAndChangesNothing) {
    machine->HandleInput(Menu::Inventory);
    LogCapture log;
    // Neither Cooking nor the cast number has a state on this object, so each request logs one
    // error.
    machine->HandleInput(Menu::Cooking);
    machine->HandleInput(static_cast<Menu>(99));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_EQ(machine->menu(), Menu::Inventory);
    EXPECT_TRUE(machine->menuState()->opened());
    // The one change is from opening the inventory; the two failed requests add none.
    EXPECT_EQ(changed, 1);
}

TEST_F(MenuStateMachineTest, ARequestFromInsideATargetsOpenIsLoggedAndTheSwitchStillCompletes) {
    LogCapture log;
    machine->HandleInput(Menu::Tutorial);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(journal.empty()) << "the shop was never opened";
    ASSERT_EQ(machine->menuState(), machine->tutorialMenu());
    EXPECT_TRUE(machine->tutorialMenu()->opened());
    EXPECT_EQ(machine->menu(), Menu::Tutorial);
    EXPECT_EQ(Time::timeScale(), 0);
    // Only the completed switch to the tutorial is announced.
    EXPECT_EQ(changed, 1);
    // The refused request must not leave the machine stuck in mid-switch, so a normal request has
    // to work afterwards.
    machine->HandleInput(Menu::None);
    EXPECT_EQ(machine->menuState(), machine->noneMenu());
    EXPECT_EQ(ModeNumber(), 0);
}

namespace {
// Leaves after its first call, as the piano's handlers do.
struct OneShotListener {
    MenuStateMachine* machine = nullptr;
    std::vector<Menu> seen;
    void OnChanged(Menu value) {
        seen.push_back(value);
        // Leaves while the event is still being raised, which changes the list of subscribers
        // during the walk over it.
        machine->MenuStateChanged.Unsubscribe(this, &OneShotListener::OnChanged);
    }
};
}  // namespace

TEST_F(MenuStateMachineTest, ASubscriberLeavingMidRaiseStillLetsTheOthersHearIt) {
    // Two of them stand next to each other in the list. If removing the first shifted the second
    // into its place, a simple walk would step over it and its record would stay empty.
    OneShotListener first{machine, {}};
    OneShotListener second{machine, {}};
    machine->MenuStateChanged.Subscribe(&first, &OneShotListener::OnChanged);
    machine->MenuStateChanged.Subscribe(&second, &OneShotListener::OnChanged);
    machine->HandleInput(Menu::Inventory);
    // By now both listeners have left, so this change reaches only the static counter.
    machine->HandleInput(Menu::None);
    EXPECT_EQ(first.seen, std::vector<Menu>{Menu::Inventory});
    EXPECT_EQ(second.seen, std::vector<Menu>{Menu::Inventory});
    EXPECT_EQ(changed, 2) << "the static subscriber stays";
}

TEST_F(MenuStateMachineTest, EachNamedFieldHoldsTheStateForItsMenu) {
    EXPECT_EQ(machine->inventoryMenu()->OwnMenu(), Menu::Inventory);
    EXPECT_EQ(machine->shopMenu()->OwnMenu(), Menu::Shop);
    EXPECT_EQ(machine->noneMenu()->OwnMenu(), Menu::None);
    EXPECT_EQ(machine->cookingMenu(), nullptr) << "no such state on this object";
}

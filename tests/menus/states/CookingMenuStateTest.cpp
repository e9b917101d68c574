/*
 * Checks how the cooking menu state ties one shared screen to whichever cooking station it is
 * given, and how it lets that station go. The fixture builds the panel, plate grid, manager and
 * close button, then the menu states, and the state machine last. A test hands a station over with
 * SetCookingInfo and then drives the machine through HandleInput or the close button. The order of
 * steps inside an opening or closing is read from the panel's OnOpen and OnClose callbacks,
 * because afterwards only the end result can be seen.
 */
#include <gtest/gtest.h>

#include "items/cooking/CookingManager.h"
#include "items/cooking/InventoryIndexesInfo.h"
#include "menus/states/CookingMenuState.h"
#include "menus/states/MenuStateMachine.h"
#include "menus/states/NoneMenuState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/inventory/InvInventoryBinding.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvTestDatabase.h"
#include "support/ModePlayer.h"

using namespace BrindleMark::Menu;
using namespace engine;

namespace {

// The parts of one station, which MakeStation puts on a single game object. The pointers own
// nothing.
struct Station {
    InvInventory* pot;
    InvCrafter* crafter;
    InventoryIndexesInfo* slots;
};

// The cooking screen as content lays it out: a panel carrying the binding and the manager, its
// plate grid below it; two stations to bind it to.
class CookingMenuStateTest : public invtest::InvTest {
protected:
    void SetUp() override {
        InvTest::SetUp();
        testsupport::MakeModePlayer();
        GameObject* screen = GameObject::Create("CookingScreen");
        GameObject* plate = GameObject::Create("Plate");
        plate->SetParent(screen);
        GameObject* menus = GameObject::Create("Menus");
        menus->AddComponent<NoneMenuState>();
        state = menus->AddComponent<CookingMenuState>();
        state->cookingDisplayPanel = screen->AddComponent<InvDisplayPanel>();
        state->binding = screen->AddComponent<InvInventoryBinding>();
        state->itemViewSlotsContainerBase = plate->AddComponent<InvInventoryGrid>();
        state->cookingManager = screen->AddComponent<BrindleMark::Cooking::CookingManager>();
        state->closeButton = GameObject::Create("CookingClose")->AddComponent<InvActionButton>();
        // The panel starts closed, so finding it open later shows that the menu opened it.
        state->cookingDisplayPanel->Close();
        // The machine goes on after both states, which are then already present on the same
        // object.
        machine = menus->AddComponent<MenuStateMachine>();
        stove = MakeStation("Stove");
        oven = MakeStation("Oven");
    }
    // Gives the crafter exactly one recipe, so a recipe count of 1 in the manager shows that this
    // crafter's list was taken. The "Bread" recipe must already be in the registry, since the
    // lookup is dereferenced at once.
    Station MakeStation(const char* name) {
        InvInventory& pot = MakeInventory(name);
        auto* crafter = pot.gameObject().AddComponent<InvCrafter>();
        crafter->AddRecipe(*InvRegistry::GetCraftingRecipe("Bread"));
        return {&pot, crafter, pot.gameObject().AddComponent<InventoryIndexesInfo>()};
    }
    // SetCookingInfo takes the slots before the crafter, while Station lists the crafter first.
    void HandOver(const Station& station) { state->SetCookingInfo(station.pot, station.slots, station.crafter); }
    // A station follows the screen only when its slot memory points at both the state's plate grid
    // and the state's panel. Losing either one makes this false.
    bool Listening(const Station& station) const {
        return station.slots->itemViewSlotsContainerBase.get() == state->itemViewSlotsContainerBase.get() &&
               station.slots->displayPanel.get() == state->cookingDisplayPanel.get();
    }
    BrindleMark::Cooking::CookingManager& Manager() const { return *state->cookingManager; }

    CookingMenuState* state = nullptr;
    MenuStateMachine* machine = nullptr;
    Station stove{};
    Station oven{};
};

}  // namespace

TEST_F(CookingMenuStateTest, TheStationHandedOverIsShownAndItsScreenWorkFollowsTheModeBothWays) {
    // A mode other than Default, so that going back to the earlier mode can be told from a plain
    // reset to Default.
    testsupport::ChangeGameMode(GameMode::PlayerSitOnChair);
    HandOver(stove);
    EXPECT_TRUE(Listening(stove));
    // No menu has been requested yet: handing the station over is enough to bind the manager, the
    // plate and the binding.
    EXPECT_EQ(Manager().Crafter(), stove.crafter);
    EXPECT_EQ(Manager().CookingInventory(), stove.pot);
    EXPECT_EQ(state->itemViewSlotsContainerBase->Inventory(), stove.pot) << "the plate shows the station's pot";
    EXPECT_EQ(state->binding->Inventory(), stove.pot);

    // Both starting values differ from the expected ones, so a callback that never runs fails the
    // checks below.
    GameMode modeWhenShown = GameMode::Default;
    size_t recipesWhenShown = 99;
    state->cookingDisplayPanel->OnOpen.Add([&] {
        modeWhenShown = testsupport::CurrentGameMode();
        recipesWhenShown = Manager().Recipies().size();
    });
    machine->HandleInput(Menu::Cooking);
    EXPECT_TRUE(state->cookingDisplayPanel->IsOpen());
    EXPECT_EQ(modeWhenShown, GameMode::MenuCooking);
    EXPECT_EQ(recipesWhenShown, 0u) << "the recipes are taken after the panel opens";
    // Zero inside the callback and one here place the loading of recipes between the panel opening
    // and the end of the request.
    EXPECT_EQ(Manager().Recipies().size(), 1u);
    EXPECT_EQ(Time::timeScale(), 0);

    // Again the opposite of what is expected, so the checks depend on OnClose having run.
    GameMode modeWhenHidden = GameMode::MenuCooking;
    bool listeningWhenHidden = false;
    state->cookingDisplayPanel->OnClose.Add([&] {
        modeWhenHidden = testsupport::CurrentGameMode();
        listeningWhenHidden = Listening(stove);
    });
    ASSERT_TRUE(state->closeButton->Click());
    EXPECT_EQ(machine->menu(), Menu::None);
    EXPECT_FALSE(state->cookingDisplayPanel->IsOpen());
    EXPECT_EQ(modeWhenHidden, GameMode::PlayerSitOnChair);
    EXPECT_TRUE(listeningWhenHidden) << "the slot memory lets go after the panel closes";
    EXPECT_FALSE(Listening(stove));
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::PlayerSitOnChair);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(state->CookingInventory(), stove.pot) << "kept until the next station";
    EXPECT_EQ(state->IndexesInfo(), stove.slots);
}

TEST_F(CookingMenuStateTest, ANewStationTakesTheScreenAndTheEarlierOneStopsFollowingIt) {
    HandOver(stove);
    HandOver(oven);
    EXPECT_FALSE(Listening(stove));
    EXPECT_TRUE(Listening(oven));
    EXPECT_EQ(state->itemViewSlotsContainerBase->Inventory(), oven.pot);
    EXPECT_EQ(Manager().Crafter(), oven.crafter);

    // The earlier and the new station are the same object here. Letting go of the earlier one
    // after binding the new one would leave it unbound.
    HandOver(oven);
    EXPECT_TRUE(Listening(oven)) << "the same station handed over again stays bound";
}

TEST_F(CookingMenuStateTest, AStationWithoutSlotMemoryIsStillShownAndLoggedAndTheMenuClosesCleanly) {
    LogCapture log;
    // Only the slot memory is null; the pot and the crafter are real, so the plate still has
    // something to show.
    state->SetCookingInfo(stove.pot, nullptr, stove.crafter);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "slot memory"));
    EXPECT_EQ(state->itemViewSlotsContainerBase->Inventory(), stove.pot);
    // Opening and closing both run with no slot memory to bind or release.
    machine->HandleInput(Menu::Cooking);
    machine->HandleInput(Menu::None);
    EXPECT_FALSE(state->cookingDisplayPanel->IsOpen());
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::Default);
}

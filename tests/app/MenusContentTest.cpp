// The shipped persistent scene's menus: every state on the machine, every locator reference
// filled, and the inventory's buttons working through the real panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages/MessagesQueue.h"
#include "core/text/TextCatalogManager.h"
#include "core/types/GameMode.h"
#include "items/cooking/CookingManager.h"
#include "items/cooking/CookingRecipeUI.h"
#include "items/cooking/CookingRecipesDrawer.h"
#include "menus/states/CookingMenuState.h"
#include "menus/states/MenuLocator.h"
#include "menus/states/MenuStateMachine.h"
#include "menus/states/QuitPanel.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/inventory/InvActionButton.h"
#include "platform/inventory/InvConfirmCancelPanel.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvCraftingMenu.h"
#include "platform/inventory/InvCraftingRecipe.h"
#include "platform/inventory/InvCraftingRecipeGrid.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemSlotCollection.h"
#include "platform/inventory/InvItemView.h"
#include "platform/inventory/InvItemViewSlot.h"
#include "platform/inventory/InvItemViewSlotContainer.h"
#include "platform/inventory/InvQuantityPicker.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"
#include "player/input/PlayerInput.h"
#include "story/dialogue/PlayerConversant.h"
#include "support/EngineFixture.h"
#include "support/ModePlayer.h"
#include "support/TestPaths.h"
#include "world/interactables/CookingInteractable.h"
#include "world/interactables/CraftingItemInteractable.h"

using namespace engine;
using namespace BrindleMark::Menu;

namespace {

// Gives each test the real shipped persistent scene, loaded and ticked once, with the menu locator
// at hand. The tests then drive the menus by pointer presses, key taps or direct calls, and read
// the outcome from the state machine, the game mode and the inventories.
class MenusContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
        // The content root must be set by now, since the scene is read from it. A fatal failure in
        // SetUp keeps the test body from running, so the tests use locator without checking it
        // again.
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("PersistentScene")));
        Tick();
        locator = MenuLocator::Instance();
        ASSERT_NE(locator, nullptr);
    }
    // Below the screens' root, active or not.
    static GameObject& Find(const std::string& path) {
        // Paths are relative to MenuScreens, so "Main Menu/CloseButton" is a grandchild of it. The
        // search starts from that root because several screens are inactive until they are opened.
        GameObject* root = GameObject::Find("MenuScreens");
        GameObject* object = root ? root->FindChild(path) : nullptr;
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    static InvDisplayPanel& Panel(const std::string& path) { return *Find(path).GetComponent<InvDisplayPanel>(); }

    MenuLocator* locator = nullptr;
};

}  // namespace

TEST_F(MenusContentTest, TheMachineHasEveryStateAndTheLocatorEveryReference) {
    MenuStateMachine* machine = locator->MenuStateMachine();
    ASSERT_NE(machine, nullptr);
    // Walks the values 0 to kMenuCount - 1, so a menu added to the enum without a state on the
    // machine fails here under its own name.
    for (int value = 0; value < kMenuCount; ++value) {
        const auto menu = static_cast<Menu>(value);
        EXPECT_NE(machine->StateFor(menu), nullptr) << MenuName(menu);
    }
    // Asked for through its own accessor, apart from the states that StateFor gives in the loop.
    EXPECT_NE(machine->pianoMenu(), nullptr);
    EXPECT_NE(locator->DisplayPanelManager(), nullptr);
    EXPECT_NE(locator->StorageMenu(), nullptr);
    EXPECT_NE(locator->MainMenu(), nullptr);
    EXPECT_NE(locator->CraftingMenu(), nullptr);
    EXPECT_NE(locator->ShopMenu(), nullptr);
    EXPECT_NE(locator->ChestMenu(), nullptr);
    EXPECT_NE(locator->DialogueMenuState(), nullptr);
    EXPECT_NE(locator->AnimalDataMenu(), nullptr);
    EXPECT_NE(locator->CookingMenuState(), nullptr);
    EXPECT_NE(locator->TutorialMenuState(), nullptr);
}

TEST_F(MenusContentTest, TheOpenButtonShowsTheMainMenuWithItsQuitPanelAndItsCloseButtonBringsBackTheHotbar) {
    InvDisplayPanel& mainMenu = Panel("Main Menu");
    InvDisplayPanel& hotbar = Panel("Hotbar");
    // Pins the starting state first; otherwise the checks after the close button could pass on a
    // hotbar that never changed.
    EXPECT_TRUE(hotbar.IsOpen());
    EXPECT_FALSE(mainMenu.gameObject().activeSelf());

    // No tick stands between the press and the checks, so the menu, the game mode and the time
    // scale must all have changed by the time Press returns.
    ui::PointerEvents::Press(&Find("InventoryOpenButton"));
    EXPECT_EQ(locator->MenuStateMachine()->menu(), Menu::Inventory);
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::MainMenu);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(mainMenu.IsOpen());
    // activeInHierarchy also needs every parent to be active, so the quit button is truly showing
    // and not merely switched on below a hidden panel.
    EXPECT_TRUE(Find("Main Menu/QuitPanel/QuitButton").activeInHierarchy());
    EXPECT_NE(Find("Main Menu/QuitPanel").GetComponent<QuitPanel>(), nullptr);

    // Closing must undo all that opening did: the machine returns to None, the panel's object is
    // switched off, the hotbar is open, and time runs at 1 again.
    ui::PointerEvents::Press(&Find("Main Menu/CloseButton"));
    EXPECT_EQ(locator->MenuStateMachine()->menu(), Menu::None);
    EXPECT_FALSE(mainMenu.IsOpen());
    EXPECT_FALSE(mainMenu.gameObject().activeSelf());
    EXPECT_TRUE(hotbar.IsOpen());
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::Default);
    EXPECT_EQ(Time::timeScale(), 1);
}

// The player wakes before the menus in the shipped scene, so its input must still find them.
TEST_F(MenusContentTest, TheInventoryKeysOpenAndCloseTheInventory) {
    // Opening and closing are two separate input actions. After each tap a tick passes before the
    // state is read, unlike the pointer presses in the test above.
    Tap("Inventory Open Toggle");
    Tick();
    EXPECT_EQ(locator->MenuStateMachine()->menu(), Menu::Inventory);
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::MainMenu);
    Tap("Menu Inventory Close");
    Tick();
    EXPECT_EQ(locator->MenuStateMachine()->menu(), Menu::None);
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::Default);
}

TEST_F(MenusContentTest, TheCookingScreenListsAStationsRecipesFillsThePotFromARowAndCooksOnItsButton) {
    GameObject& screen = Find("Cooking");
    // The screen is switched on directly rather than through the state machine, so the station's
    // pot and crafter have to be handed over by Init further down.
    screen.SetActive(true);
    Tick();
    auto* manager = screen.GetComponent<BrindleMark::Cooking::CookingManager>();
    ASSERT_NE(manager, nullptr);
    GameObject* station = GameObject::Create("Stove");
    auto* pot = station->AddComponent<InvInventory>();
    auto* crafter = station->AddComponent<InvCrafter>();
    // The order of adding is the order of the rows below: the soup is expected in rows[0] and the
    // potato in rows[1].
    crafter->AddRecipe(*InvRegistry::GetCraftingRecipe("Vegetable Soup"));
    crafter->AddRecipe(*InvRegistry::GetCraftingRecipe("Baked Potato"));
    InvInventory* bag = Player::Instance()->playerInventory.get();
    ASSERT_NE(bag, nullptr);
    // Two potatoes, so that each step shows in the counts: the row moves one into the pot, which
    // leaves one in the bag, and cooking uses up only the one in the pot.
    bag->AddItem(*InvRegistry::GetItemDefinition("Potato"), 2);

    // Init names the station and CookingActive follows it; the rows are read only after both
    // calls.
    manager->Init(pot, crafter);
    manager->CookingActive();
    const auto& rows =
        Find("Cooking/Recipes").GetComponent<BrindleMark::Cooking::CookingRecipesDrawer>()->cookingRecipes;
    ASSERT_EQ(rows.size(), 2u);
    const auto* soup = rows[0]->GetComponent<BrindleMark::Cooking::CookingRecipeUI>();
    const auto* potato = rows[1]->GetComponent<BrindleMark::Cooking::CookingRecipeUI>();
    // Compared with the catalogue's text rather than a literal, so the check holds whatever
    // wording the catalogue gives for an unlearned recipe.
    EXPECT_EQ(soup->headerText->text(), BrindleMark::TextCatalog::Manager::GetText(std::string_view("UnknownRecipe")))
        << "the soup must be learned first";
    // An unlearned recipe must not give its result away either, so the result view stays empty.
    EXPECT_TRUE(soup->resultItemVeiw->ItemInfo().IsNone());
    ASSERT_FALSE(potato->recipeHeaderItemView->ItemInfo().IsNone());
    EXPECT_EQ(potato->recipeHeaderItemView->ItemInfo().Item()->name(), "Baked Potato");
    // The recipe takes a single ingredient: the first view is shown and the spare one is switched
    // off.
    EXPECT_TRUE(potato->ingredientItemVeiws[0]->gameObject().activeSelf());
    EXPECT_FALSE(potato->ingredientItemVeiws[1]->gameObject().activeSelf());

    // Invokes the row's submit event itself, without a pointer event. The pot must then hold one
    // potato, not both.
    potato->Button()->onSubmit().Invoke();
    EXPECT_EQ(pot->GetItemAmount(*InvRegistry::GetItemDefinition("Potato")), 1);
    Find("Cooking/CookButton").GetComponent<InvActionButton>()->onSubmit().Invoke();
    EXPECT_TRUE(pot->AllItemInfos().empty());
    // At least one, so the check does not depend on how many a recipe yields. The raw potato count
    // is exact, as it shows that cooking took nothing more from the bag.
    EXPECT_GE(bag->GetItemAmount(*InvRegistry::GetItemDefinition("Baked Potato")), 1);
    EXPECT_EQ(bag->GetItemAmount(*InvRegistry::GetItemDefinition("Potato")), 1);
}

TEST_F(MenusContentTest, ThePlayersHouseHasACookingStationWithItsPotRecipesAndSlotMemory) {
    // Opened before the house is built, so that errors logged while it is instantiated and during
    // its first tick are caught for the check at the end.
    LogCapture log;
    GameObject* interior = Instantiate("PlayerHouseInterior", Vector3{});
    Tick();
    GameObject* station = interior ? interior->FindChild("Buildings/CookingStation") : nullptr;
    ASSERT_NE(station, nullptr);
    auto* cooking = station->GetComponent<CookingInteractable>();
    ASSERT_NE(cooking, nullptr);
    // The station must cook from the inventory on its own object, as the tests that open it fill
    // and inspect that one.
    EXPECT_EQ(cooking->cookingInventory.get(), station->GetComponent<InvInventory>());
    EXPECT_NE(cooking->inventoryIndexesInfo.get(), nullptr);
    ASSERT_NE(cooking->crafter.get(), nullptr);
    std::vector<std::string> recipes;
    for (const InvCraftingRecipe* recipe : cooking->crafter->Recipes()) recipes.push_back(recipe->name());
    // Compared as a vector, so both the set of recipes and their order are fixed; reordering them
    // on the station fails here.
    EXPECT_EQ(recipes, (std::vector<std::string>{"Vegetable Soup", "Baked Potato", "Burnt Mess"}));
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

TEST_F(MenusContentTest, ConfirmOnTheOpenCookingScreenCooksThePotAndTheCloseKeyLeaves) {
    GameObject* station = GameObject::Create("Stove");
    auto* pot = station->AddComponent<InvInventory>();
    auto* crafter = station->AddComponent<InvCrafter>();
    crafter->AddRecipe(*InvRegistry::GetCraftingRecipe("Baked Potato"));
    // The state gets its station before the machine is told to open the screen. This hand-made
    // stove has no slot memory, so null is passed where the house's station passes its own.
    locator->CookingMenuState()->SetCookingInfo(pot, nullptr, crafter);
    locator->MenuStateMachine()->HandleInput(Menu::Cooking);
    Tick();
    // Confirm is meant for the cooking mode, so the test stops here if the screen did not bring
    // that mode about.
    ASSERT_EQ(testsupport::CurrentGameMode(), GameMode::MenuCooking);
    // The potatoes go straight into the pot, past the bag and the screen. A single Confirm must
    // clear all three, while the number of baked ones is left open.
    pot->AddItem(*InvRegistry::GetItemDefinition("Potato"), 3);
    InvInventory* bag = Player::Instance()->playerInventory.get();

    Tap("Confirm");
    Tick();
    EXPECT_TRUE(pot->AllItemInfos().empty());
    EXPECT_GE(bag->GetItemAmount(*InvRegistry::GetItemDefinition("Baked Potato")), 1);

    Tap("Menu Inventory Close");
    Tick();
    EXPECT_EQ(locator->MenuStateMachine()->menu(), Menu::None);
}

TEST_F(MenusContentTest, TheHouseStationsScreenPutsAClickedStackOnItsPlateAndItsBagGridKeepsShowingTheBag) {
    LogCapture log;
    GameObject* interior = Instantiate("PlayerHouseInterior", Vector3{});
    Tick();
    GameObject* station = interior ? interior->FindChild("Buildings/CookingStation") : nullptr;
    ASSERT_NE(station, nullptr);
    auto* cooking = station->GetComponent<CookingInteractable>();
    auto* pot = station->GetComponent<InvInventory>();
    // The click path needs numbered slots, so the pot's main collection has to be the slotted
    // kind; the cast gives null for any other kind.
    auto* plate = dynamic_cast<InvItemSlotCollection*>(pot->MainItemCollection());
    ASSERT_NE(plate, nullptr) << "the pot is a plate of slots";
    EXPECT_EQ(plate->SlotCount(), 3);
    InvInventory* bag = Player::Instance()->playerInventory.get();
    const InvItemDefinition& potato = *InvRegistry::GetItemDefinition("Potato");
    bag->AddItem(potato, 2);
    // Uses the station's own slot memory and crafter, so the screen runs on what the house
    // template really holds.
    locator->CookingMenuState()->SetCookingInfo(pot, cooking->inventoryIndexesInfo.get(), cooking->crafter.get());
    locator->MenuStateMachine()->HandleInput(Menu::Cooking);
    Tick();

    // The pot's binding reaches the plate only.
    EXPECT_EQ(Find("Cooking/Plate").GetComponent<InvInventoryGrid>()->Inventory(), pot);
    auto* bagSlots = Find("Cooking/PlayerInventoryGrid").GetComponent<InvItemViewSlotContainer>();
    // The pot and the bag are shown on one screen; the bag's grid must still be bound to the bag
    // after the pot has been bound to the plate.
    ASSERT_EQ(bagSlots->Inventory(), bag);
    int32_t potatoSlot = -1;
    // Looks for the potato's slot instead of assuming one, since the bag may hold other things. It
    // stops at the first match; -1 means none was found, and the item is tested first because an
    // empty slot has none.
    for (int32_t i = 0; i < bagSlots->SlotCount() && potatoSlot < 0; ++i)
        if (const InvItemInfo info = bagSlots->GetItemInfoAt(i); info.Item() && info.Item()->name() == "Potato")
            potatoSlot = i;
    ASSERT_GE(potatoSlot, 0);
    ui::PointerEvents::Press(&bagSlots->GetItemViewSlot(potatoSlot)->gameObject());
    GameObject& putOnPlate = Find("Cooking/ItemActionPanel/PutOnPlateButton");
    // The button must be showing after the click on the slot and before it is pressed, so the
    // press stands for something a player could do.
    ASSERT_TRUE(putOnPlate.activeInHierarchy());
    ui::PointerEvents::Press(&putOnPlate);
    ASSERT_FALSE(plate->ItemInfoAtSlot(0).IsNone());
    EXPECT_EQ(plate->ItemInfoAtSlot(0).Item()->name(), "Potato");
    // One press moves one piece: of the two potatoes, one lies in the plate's first slot and one
    // stays in the bag.
    EXPECT_EQ(plate->ItemInfoAtSlot(0).Amount(), 1);
    EXPECT_EQ(bag->GetItemAmount(potato), 1);

    // The plate's potato bakes on Confirm.
    Tap("Confirm");
    Tick();
    EXPECT_TRUE(pot->AllItemInfos().empty());
    EXPECT_GE(bag->GetItemAmount(*InvRegistry::GetItemDefinition("Baked Potato")), 1);
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

TEST_F(MenusContentTest, TheHousesCraftingTableCraftsTheClickedRecipeOnConfirmAndTellsWhatIsMissing) {
    LogCapture log;
    // The prologue holds the player still at first, and the keys below wait for its freeing;
    // its last line, the player's own, is read through.
    bool held = false;
    // Waits for the player to be held and then freed. At most 1200 ticks of 1/60 s are run, which
    // is 20 seconds of game time.
    for (int i = 0; i < 1200; ++i) {
        const bool disabled = Player::Instance()->GetPlayerInput()->PlayerInputIsDisabled();
        // Input may still be enabled on the first ticks, before the hold begins; leaving is
        // allowed only once held has been set, or the keys would be tapped too early.
        if (held && !disabled) break;
        held = held || disabled;
        Tick(1, 1.0 / 60.0);
        if (const auto* talk = Player::Instance()->GetComponent<BrindleMark::NPC::Dialogue::PlayerConversant>();
            talk && talk->InDialogue())
            ui::EventSystem::current().Submit();
    }
    // Tells two failures apart: the hold never came, or, in the next check, it came but did not
    // end within the time allowed.
    ASSERT_TRUE(held);
    ASSERT_FALSE(Player::Instance()->GetPlayerInput()->PlayerInputIsDisabled());
    GameObject* interior = Instantiate("PlayerHouseInterior", Vector3{});
    Tick();
    GameObject* table = interior ? interior->FindChild("Buildings/CraftingTable") : nullptr;
    ASSERT_NE(table, nullptr);
    auto* crafting = table->GetComponent<CraftingItemInteractable>();
    ASSERT_NE(crafting, nullptr);
    Player* player = Player::Instance();
    InvInventory* bag = player->playerInventory.get();
    const InvItemDefinition& wood = *InvRegistry::GetItemDefinition("Wood");
    const InvItemDefinition& fence = *InvRegistry::GetItemDefinition("Wood Fence");
    // Three wood is enough for one fence but not for the chest, so one bag serves both the refusal
    // and the success.
    bag->AddItem(wood, 3);
    // The house stands at the origin, so these are also the template's own coordinates. The icon
    // is checked after a few ticks, to be sure the table has noticed the player before Interact is
    // called.
    player->GetComponent<Rigidbody2D>()->SetPosition({6.5f, 3.7f});
    for (int i = 0; i < 3; ++i) Tick();
    ASSERT_TRUE(crafting->IconShown());
    crafting->Interact();
    Tick();
    EXPECT_EQ(locator->MenuStateMachine()->menu(), Menu::Crafting);
    EXPECT_EQ(locator->CraftingMenu()->Crafter(), crafting->crafter.get());
    // All three recipes are shown although the bag cannot pay for each of them: being listed does
    // not depend on being affordable.
    EXPECT_EQ(crafting->recipeShownFlags(), (std::vector<bool>{true, true, true}));

    // The chest wants ten wood: nothing opens and the player is told.
    ui::PointerEvents::Press(&Find("Crafting/RecipeGrid/Slot1/RecipeBox"));
    // The same picker is checked after both presses: it must stay shut for the chest and open for
    // the fence.
    auto* picker = locator->CraftingMenu()->m_QuantityPickerPanel.get();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->IsOpen());
    // The message is optional, so its presence is asserted before it is read.
    ASSERT_TRUE(player->messageQueue->lastWrittenMessage().has_value());
    EXPECT_EQ(*player->messageQueue->lastWrittenMessage(),
              BrindleMark::TextCatalog::Manager::GetText(std::string_view("Message_UDontHaveAllItemToCraft")));

    // A fence takes two: one can be made, and Confirm makes it.
    ui::PointerEvents::Press(&Find("Crafting/RecipeGrid/Slot2/RecipeBox"));
    ASSERT_TRUE(picker->IsOpen());
    // Three wood at two a fence allows one, with one wood left over; the counts after Confirm show
    // the same sum.
    EXPECT_EQ(picker->QuantityPicker()->MaxQuantity(), 1);
    Tap("Confirm");
    Tick();
    EXPECT_EQ(bag->GetItemAmount(fence), 1);
    EXPECT_EQ(bag->GetItemAmount(wood), 1);
    Tap("Menu Inventory Close");
    Tick();
    EXPECT_EQ(locator->MenuStateMachine()->menu(), Menu::None);
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

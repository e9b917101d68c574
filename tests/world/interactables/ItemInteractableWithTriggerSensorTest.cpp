/*
 * Checks that interactables act only under the right conditions and hand the right data to the
 * menus they open. A table of kinds drives one shared test, in which each kind is built from a
 * JSON template, tried from afar, from inside its trigger and after the player has left, and
 * compared through a state string. The other tests cover what is special to one kind: the
 * gamepad-only icon, the storage header, the cooking station and the animal data window. Objects
 * stand at the origin while the player starts far away, so a test has to call WalkTo before an
 * interaction that depends on the trigger.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/text/TextCatalogManager.h"
#include "items/cooking/InventoryIndexesInfo.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvMenuOpener.h"
#include "platform/render/SpriteRenderer.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalEntry.h"
#include "villagers/shops/NPCShop.h"
#include "villagers/shops/NPCUpgradesToItems.h"
#include "world/buildables/kinds/DoorBuildableItem.h"
#include "world/buildables/savers/LightInfoSaver.h"
#include "world/buildings/BuildingCoop.h"
#include "world/interactables/AnimalDataWindowOpenerInteractable.h"
#include "world/interactables/ContainerItemInteractable.h"
#include "world/interactables/CookingInteractable.h"
#include "world/interactables/InteractablesFixture.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

using namespace engine;
using interactablestest::InteractableTemplate;

namespace {

// One row of the table: how to build the kind, and how to read the effect of an interaction as
// text. The test only compares these texts with each other, so a row may use whatever wording it
// likes as long as the text changes when the kind acts.
struct KindCase {
    std::string kind;
    std::string extraComponents;
    // Extra JSON fields for the interactable itself, written without a leading comma because
    // InteractableTemplate adds it.
    std::string kindFields;
    // What the interaction changes, read from the object or the menus.
    std::function<std::string(GameObject&, const std::string& openMenu)> state;
    // True expects two new vibration requests from one interaction under a joystick, false expects
    // none.
    bool vibrates;
};

// For kinds whose effect is just the menu they open; the object is not looked at.
std::string MenuOnly(GameObject&, const std::string& openMenu) {
    return openMenu;
}

// Built once and returned by reference, so rows taken from it stay valid. The order matters: other
// tests take the light with front() and the container with index 3, so new rows belong at the end.
const std::vector<KindCase>& Cases() {
    static const std::vector<KindCase> cases = {
        {"LightInteractable", R"({"type": "LightInfoSaver"})", "",
         [](GameObject& o, const std::string&) { return o.GetComponent<LightInfoSaver>()->IsOn() ? "on" : "off"; },
         true},
        {"DoorInteractable", R"({"type": "DoorBuildableItem"})", "",
         [](GameObject& o, const std::string&) {
             return o.GetComponent<DoorBuildableItem>()->IsOpened() ? "open" : "shut";
         },
         true},
        {"AnimalHouseDoorInteractable", R"({"type": "BuildingCoop"})", "",
         [](GameObject& o, const std::string&) {
             return o.GetComponent<BuildingCoop>()->OpenedDoor() ? "open" : "shut";
         },
         true},
        {"ContainerItemInteractable", R"({"type": "InvInventory"}, {"type": "InvStorageMenuOpener"})",
         R"("countOfSlotsInStorage": 24)",
         [](GameObject& o, const std::string& menu) {
             // Being the current container is part of the state, so the text differs from the one
             // before opening in both the menu name and the " current" suffix.
             const bool current = ContainerItemInteractable::current() == o.GetComponent<ContainerItemInteractable>();
             return menu + (current ? " current" : "");
         },
         true},
        {"CookingInteractable", R"({"type": "InvInventory"}, {"type": "InvCrafter"}, {"type": "InventoryIndexesInfo"})",
         "", MenuOnly, true},
        {"CraftingItemInteractable", R"({"type": "InvCrafter"}, {"type": "InvMenuOpener"})", "", MenuOnly, true},
        {"UpgradeItemInteractable", R"({"type": "InvMenuOpener"}, {"type": "NPCUpgradesToItems"})", "", MenuOnly, true},
        {"PlayerCustomisationItemInteractable", "", "", MenuOnly, true},
        {"PianoItemInteractable", "", "", MenuOnly, true},
        {"TradingItemInteractable",
         R"({"type": "InvInventory"}, {"type": "InvShop"}, {"type": "InvShopMenuOpener"}, {"type": "NPCShop"})", "",
         [](GameObject& o, const std::string& openMenu) {
             // Adds whether the shop has been initialized, so the text records that as well as the
             // open menu.
             return openMenu + (o.GetComponent<BrindleMark::NPC::NPCShop>()->Initialized() ? " stocked" : "");
         },
         true},
    };
    return cases;
}

class InteractableKindsTest : public interactablestest::InteractablesTest {
protected:
    // Hides the Make of PlayerAndMenus inside this class. The base SetUp still calls the one
    // without arguments, because the function is not virtual and the name is looked up in the
    // base.
    GameObject* Make(const KindCase& c) {
        Content::RegisterTemplate("T_" + c.kind, InteractableTemplate(c.kind, c.extraComponents, c.kindFields));
        GameObject* object = Instantiate("T_" + c.kind, Vector3{0, 0, 0});
        // Lets the new object's components start before a test reads their state.
        Tick();
        return object;
    }
    std::string State(const KindCase& c, GameObject& o) const { return c.state(o, OpenMenu()); }
    // A running total since the mapper was last reset, so a loop over several kinds has to compare
    // differences.
    size_t Rumbles() const { return InputMapper::Get().vibrationRequests().size(); }
};

}  // namespace

TEST_F(InteractableKindsTest, EachKindActsOnlyWhileThePlayerStandsInItsTriggerAndTheIconShows) {
    // The vibrates column describes play with a joystick, so that controller is made active before
    // the loop.
    interactablestest::UseController(ControllerType::Joystick);
    for (const KindCase& c : Cases()) {
        SCOPED_TRACE(c.kind);
        GameObject* object = Make(c);
        auto* interactable = object->GetComponent<ItemInteractableWithTriggerSensor>();
        ASSERT_NE(interactable, nullptr);
        GameObject* icon = object->FindChild("Icon");
        // Both readings are taken before the first interaction, so the attempt from afar is also
        // covered by the rumble count further down.
        const std::string before = State(c, *object);
        const size_t rumblesBefore = Rumbles();

        interactable->Interact();
        EXPECT_EQ(State(c, *object), before) << "a click from afar does nothing";
        EXPECT_FALSE(Register().Contains(*interactable));

        WalkTo({0, 0, 0});
        EXPECT_TRUE(interactable->inTrigger);
        EXPECT_TRUE(icon->activeSelf());
        // The template gives the icon alpha 0, so 1 shows that entering the trigger changed the
        // colour as well as activating the object.
        EXPECT_EQ(icon->GetComponent<SpriteRenderer>()->color().a, 1.0f) << "the icon is made opaque";
        EXPECT_EQ(Register().Get(), interactable);
        interactable->Interact();
        const std::string after = State(c, *object);
        EXPECT_NE(after, before) << "standing in the trigger, the interaction acts";
        // The far attempt must add nothing and the near one two requests. Subtracting the earlier
        // total keeps the requests of previous kinds out of it.
        EXPECT_EQ(Rumbles() - rumblesBefore, c.vibrates ? 2u : 0u);

        // The player walks only once the menu is closed (an open menu stops game time).
        if (machine->menu() != BrindleMark::Menu::Menu::None) machine->HandleInput(BrindleMark::Menu::Menu::None);
        // Read again after the menu is closed instead of reusing an earlier text. A toggled light
        // keeps its new state, while a menu kind has its menu name back at "None".
        const std::string settled = State(c, *object);
        WalkAway();
        EXPECT_FALSE(interactable->inTrigger);
        EXPECT_FALSE(icon->activeSelf());
        EXPECT_FALSE(Register().Contains(*interactable));
        interactable->Interact();
        EXPECT_EQ(State(c, *object), settled) << "after walking out nothing happens";

        // The next kind is placed on the same spot, so this one has to be gone first. Otherwise
        // two triggers would overlap there and the register could return the wrong interactable.
        Destroy(object);
        Tick();
    }
}

// The lamp starts on, so a refused interaction leaves it on and an accepted one turns it off.
// Entering the trigger and being registered are separate from showing the icon, and it is the
// hidden icon that stops the interaction.
TEST_F(InteractableKindsTest, AGamepadOnlyIconStaysHiddenForMouseUsersSoClicksDoNothing) {
    const KindCase& light = Cases().front();
    Content::RegisterTemplate("T_GamepadLamp", InteractableTemplate(light.kind, light.extraComponents,
                                                                    R"("showOnlyWhenJoystickControl": true)"));
    GameObject* lamp = Instantiate("T_GamepadLamp", Vector3{0, 0, 0});
    Tick();
    auto* interactable = lamp->GetComponent<ItemInteractableWithTriggerSensor>();
    interactablestest::UseController(ControllerType::Mouse);

    WalkTo({0, 0, 0});
    EXPECT_TRUE(interactable->inTrigger);
    EXPECT_FALSE(lamp->FindChild("Icon")->activeSelf());
    EXPECT_EQ(Register().Get(), interactable) << "the gamepad button still finds it";
    interactable->Interact();
    EXPECT_TRUE(lamp->GetComponent<LightInfoSaver>()->IsOn()) << "the icon guard holds";

    // Leaving and coming back gives a fresh trigger entry under the new controller, which is when
    // the icon should appear.
    WalkAway();
    interactablestest::UseController(ControllerType::Custom);
    WalkTo({0, 0, 0});
    EXPECT_TRUE(lamp->FindChild("Icon")->activeSelf()) << "a custom controller counts as a gamepad";
    interactable->Interact();
    EXPECT_FALSE(lamp->GetComponent<LightInfoSaver>()->IsOn());
}

TEST_F(InteractableKindsTest, AContainerOpensTheStorageMenuWithItsHeaderAndSlotShape) {
    // Index 3 is the ContainerItemInteractable row. Its fields are replaced below so that a header
    // can be given next to the slot count.
    const KindCase& container = Cases()[3];
    Content::RegisterTemplate("T_Container",
                              InteractableTemplate(container.kind, container.extraComponents,
                                                   R"("countOfSlotsInStorage": 24, "headerLocalization": "Storage")"));
    GameObject* chest = Instantiate("T_Container", Vector3{0, 0, 0});
    Tick();
    auto* interactable = chest->GetComponent<ContainerItemInteractable>();
    ASSERT_NE(interactable->storageMenuOpener.get(), nullptr);
    // The opener's client side is the player's own inventory, and it is already linked before the
    // player comes near.
    EXPECT_EQ(interactable->storageMenuOpener->ClientInventory(), player->playerInventory.get());

    // Starts after setup, so the captured text can only come from walking in and interacting.
    LogCapture cap;
    WalkTo({0, 0, 0});
    interactable->Interact();
    EXPECT_TRUE(cap.Contains("Open Container"));
    EXPECT_EQ(ContainerItemInteractable::current(), interactable);
    EXPECT_EQ(interactable->storageMenuOpener->Header(),
              BrindleMark::TextCatalog::Manager::GetText(BrindleMark::WordIDs::Storage));

    // The current container is kept in a static pointer. It has to be cleared on destruction, or
    // it would still point at the dead object.
    Destroy(chest);
    Tick();
    EXPECT_EQ(ContainerItemInteractable::current(), nullptr) << "a destroyed container is no longer current";
}

TEST_F(InteractableKindsTest, ACookingStationRefusesWithTheCheckersMessageWhenTheSkillIsTooLow) {
    Content::RegisterTemplate("T_Stove", InteractableTemplate("CookingInteractable",
                                                              R"({"type": "InvInventory"}, {"type": "InvCrafter"},
                                                                 {"type": "PlayerSkillLevelChecker", "skillName": "Cooking", "skillLevel": 3})"));
    GameObject* stove = Instantiate("T_Stove", Vector3{0, 0, 0});
    Tick();
    // This local name hides the fixture's cooking member, which is the menu state, for the rest of
    // the test.
    auto* cooking = stove->GetComponent<CookingInteractable>();
    WalkTo({0, 0, 0});
    // Opened after the walk, so a captured refusal belongs to the interaction and not to entering
    // the trigger.
    LogCapture cap;
    cooking->Interact();
    // The checker is set to skill level 3, so the message has to contain " - 3".
    EXPECT_TRUE(cap.Contains(" - 3")) << "the refusal names the level needed";
    EXPECT_EQ(OpenMenu(), "None");
    EXPECT_FALSE(cooking->PlayerSkillLevelAllowsToCraft());
}

TEST_F(InteractableKindsTest, ACookingStationHandsItsPotSlotMemoryAndRecipesToItsMenuBeforeOpeningIt) {
    Content::RegisterTemplate("T_Stove", InteractableTemplate("CookingInteractable",
                                                              R"({"type": "InvInventory"}, {"type": "InvCrafter"},
                                                                 {"type": "InventoryIndexesInfo"})"));
    GameObject* stove = Instantiate("T_Stove", Vector3{0, 0, 0});
    Tick();
    WalkTo({0, 0, 0});
    // Stays null until the display panel opens. The callback then records which pot the menu state
    // holds at that very moment, so a pot assigned after opening would fail the comparison even if
    // it were correct by the end.
    const InvInventory* potWhenOpened = nullptr;
    cooking->cookingDisplayPanel->OnOpen.Add([&] { potWhenOpened = cooking->CookingInventory(); });
    stove->GetComponent<CookingInteractable>()->Interact();
    EXPECT_EQ(OpenMenu(), "Cooking");
    EXPECT_EQ(potWhenOpened, stove->GetComponent<InvInventory>());
    EXPECT_EQ(cooking->IndexesInfo(), stove->GetComponent<InventoryIndexesInfo>());
    EXPECT_EQ(cooking->cookingManager->Crafter(), stove->GetComponent<InvCrafter>());
    // Opening the menu through the machine also switches the player's input to the cooking mode.
    EXPECT_EQ(player->GetInputCategories()->CurrentGameMode(), GameMode::MenuCooking);
}

TEST_F(InteractableKindsTest, AnAnimalsDataWindowOpensFromAnyDistanceWithItsRecord) {
    Content::RegisterTemplate("T_Hen", InteractableTemplate("AnimalDataWindowOpenerInteractable",
                                                            R"({"type": "Animal"}, {"type": "AnimalEntry"})"));
    GameObject* hen = Instantiate("T_Hen", Vector3{0, 0, 0});
    // Linked before the tick, so the animal already has its record when its components start.
    hen->GetComponent<Animal>()->animalEntry = hen->GetComponent<AnimalEntry>();
    Tick();
    auto* opener = hen->GetComponent<AnimalDataWindowOpenerInteractable>();
    // The template does not set this field, so the value comes from the interactable kind itself.
    EXPECT_TRUE(opener->showOnlyWhenJoystickControl);

    // No WalkTo comes first: the player is still at kAway, outside the trigger, and the window
    // opens all the same.
    opener->Interact();
    EXPECT_EQ(OpenMenu(), "AnimalData");
    EXPECT_EQ(animalData->animalDataMenuHandler->animalEntry(), hen->GetComponent<AnimalEntry>());
    EXPECT_EQ(player->GetInputCategories()->CurrentGameMode(), GameMode::MenuAnimalData);
    EXPECT_TRUE(InputMapper::Get().vibrationRequests().empty());
}

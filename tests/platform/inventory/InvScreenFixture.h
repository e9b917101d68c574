/*
 * Builds an item screen for tests of dragging, dropping and the slot cursor, with short ways to
 * reach a slot's object and to read what it shows. Setup makes the inventories first, then the
 * screen with its handlers, then one grid per inventory, and ends with a tick before the test body
 * runs. Both grids hang below the screen, while one further object stays outside that tree.
 */
#pragma once

#include <string>

#include "platform/inventory/InvDragHandler.h"
#include "platform/inventory/InvDropHandler.h"
#include "platform/inventory/InvItemView.h"
#include "platform/inventory/InvItemViewSlot.h"
#include "platform/inventory/InvItemViewSlotContainer.h"
#include "platform/inventory/InvSlotCursor.h"
#include "tests/platform/inventory/InvTestDatabase.h"

namespace invtest {

// An item screen: a root with the drag and drop handlers and the slot cursor, the player's grid
// of 6 slots and a chest's grid of 4 slots, each slot an item view; an object outside it.
class InvScreenTest : public InvTest {
protected:
    void SetUp() override {
        InvTest::SetUp();
        player = &MakeInventory("Player");
        chest = &MakeInventory("Chest");
        screen = engine::GameObject::Create("Screen");
        dragHandler = screen->AddComponent<engine::InvDragHandler>();
        screen->AddComponent<engine::InvDropHandler>();
        cursor = screen->AddComponent<engine::InvSlotCursor>();
        playerGrid = MakeGrid("PlayerGrid", *player, 6);
        chestGrid = MakeGrid("ChestGrid", *chest, 4);
        outside = engine::GameObject::Create("Outside");
        Tick();
    }

    engine::InvItemViewSlotContainer* MakeGrid(const std::string& name, engine::InvInventory& inventory, int slots) {
        engine::GameObject* object = Child(screen, name);
        auto* grid = object->AddComponent<engine::InvInventoryGrid>();
        // One row with a column for each slot child made below: 6 slots give 6 by 1 and the
        // children Slot0 to Slot5.
        grid->SetGridSize(slots, 1);
        grid->SetInventory(&inventory);
        for (int i = 0; i < slots; ++i) {
            engine::GameObject* slot = Child(object, "Slot" + std::to_string(i));
            slot->AddComponent<engine::InvItemView>();
            slot->AddComponent<engine::InvItemViewSlot>();
        }
        // The container is added last, when its grid, inventory and slot children are already in
        // place.
        return object->AddComponent<engine::InvItemViewSlotContainer>();
    }
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->SetParent(parent, false);
        return child;
    }
    // The index is the container's own, not taken from the child's name, and must belong to an
    // existing slot because the result is dereferenced at once.
    static engine::GameObject* SlotObject(engine::InvItemViewSlotContainer* container, int index) {
        return &container->GetItemViewSlot(index)->gameObject();
    }
    // Asks the slot and not the inventory, so a screen that was not redrawn shows up in a test. An
    // empty slot reads "-", four apples read "Apple 4".
    static std::string Shown(engine::InvItemViewSlotContainer* container, int index) {
        const engine::InvItemInfo& info = container->GetItemViewSlot(index)->ItemInfo();
        return info.IsNone() ? "-" : info.Item()->name() + " " + std::to_string(info.Amount());
    }

    engine::InvInventory* player = nullptr;
    engine::InvInventory* chest = nullptr;
    engine::GameObject* screen = nullptr;
    engine::GameObject* outside = nullptr;
    engine::InvDragHandler* dragHandler = nullptr;
    engine::InvSlotCursor* cursor = nullptr;
    engine::InvItemViewSlotContainer* playerGrid = nullptr;
    engine::InvItemViewSlotContainer* chestGrid = nullptr;
};

}  // namespace invtest

/*
 * Builds a working item screen and a small world around it before each drag test, so that a test
 * only has to add items and simulate a pointer drag. SetUp creates the world first, then the
 * hotbar and its views, and last the drag-end behaviours that refer to them. The pointers kept in
 * the fixture are what derived tests drag from, drop onto and check. The helpers cover the world
 * side: which cells accept an item and how much of it lies there.
 */
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "items/screens/ItemViewSlotOnDragEndOnBin.h"
#include "items/screens/ItemViewSlotOnDragEndOnEmptyUI.h"
#include "items/screens/ItemViewSlotOnDragEndOnGround.h"
#include "platform/camera/CameraProjection.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvHotbar.h"
#include "platform/inventory/InvItemObject.h"
#include "platform/render/Grid.h"
#include "platform/ui/Image.h"
#include "player/Player.h"
#include "tests/platform/inventory/InvScreenFixture.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/grid/GridPropertyDetails.h"
#include "world/items/ItemManager.h"

namespace screenstest {

// The item screen of the framework's fixture on a farm: the player at (5.5, 5.5) on a grid of
// 10 x 10 cells where items may lie, the main camera over it, the item manager, a hotbar of 4
// slots on the player's inventory, the bin and a backdrop inside the screen, and the three
// drag-end behaviours on the screen's root.
class DragScreenTest : public invtest::InvScreenTest {
protected:
    // The inherited player and screen are dereferenced below, so the base SetUp has to run first.
    void SetUp() override {
        InvScreenTest::SetUp();
        // The name registered here has to match the itemTemplate field given to the manager. The
        // template carries an InvItemObject because OnTheGround finds items in the world by that
        // component.
        engine::Content::RegisterTemplate("Item", R"({"name": "Item", "components": [{"type": "InvItemObject"}]})");
        engine::GameObject* items = engine::GameObject::Create("ItemManager");
        const nlohmann::json fields = {{"itemTemplate", "Item"}};
        items->AddComponent<ItemManager>()->Configure(engine::ConfigNode(&fields, nullptr, "test"));
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        cells = ground->AddComponent<GridPropertiesManager>();
        cells->SetGrid(ground->AddComponent<engine::Grid>());
        // AllowDropping writes through cells, so it can run only once that pointer is set.
        AllowDropping(true);
        engine::GameObject* camera = engine::GameObject::Create("MainCamera");
        camera->transform().SetPosition({5.5f, 5.5f, -10});
        camera->AddComponent<engine::CameraProjection>();
        player->transform().SetPosition({5.5f, 5.5f, 0});
        player->gameObject().AddComponent<Player>();
        hotbar = player->gameObject().AddComponent<engine::InvHotbar>();
        hotbar->SetSlotCount(4);
        // MakeHotbar hands the hotbar member to the container, so the hotbar must exist by now.
        hotbarView = MakeHotbar();
        bin = Child(screen, "ButtonInventoryBin");
        highlight = Child(bin, "Highlight")->AddComponent<engine::ui::Image>();
        backdrop = Child(screen, "Backdrop");
        ground_ = screen->AddComponent<ItemViewSlotOnDragEndOnGround>();
        binHandler = screen->AddComponent<ItemViewSlotOnDragEndOnBin>();
        binHandler->imageBin = highlight;
        emptyUI = screen->AddComponent<ItemViewSlotOnDragEndOnEmptyUI>();
        emptyUI->hotbar = hotbar;
        Tick();
    }

    // The four slots match SetSlotCount(4) in SetUp; change both numbers together.
    engine::InvItemViewSlotContainer* MakeHotbar() {
        engine::GameObject* object = Child(screen, "Hotbar");
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* slot = Child(object, "Slot" + std::to_string(i));
            slot->AddComponent<engine::InvItemView>();
            slot->AddComponent<engine::InvItemViewSlot>();
        }
        auto* container = object->AddComponent<engine::InvItemViewSlotContainer>();
        container->SetHotbar(hotbar);
        return container;
    }
    // Gives each of the 100 cells, x and y from 0 to 9, a new details object of its own. It can be
    // const because it changes what cells points to, not the fixture.
    void AllowDropping(bool allowed) const {
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) {
                auto cell = std::make_shared<GridPropertyDetails>(Vector2IntSerializable{x, y});
                cell->canDropItem = allowed;
                cells->SetGridPropertyDetails(x, y, cell);
            }
    }
    // Units of the named item lying in the world.
    static int OnTheGround(const std::string& name) {
        // Adds up amounts, not objects: one object holding 3 Bread counts as 3. Objects without an
        // item are skipped.
        int amount = 0;
        for (engine::InvItemObject* object : engine::FindObjectsOfType<engine::InvItemObject>(false))
            if (object->GetItem() && object->GetItem()->name() == name) amount += object->Amount();
        return amount;
    }

    GridPropertiesManager* cells = nullptr;
    engine::InvHotbar* hotbar = nullptr;
    engine::InvItemViewSlotContainer* hotbarView = nullptr;
    engine::GameObject* bin = nullptr;
    engine::ui::Image* highlight = nullptr;
    engine::GameObject* backdrop = nullptr;
    // This is the drag-end behaviour for the ground; the Ground object with the grid is a local of
    // SetUp.
    ItemViewSlotOnDragEndOnGround* ground_ = nullptr;
    ItemViewSlotOnDragEndOnBin* binHandler = nullptr;
    ItemViewSlotOnDragEndOnEmptyUI* emptyUI = nullptr;
};

}  // namespace screenstest

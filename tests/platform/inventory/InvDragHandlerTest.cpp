/*
 * Drives drags, clicks and selections over inventory slots with simulated pointer events, then
 * compares what the grids show, what the inventories hold and which events were raised. The
 * fixture logs the three ways a drag can finish as strings in one list, so a test checks both the
 * kind and the order. The last two tests build their own container from a slot template and resize
 * its grid. There a Tick has to follow a change of size before the slots are counted.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/inventory/InvDragHandler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/inventory/InvScreenFixture.h"

using namespace engine;

namespace {

class InvDragHandlerTest : public invtest::InvScreenTest {
protected:
    // The base SetUp comes first because it provides dragHandler. All three listeners write to the
    // same list, so a drag that raised two of them would show up as an extra entry.
    void SetUp() override {
        InvScreenTest::SetUp();
        dragHandler->OnDragEnded.Add([this](const InvDragEventData& e) { events.push_back("ended " + Name(e)); });
        dragHandler->OnDragEndedWithoutTarget.Add(
            [this](const InvDragEventData& e) { events.push_back("no target " + Name(e)); });
        dragHandler->OnDropped.Add([this](const InvDragEventData& e) { events.push_back("dropped " + Name(e)); });
    }
    // A drag without an item is written as "-", which keeps an unexpected event visible in the
    // list.
    static std::string Name(const InvDragEventData& e) { return e.itemInfo.Item() ? e.itemInfo.Item()->name() : "-"; }

    std::vector<std::string> events;
};

TEST_F(InvDragHandlerTest, ADragWithinAGridMovesTheStackToTheFreeCell) {
    player->AddItem(Info("Apple", 3));
    player->AddItem(Info("Hammer", 1));
    ASSERT_EQ(Shown(playerGrid, 0), "Apple 3");
    ui::PointerEvents::DragOnto(SlotObject(playerGrid, 0), SlotObject(playerGrid, 4));
    EXPECT_EQ(Shown(playerGrid, 0), "-");
    EXPECT_EQ(Shown(playerGrid, 4), "Apple 3");
    EXPECT_EQ(Shown(playerGrid, 1), "Hammer 1");
    // A successful drop raises just the dropped event, with no ended event beside it.
    EXPECT_EQ(events, std::vector<std::string>{"dropped Apple"});
    EXPECT_FALSE(dragHandler->IsDragging());

    // Onto an occupied cell the two swap.
    ui::PointerEvents::DragOnto(SlotObject(playerGrid, 1), SlotObject(playerGrid, 4));
    EXPECT_EQ(Shown(playerGrid, 4), "Hammer 1");
    EXPECT_EQ(Shown(playerGrid, 1), "Apple 3");
}

TEST_F(InvDragHandlerTest, ADragIntoAnotherInventoryMovesWhatFitsAndNeverDuplicates) {
    chest->AddItem(Info("Wheat", 4));
    // The stack lands in slot 2, where it was dropped, although slots 0 and 1 are free. All four
    // wheat leave the chest, so the sum over both inventories stays 4.
    ui::PointerEvents::DragOnto(SlotObject(chestGrid, 0), SlotObject(playerGrid, 2));
    EXPECT_EQ(player->GetItemAmount(Def("Wheat")), 4);
    EXPECT_EQ(chest->GetItemAmount(Def("Wheat")), 0);
    EXPECT_EQ(Shown(playerGrid, 2), "Wheat 4");
    EXPECT_EQ(Shown(chestGrid, 0), "-");

    // A stale view of the chest's stack (already moved) moves nothing more.
    ui::PointerEvents::DragOnto(SlotObject(chestGrid, 0), SlotObject(playerGrid, 3));
    EXPECT_EQ(player->GetItemAmount(Def("Wheat")), 4);
}

// Four drags leave two entries. Releasing over nothing and over an object outside the grids are
// told apart, while dropping a stack on its own slot and dragging an empty slot record nothing.
// The apple is still held after all of them.
TEST_F(InvDragHandlerTest, WhereTheDragEndsDecidesTheEvent) {
    player->AddItem(Info("Apple", 1));
    ui::PointerEvents::DragOnto(SlotObject(playerGrid, 0), nullptr);
    ui::PointerEvents::DragOnto(SlotObject(playerGrid, 0), outside);
    ui::PointerEvents::DragOnto(SlotObject(playerGrid, 0), SlotObject(playerGrid, 0));
    ui::PointerEvents::DragOnto(SlotObject(playerGrid, 3), outside);  // an empty slot drags nothing
    EXPECT_EQ(events, (std::vector<std::string>{"no target Apple", "ended Apple"}));
    EXPECT_EQ(player->GetItemAmount(Def("Apple")), 1);
}

TEST_F(InvDragHandlerTest, ContainersReportSelectionsAndClicksWithTheSlotIndex) {
    std::vector<int> selected, clicked;
    chestGrid->OnItemViewSlotSelected.Add([&](const InvItemViewSlotEventData& e) {
        EXPECT_EQ(e.container, chestGrid);
        selected.push_back(e.index);
    });
    chestGrid->OnItemViewSlotClicked.Add([&](const InvItemViewSlotEventData& e) { clicked.push_back(e.index); });
    // Selection and pressing use different slots, 2 and 3, so the lists also prove that neither
    // one triggers the other's event.
    ui::EventSystem::current().SetSelectedGameObject(SlotObject(chestGrid, 2));
    ui::PointerEvents::Press(SlotObject(chestGrid, 3));
    EXPECT_EQ(selected, std::vector<int>{2});
    EXPECT_EQ(clicked, std::vector<int>{3});
    EXPECT_EQ(chestGrid->SlotCursor(), cursor);
}

}  // namespace

namespace {

TEST_F(InvDragHandlerTest, AContainerWithASlotTemplateFollowsItsGridsSize) {
    Content::RegisterTemplate("TestSlot", R"({"name": "TestSlot", "components": [{"type": "InvItemView"},
        {"type": "InvItemViewSlot"}]})");
    GameObject* object = Child(screen, "Spawned");
    auto* grid = object->AddComponent<InvInventoryGrid>();
    grid->SetInventory(chest);
    grid->SetGridSize(4, 1);
    // ConfigNode takes a pointer to the JSON, so fields is a named local that stays alive while
    // the container reads it.
    const nlohmann::json fields = {{"slotTemplate", "TestSlot"}};
    auto* container = object->AddComponent<InvItemViewSlotContainer>();
    container->Configure(ConfigNode(&fields, nullptr, "test"));
    chest->AddItem(Info("Apple", 2));
    Tick();
    EXPECT_EQ(container->SlotCount(), 4);
    EXPECT_EQ(Shown(container, 0), "Apple 2");

    // Grows to 30 slots, shrinks to 8 and grows to 30 again. The last slot must report index 29, 7
    // and 29, which catches slots left behind by the shrink or numbered wrongly when added anew.
    for (const auto& [columns, rows] : {std::pair{6, 5}, std::pair{4, 2}, std::pair{6, 5}}) {
        grid->SetGridSize(columns, rows);
        Tick();
        EXPECT_EQ(container->SlotCount(), columns * rows);
        EXPECT_EQ(container->GetItemViewSlot(columns * rows - 1)->Index(), columns * rows - 1);
    }
    // The apple was in slot 0 all along, so resizing must keep it on show there.
    EXPECT_EQ(Shown(container, 0), "Apple 2");
}

TEST_F(InvDragHandlerTest, AGridLayoutOnTheContainerGivesEachSpawnedSlotItsCell) {
    Content::RegisterTemplate("CellSlot", R"({"name": "CellSlot", "components": [{"type": "RectTransform"},
        {"type": "InvItemView"}, {"type": "InvItemViewSlot"}]})");
    GameObject* object = Child(screen, "Laid");
    object->AddComponent<ui::RectTransform>();
    // The layout wraps after 3 cells, the same width as the inventory grid below, so a slot's row
    // and column agree in both.
    object->AddComponent<ui::GridLayoutGroup>()->SetConstraintCount(3);
    auto* grid = object->AddComponent<InvInventoryGrid>();
    grid->SetInventory(chest);
    grid->SetGridSize(3, 2);
    const nlohmann::json fields = {{"slotTemplate", "CellSlot"}};
    auto* container = object->AddComponent<InvItemViewSlotContainer>();
    container->Configure(ConfigNode(&fields, nullptr, "test"));
    Tick();
    const auto cell = [&](int32_t index) {
        return container->GetItemViewSlot(index)->GetComponent<ui::RectTransform>()->anchoredPosition();
    };
    ASSERT_EQ(container->SlotCount(), 6);
    // With 3 columns, slot 5 is column 2 of row 1. Cells are 100 apart and y falls as rows go
    // down, which gives (200, -100).
    for (const auto& [index, at] : {std::pair{0, Vector2{0, 0}}, std::pair{2, Vector2{200, 0}},
                                    std::pair{3, Vector2{0, -100}}, std::pair{5, Vector2{200, -100}}})
        EXPECT_EQ(cell(index), at) << "slot " << index;
    // The third row adds slots 6 to 8; slot 8 is column 2 of row 2, at (200, -200).
    grid->SetGridSize(3, 3);
    Tick();
    ASSERT_EQ(container->SlotCount(), 9);
    EXPECT_EQ(cell(8), (Vector2{200, -200})) << "slots added later get their cells too";
}

}  // namespace

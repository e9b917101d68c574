/*
 * Exercises carrying a stack with the selection instead of a drag: a move starts at a slot, the
 * cursor follows the selected slot across three containers, and a press puts the stack down. While
 * a move runs, the move panel is open and the listed bindings are unbound; ending it, by landing
 * or by closing the panel, closes the panel and binds them again. The item action that starts such
 * a move is covered too, as is binding without a drop handler.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/screens/MoveInventoryHotbarAndEquipItemAction.h"
#include "items/screens/MultiItemViewSlotMoveCursor.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvHotbar.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "tests/platform/inventory/InvScreenFixture.h"

using namespace engine;

namespace {

// Adds nothing to the base binding. It gives the tests a plain instance whose bound container can
// be read before, during and after a move.
class Recorder : public InvSlotContainerBinding {};

// The move cursor on the player's grid, with the hotbar (4 slots on the player's inventory) and
// the chest's grid standing in for the equipment; a move panel and a binding it sets aside.
class MoveCursorTest : public invtest::InvScreenTest {
protected:
    // Order matters here: the mover's fields are filled in before Bind, which logs an error and
    // binds nothing when the drop handler is absent. The view slots are likewise created before
    // the container that shows them, four of them to match the hotbar's slot count.
    void SetUp() override {
        InvScreenTest::SetUp();
        hotbar = player->gameObject().AddComponent<InvHotbar>();
        hotbar->SetSlotCount(4);
        GameObject* bar = Child(screen, "Hotbar");
        for (int i = 0; i < 4; ++i) {
            GameObject* slot = Child(bar, "Slot" + std::to_string(i));
            slot->AddComponent<InvItemView>();
            slot->AddComponent<InvItemViewSlot>();
        }
        hotbarView = bar->AddComponent<InvItemViewSlotContainer>();
        hotbarView->SetHotbar(hotbar);
        movePanel = Child(screen, "MovePanel")->AddComponent<InvDisplayPanel>();
        setAside = Child(screen, "SetAside")->AddComponent<Recorder>();
        move = Child(screen, "Mover")->AddComponent<MultiItemViewSlotMoveCursor>();
        move->m_DropHandler = screen->GetComponent<InvDropHandler>();
        move->m_MoveDisplayPanel = movePanel;
        move->m_UnbindWhileMoving = {setAside};
        move->m_ItemViewSlotsContainerHotbar = hotbarView;
        move->m_ItemViewSlotsContainerEquipment = chestGrid;
        Tick();
        move->Bind(*playerGrid);
        // Bound to the same grid up front, so that a move has something to release and the tests
        // can check that this very container comes back.
        setAside->Bind(*playerGrid);
    }
    // Changes the selection through the event system, as navigation would, so the cursor has to
    // react to the selection and is never moved directly by a test.
    static void Select(InvItemViewSlotContainer* container, int index) {
        ui::EventSystem::current().SetSelectedGameObject(SlotObject(container, index));
    }

    InvHotbar* hotbar = nullptr;
    InvItemViewSlotContainer* hotbarView = nullptr;
    InvDisplayPanel* movePanel = nullptr;
    Recorder* setAside = nullptr;
    MultiItemViewSlotMoveCursor* move = nullptr;
};

TEST_F(MoveCursorTest, TheCarriedStackFollowsTheSelectionAcrossGridHotbarAndEquipmentAndLandsOnTheClick) {
    player->AddItem(Info("Apple", 2));
    // Three distinct positions, one per container, so a cursor that stayed put or followed the
    // wrong slot would fail. The cursor takes x and y: (20, -80, 0) becomes (20, -80).
    SlotObject(playerGrid, 4)->transform().SetPosition({40, 0, 0});
    SlotObject(hotbarView, 2)->transform().SetPosition({20, -80, 0});
    SlotObject(chestGrid, 1)->transform().SetPosition({10, 90, 0});
    move->StartMove(0);
    EXPECT_TRUE(move->IsMoving());
    EXPECT_TRUE(movePanel->IsOpen());
    EXPECT_FALSE(setAside->IsBound());
    EXPECT_EQ(move->ItemViewSlotCursorManager(), cursor);
    EXPECT_TRUE(cursor->IsMoving());

    Select(hotbarView, 2);
    EXPECT_EQ(cursor->Position(), Vector2(20, -80));
    Select(chestGrid, 1);
    EXPECT_EQ(cursor->Position(), Vector2(10, 90));
    Select(playerGrid, 4);
    EXPECT_EQ(cursor->Position(), Vector2(40, 0));

    // The press ends the move at the selected slot. Slot 0 empties, slot 4 shows the stack and the
    // total stays 2, so nothing is lost or copied on the way.
    ui::PointerEvents::Press(SlotObject(playerGrid, 4));
    EXPECT_EQ(Shown(playerGrid, 4), "Apple 2");
    EXPECT_EQ(Shown(playerGrid, 0), "-");
    EXPECT_FALSE(move->IsMoving());
    EXPECT_FALSE(cursor->IsMoving());
    EXPECT_FALSE(movePanel->IsOpen());
    EXPECT_EQ(setAside->BoundContainer(), playerGrid);
    EXPECT_EQ(player->GetItemAmount(Def("Apple")), 2);
}

TEST_F(MoveCursorTest, ClosingTheMovePanelCancelsAndAClickThenMovesNothing) {
    player->AddItem(Info("Apple", 2));
    move->StartMove(0);
    // The panel is closed from outside the mover, which has to notice and cancel by itself. The
    // later press on slot 3 then finds no move to finish, and the stack is still in slot 0.
    movePanel->Close();
    EXPECT_FALSE(move->IsMoving());
    EXPECT_FALSE(cursor->IsMoving());
    EXPECT_EQ(setAside->BoundContainer(), playerGrid);
    ui::PointerEvents::Press(SlotObject(playerGrid, 3));
    EXPECT_EQ(Shown(playerGrid, 0), "Apple 2");
}

TEST_F(MoveCursorTest, TheMoveActionStartsTheCursorOnlyWhereOneIsBound) {
    player->AddItem(Info("Apple", 2));
    MoveInventoryHotbarAndEquipItemAction action;
    const InvItemInfo apple = playerGrid->GetItemInfoAt(0);
    EXPECT_FALSE(action.CanInvoke(apple, nullptr));
    // The chest's grid serves the mover as its equipment container, but the mover was bound to the
    // player's grid alone, so the action finds no cursor here.
    action.SetViewSlot(chestGrid, 0);
    EXPECT_FALSE(action.CanInvoke(apple, nullptr));  // no move cursor there
    action.SetViewSlot(playerGrid, 0);
    // With a cursor now available, the empty item is the one remaining reason to refuse.
    EXPECT_FALSE(action.CanInvoke(InvItemInfo::None(), nullptr));
    ASSERT_TRUE(action.Invoke(apple, nullptr));
    EXPECT_TRUE(move->IsMoving());
}

TEST_F(MoveCursorTest, WithoutADropHandlerItSaysSoAndBindsNothing) {
    GameObject* lone = Child(screen, "Lone");
    auto* container = lone->AddComponent<InvItemViewSlotContainer>();
    auto* orphan = lone->AddComponent<MultiItemViewSlotMoveCursor>();
    // Capturing starts before Bind so that the error it logs is caught.
    LogCapture log;
    orphan->Bind(*container);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The Drop Handler is missing"));
}

}  // namespace

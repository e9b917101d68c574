#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "platform/inventory/InvItemViewSlotContainer.h"
#include "platform/inventory/InvSlotContainerBinding.h"

namespace engine {
class InvDisplayPanel;
class InvDropHandler;
class InvSlotCursor;
}  // namespace engine

// The gamepad's "move item": a stack picked up from the inventory grid follows the selection
// across the grid, the hotbar and the equipment and is dropped on the slot clicked. Bound to
// the grid's container. Fields: "m_DropHandler", "m_MoveDisplayPanel", "m_UnbindWhileMoving",
// "m_ItemViewSlotsContainerHotbar", "m_ItemViewSlotsContainerEquipment" (paths).
class MultiItemViewSlotMoveCursor : public engine::InvSlotContainerBinding {
public:
    engine::InvSlotCursor* ItemViewSlotCursorManager() const;

    void StartMove(int32_t index);
    void EndMove();
    void CancelMove();
    bool IsMoving() const { return m_IsMoving; }

    engine::Ref<engine::InvDropHandler> m_DropHandler;
    engine::Ref<engine::InvDisplayPanel> m_MoveDisplayPanel;
    std::vector<engine::Ref<engine::InvSlotContainerBinding>> m_UnbindWhileMoving;
    engine::Ref<engine::InvItemViewSlotContainer> m_ItemViewSlotsContainerHotbar;
    engine::Ref<engine::InvItemViewSlotContainer> m_ItemViewSlotsContainerEquipment;
    bool m_IsMoving = false;
    engine::InvItemViewSlotEventData m_ItemViewSlotEventData;
    bool firstTime = true;

    void Configure(const engine::ConfigNode& fields) override;

protected:
    void OnBind() override;
    void OnUnBind() override;

private:
    struct Subscription {
        engine::Ref<engine::InvItemViewSlotContainer> container;
        int selected = 0;
        int clicked = 0;
    };
    void Selected(const engine::InvItemViewSlotEventData& slot);
    void Clicked(const engine::InvItemViewSlotEventData& slot);
    void Record(int32_t index);

    std::vector<Subscription> subscriptions_;
    int panelCloseHandle_ = 0;
    bool ending_ = false;
};

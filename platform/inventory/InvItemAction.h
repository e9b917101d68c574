#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {

class GameObject;
class InvItemViewSlotContainer;

// Something the player can do with an item from an item screen's action panel. The user is the
// object acting (the player), possibly none.
class InvItemAction {
public:
    virtual ~InvItemAction() = default;
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    virtual bool CanInvoke(const InvItemInfo& itemInfo, GameObject* itemUser) const = 0;
    // False when it could not act.
    virtual bool Invoke(const InvItemInfo& itemInfo, GameObject* itemUser) = 0;

private:
    std::string name_;
};

// An action on the item of one slot of a container, which the panel sets before asking.
class InvItemViewSlotsContainerItemAction : public InvItemAction {
public:
    InvItemViewSlotsContainerItemAction() = default;
    void SetViewSlot(InvItemViewSlotContainer* container, int32_t slotIndex);
    InvItemViewSlotContainer* Container() const { return container_.get(); }
    int32_t SlotIndex() const { return slotIndex_; }
    // The container and the slot are set and the item is not None.
    bool CanInvoke(const InvItemInfo& itemInfo, GameObject* itemUser) const override;

private:
    Ref<InvItemViewSlotContainer> container_;
    int32_t slotIndex_ = -1;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvCallbackList.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {

class InvInventory;
class InvItemSlotCollection;

// The view of a slot collection, one view slot per collection slot (the player's equipment:
// 0 head, 1 left hand, 2 chest, 3 bottoms, 4 feet, 5 right hand). It shows what it drew last:
// owners redraw it when the collection changes. Configured fields: "inventory" (path, default
// the inventory on this object), "collection" (name, default "PlayerEquipped"), "slotCount"
// (default 6).
class InvItemSlotCollectionView : public Component {
public:
    static constexpr int32_t kDefaultSlotCount = 6;

    int32_t SlotCount() const { return static_cast<int32_t>(shown_.size()); }
    // What the view slot showed at the last draw; None outside the view.
    const InvItemInfo& GetItemInfoAt(int32_t slot) const;
    InvItemSlotCollection* ItemCollection() const;

    // Shows the collection's slots as they are now.
    void Draw();
    InvCallbackList<> OnDraw;
    int drawCount() const { return drawCount_; }

    void Configure(const ConfigNode& fields) override;
    void Awake() override;
    void Start() override;

private:
    Ref<InvInventory> inventory_;
    std::string collectionName_ = "PlayerEquipped";
    std::vector<InvItemInfo> shown_ = std::vector<InvItemInfo>(kDefaultSlotCount);
    int drawCount_ = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/inventory/InvCallbackList.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {

class InvItem;

// An item lying in the world: the component holds one item info (item and amount).
// Configured fields (all optional): "item" (definition name) and "amount" (default 1); an
// unknown name is logged and the object holds None.
class InvItemObject : public Component {
public:
    const InvItemInfo& ItemInfo() const { return itemInfo_; }
    const std::shared_ptr<InvItem>& GetItem() const { return itemInfo_.Item(); }
    int32_t Amount() const { return itemInfo_.Amount(); }

    // Keeps the item and amount only: a world item lies in no collection.
    void SetItemInfo(const InvItemInfo& info);
    void SetAmount(int32_t amount);

    // Raised after the item info changed.
    InvCallbackList<InvItemObject&> OnItemInfoChanged;

    void Configure(const ConfigNode& fields) override;

private:
    InvItemInfo itemInfo_;
};

}  // namespace engine

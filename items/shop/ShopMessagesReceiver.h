#pragma once

#include "platform/engine/Component.h"
#include "platform/inventory/InvEventBus.h"

namespace BrindleMark::Shop {

// Tells the player when a purchase failed because the inventory was full.
class ShopMessagesReceiver : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    engine::InvEventBus::Handle listening_ = 0;
};

}  // namespace BrindleMark::Shop

#pragma once

#include "platform/engine/Component.h"
#include "platform/inventory/InvEventBus.h"

namespace BrindleMark::Crafting {

// Writes the message of each of the player's crafting results, taken as a text key, to the
// player's message log; a result without a message writes nothing.
class CraftingMessagesReceiver : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    engine::InvEventBus::Handle listening_ = 0;
};

}  // namespace BrindleMark::Crafting

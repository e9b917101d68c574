#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class InvDragHandler;
class InvHotbar;
}  // namespace engine

// A hotbar slot dragged onto the item screen's own space (not onto a slot) leaves the hotbar;
// the item stays in the inventory. Fields: "dragHandler", "hotbar" (paths).
class ItemViewSlotOnDragEndOnEmptyUI : public engine::Component {
public:
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::InvDragHandler> dragHandler;
    engine::Ref<engine::InvHotbar> hotbar;

private:
    int ended_ = 0;
};

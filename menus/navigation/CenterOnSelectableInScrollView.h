#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/IBrindleMarkBridge.h"

class SnapToScrollView;

namespace engine {
class InvCraftingRecipeGrid;
}

namespace BrindleMark::Navigation {

// Keeps the selected recipe box of the crafting grid inside the visible part of its list while
// the player uses a gamepad; keyboard, mouse and touch scroll the list themselves.
class CenterOnSelectableInScrollView : public engine::Component, public IBrindleMarkBridge {
public:
    static constexpr float kSpacing = 15;
    static constexpr float kTopPadding = 0;
    static constexpr int kElementsPerRow = 4;

    // "craftingRecipeGrid" (default the grid on this object), "snapToScrollView".
    void Configure(const engine::ConfigNode& fields) override;
    // The grid's call on a selected box.
    void Execute() override;
    void CenterOnSelectable();

    engine::Ref<engine::InvCraftingRecipeGrid> craftingRecipeGrid;
    engine::Ref<SnapToScrollView> snapToScrollView;
};

}  // namespace BrindleMark::Navigation

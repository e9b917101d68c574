#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/ui/Selectable.h"

namespace BrindleMark::Navigation {

// The storage screen's links: each storage row rings with the player row beside it (player
// row, storage row, back), the player grid's outer columns run up and down (column 0 through
// the exit button), and a single storage slot sits above nothing with the exit above it.
// Storages of 1, 12, 18, 24 or 30 slots; any other count is logged and changes nothing.
// A player grid of fewer than 30 slots links only to the slots it has.
class StorageSlotsNavigationUpdater : public engine::Component, public IUINavigationUpdater {
public:
    static constexpr int kColumns = 6;
    static constexpr int kPlayerRows = 5;

    // "exitButton", "clientInventoryParent", "storageInventoryParent".
    void Configure(const engine::ConfigNode& fields) override;
    // The argument is not used.
    void UpdateUINavigation(engine::ui::Selectable* updateInitializedByThisSelectable) override;

    // The rewrite on the gathered lists; false (logged) for an unsupported storage size.
    static bool LinkStorage(const std::vector<engine::ui::Selectable*>& player,
                            const std::vector<engine::ui::Selectable*>& storage, engine::ui::Selectable* exit);

    engine::Ref<engine::ui::Selectable> exitButton;
    engine::Ref<engine::GameObject> clientInventoryParent;
    engine::Ref<engine::GameObject> storageInventoryParent;
};

}  // namespace BrindleMark::Navigation

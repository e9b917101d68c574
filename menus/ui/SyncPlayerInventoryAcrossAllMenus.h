#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class InvDisplayPanel;
class InvInventoryGrid;
}  // namespace engine

namespace BrindleMark::UI {

// Keeps every grid that shows the player's inventory in one slot order: when the player
// rearranges one grid, the others take over its order, so an item stands in the same slot
// whichever menu shows it. After a load the main menu's grid, restored from the save, leads.
class SyncPlayerInventoryAcrossAllMenus : public engine::Component {
public:
    // "mainMenuInventoryGrid", "mainMenuInventoryDisplayPanel", "inventoryGrids" (paths).
    void Configure(const engine::ConfigNode& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The grid's order changed: copy it to every other grid.
    void SyncPlayerInventoryGrids(engine::InvInventoryGrid* grid);
    // Copy the main menu grid's order to every other grid.
    void SyncPlayerInventoryGridsWithMainGrid();

    bool InSync() const { return inSync; }
    engine::InvInventoryGrid* LastModifiedInventoryGrid() const { return lastModifiedInventoryGrid.get(); }

    engine::Ref<engine::InvInventoryGrid> mainMenuInventoryGrid;
    engine::Ref<engine::InvDisplayPanel> mainMenuInventoryDisplayPanel;
    std::vector<engine::Ref<engine::InvInventoryGrid>> inventoryGrids;

private:
    void SyncStep();
    void OnLoadingDataFinished();

    engine::Ref<engine::InvInventoryGrid> lastModifiedInventoryGrid;
    bool inSync = false;
    // A copy redraws the grids it writes, which report their order again: those reports are
    // the copy's own and are not heard.
    bool copying_ = false;
    bool firstUpdateDone_ = false;
    bool subscribed_ = false;
    std::vector<uint64_t> listeners_;
};

}  // namespace BrindleMark::UI

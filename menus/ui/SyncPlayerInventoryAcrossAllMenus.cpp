/*
 * Copies the slot order of one inventory grid to the other listed grids. A grid's index update,
 * the first Update and the end of loading each choose a source grid, mark the state as out of sync
 * and run SyncStep, which does the copying. Opening the main menu's panel also runs SyncStep, but
 * that changes nothing while the grids are in sync. The listeners live from OnEnable to OnDisable.
 */
#include "menus/ui/SyncPlayerInventoryAcrossAllMenus.h"

#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvPanelManager.h"

namespace BrindleMark::UI {

void SyncPlayerInventoryAcrossAllMenus::Configure(const engine::ConfigNode& fields) {
    fields.Reference("mainMenuInventoryGrid", mainMenuInventoryGrid);
    fields.Reference("mainMenuInventoryDisplayPanel", mainMenuInventoryDisplayPanel);
    fields.ReferenceList("inventoryGrids", inventoryGrids);
}

void SyncPlayerInventoryAcrossAllMenus::OnEnable() {
    for (const auto& ref : inventoryGrids) {
        engine::InvInventoryGrid* grid = ref.get();
        if (!grid) continue;
        // The callback holds a Ref rather than the raw pointer and checks it when the event
        // arrives, so a grid that no longer resolves is skipped.
        const engine::Ref<engine::InvInventoryGrid> reported(grid);
        listeners_.push_back(engine::InvEventBus::Listen<>(
            static_cast<const void*>(grid), engine::InvEventNames::InventoryGrid_OnIndexUpdated, [this, reported] {
                if (engine::InvInventoryGrid* changed = reported.get()) SyncPlayerInventoryGrids(changed);
            }));
    }
    const engine::InvDisplayPanel* panel = mainMenuInventoryDisplayPanel.get();
    const engine::InvPanelManager* manager = panel ? panel->Manager() : nullptr;
    // The open and close event is listened for on the panel manager's owner, not on the panel. If
    // any link of that chain is null, this listener is left out and the other triggers still work.
    if (const engine::GameObject* owner = manager ? manager->PanelOwner() : nullptr)
        listeners_.push_back(engine::InvEventBus::Listen<bool>(
            static_cast<const void*>(owner), engine::InvEventNames::DisplayPanel_OnOpenClose_Bool, [this](bool opened) {
                if (opened) SyncStep();
            }));
    if (!subscribed_) {
        EventHandler::LoadingDataFinished.Subscribe(this, &SyncPlayerInventoryAcrossAllMenus::OnLoadingDataFinished);
        subscribed_ = true;
    }
}

void SyncPlayerInventoryAcrossAllMenus::OnDisable() {
    for (const uint64_t handle : listeners_) engine::InvEventBus::Unlisten(handle);
    listeners_.clear();
    if (subscribed_) {
        EventHandler::LoadingDataFinished.Unsubscribe(this, &SyncPlayerInventoryAcrossAllMenus::OnLoadingDataFinished);
        subscribed_ = false;
    }
}

void SyncPlayerInventoryAcrossAllMenus::Update() {
    // The first sync waits for the first Update instead of running in OnEnable. The flag is not
    // reset by OnDisable, so enabling the object again does not repeat it.
    if (firstUpdateDone_) return;
    firstUpdateDone_ = true;
    SyncPlayerInventoryGridsWithMainGrid();
}

void SyncPlayerInventoryAcrossAllMenus::OnLoadingDataFinished() {
    SyncPlayerInventoryGridsWithMainGrid();
}

void SyncPlayerInventoryAcrossAllMenus::SyncPlayerInventoryGrids(engine::InvInventoryGrid* grid) {
    // Reports made during a copy must stop here. Otherwise a grid being written would become the
    // new source and start another copy inside the loop.
    if (copying_ || !grid) return;
    inSync = false;
    lastModifiedInventoryGrid = grid;
    SyncStep();
}

void SyncPlayerInventoryAcrossAllMenus::SyncPlayerInventoryGridsWithMainGrid() {
    if (copying_) return;
    inSync = false;
    lastModifiedInventoryGrid = mainMenuInventoryGrid;
    SyncStep();
}

// Does the copy for the public sync methods, which clear inSync first. With grids A, B and C and B
// as the last modified, A and C take B's order and are redrawn, while B is skipped. Without a
// source nothing is copied, yet the event is still raised and inSync becomes true.
void SyncPlayerInventoryAcrossAllMenus::SyncStep() {
    if (inSync || copying_) return;
    const engine::InvInventoryGrid* source = lastModifiedInventoryGrid.get();
    if (source) {
        const std::vector<engine::InvGridIndexer::Entry> order = source->Indexer().CopyStackToSlotMap();
        copying_ = true;
        for (const auto& ref : inventoryGrids) {
            engine::InvInventoryGrid* grid = ref.get();
            if (!grid || grid == source) continue;
            grid->Indexer().ReplaceStackToSlotMap(order);
            grid->Draw();
        }
        copying_ = false;
    }
    EventHandler::CallOnSyncPlayerInventoryGrids();
    inSync = true;
}

HOLLOWMERE_REGISTER_COMPONENT(SyncPlayerInventoryAcrossAllMenus)

}  // namespace BrindleMark::UI

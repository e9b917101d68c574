/*
 * Opens a shared menu on the inventory of the opener's own object, on behalf of a client
 * inventory. The menu is bound to its data first, then opened, and OnOpen is raised afterwards
 * with the client. The storage variant also shapes the grid to a slot count, and for a storage
 * menu it spawns the slots before asking for new navigation links.
 */
#include "platform/inventory/InvMenuOpener.h"

#include <algorithm>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvCraftingMenu.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvItemViewSlotContainer.h"
#include "platform/inventory/StorageMenu.h"

namespace engine {

InvDisplayPanel* InvMenuOpener::Menu() const {
    return menu_.get();
}

void InvMenuOpener::SetMenu(InvDisplayPanel* menu) {
    menu_ = menu;
}

InvInventory* InvMenuOpener::ClientInventory() const {
    return client_.get();
}

void InvMenuOpener::SetClientInventory(InvInventory* client) {
    client_ = client;
}

InvInventory* InvMenuOpener::Inventory() const {
    return gameObject().GetComponent<InvInventory>();
}

InvInventoryGrid* InvMenuOpener::MenuGrid() const {
    InvDisplayPanel* menu = menu_.get();
    return menu ? menu->gameObject().GetComponentInChildren<InvInventoryGrid>(true) : nullptr;
}

bool InvMenuOpener::Open() {
    InvDisplayPanel* menu = menu_.get();
    if (!menu) {
        Log::Error("InvMenuOpener on '" + gameObject().name() + "' has no menu to open");
        return false;
    }
    if (InvInventoryGrid* grid = MenuGrid()) grid->SetInventory(Inventory());
    // A crafting menu crafts with this object's recipes from and into the client's inventory.
    if (auto* crafting = dynamic_cast<InvCraftingMenu*>(menu))
        crafting->Bind(GetComponent<InvCrafter>(), client_.get());
    menu->SmartOpen();
    // The client may be null here, when none was configured or set.
    OnOpen.Invoke(client_.get());
    return true;
}

bool InvMenuOpener::Open(InvInventory& client) {
    // The client is remembered, so a later Open() without an argument uses it again.
    client_ = &client;
    return Open();
}

void InvMenuOpener::Configure(const ConfigNode& fields) {
    fields.Reference("menu", menu_);
    fields.Reference("clientInventory", client_);
    header_ = fields.String("header");
}

bool InvStorageMenuOpener::OpenWithSlotsCount(int32_t count) {
    // A negative count is treated as 0, which gives a grid of 0 by 0.
    const int32_t n = std::max(0, count);
    auto* storageMenu = dynamic_cast<StorageMenu*>(menu_.get());
    // The storage menu's own storage grid is preferred; otherwise the first grid found in the menu
    // is used.
    InvInventoryGrid* grid =
        storageMenu && storageMenu->m_StorageInventoryGrid ? storageMenu->m_StorageInventoryGrid.get() : MenuGrid();
    // The shape is set before RespawnSlots asks the grid for its slot count. The row formula
    // rounds up: 8 slots give 6 columns and (8 + 5) / 6 = 2 rows, 4 slots give 4 columns and 1
    // row.
    if (grid) grid->SetGridSize(std::min(n, kMaxColumns), (n + kMaxColumns - 1) / kMaxColumns);
    // Any other kind of menu, or none at all, goes through the plain Open, which also logs a
    // missing menu.
    if (!storageMenu) return Open();
    storageMenu->Bind(client_.get(), Inventory());
    // Covers a grid that Bind did not point at this storage, such as the fallback grid.
    if (grid && grid->Inventory() != Inventory()) grid->SetInventory(Inventory());
    storageMenu->SetHeader(header_);
    storageMenu->SmartOpen();
    // The slot buttons exist before the links are built, also on a first opening, before the
    // menu's grids had their first frame.
    for (InvInventoryGrid* shown : {grid, storageMenu->m_PlayerInventoryGrid.get()})
        if (auto* slots = shown ? shown->GetComponent<InvItemViewSlotContainer>() : nullptr) {
            slots->RespawnSlots();
            slots->Draw();
        }
    OnOpen.Invoke(client_.get());
    // Comes last because navigation links can only name slot buttons that already exist.
    if (auto* navigation = storageMenu->gameObject().GetComponent<BrindleMark::Navigation::IUINavigationUpdater>())
        navigation->UpdateUINavigation(nullptr);
    return true;
}

HOLLOWMERE_REGISTER_COMPONENT(InvMenuOpener)
HOLLOWMERE_REGISTER_COMPONENT(InvStorageMenuOpener)

}  // namespace engine

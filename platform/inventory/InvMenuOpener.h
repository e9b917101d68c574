#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvCallbackList.h"

namespace engine {

class InvDisplayPanel;
class InvInventory;
class InvInventoryGrid;

// Opens a shared menu for a client (usually the player) on this object's inventory: the menu's
// grid is bound to the opener's inventory, its header set, and the menu opened. A crafting
// menu is bound to the crafter on this object and the client.
// Configured fields: "menu" (object path of an InvDisplayPanel), "header" (text),
// "clientInventory" (object path of an InvInventory).
class InvMenuOpener : public Component {
public:
    InvDisplayPanel* Menu() const;
    void SetMenu(InvDisplayPanel* menu);
    const std::string& Header() const { return header_; }
    void SetHeader(std::string header) { header_ = std::move(header); }
    InvInventory* ClientInventory() const;
    void SetClientInventory(InvInventory* client);
    // The opener's own inventory (on its object).
    InvInventory* Inventory() const;
    // The first grid of the menu, where the opener's inventory is shown.
    InvInventoryGrid* MenuGrid() const;

    // False (logged) without a menu.
    bool Open();
    bool Open(InvInventory& client);

    // Raised after the menu opened, with the client.
    InvCallbackList<InvInventory*> OnOpen;

    void Configure(const ConfigNode& fields) override;

protected:
    Ref<InvDisplayPanel> menu_;
    Ref<InvInventory> client_;
    std::string header_;
};

// A storage opener: the grid takes the shape the storage needs, at most six columns.
class InvStorageMenuOpener : public InvMenuOpener {
public:
    static constexpr int32_t kMaxColumns = 6;
    // Columns min(count, 6), rows ceil(count / 6); then opens for the client inventory. A
    // storage menu shows the storage in its storage grid, the client in the player's, takes
    // the header and rebuilds its gamepad links.
    bool OpenWithSlotsCount(int32_t count);
};

}  // namespace engine

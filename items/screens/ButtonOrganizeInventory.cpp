/*
 * Sorts an inventory grid's display when a button is clicked. Configure builds the sorter from the
 * content's category order, Awake fills in whatever was not configured and finds the grid, and
 * Start connects the click to Organize, which lends the sorter to the grid for one draw.
 */
#include "items/screens/ButtonOrganizeInventory.h"

#include <string>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvItem.h"
#include "platform/ui/Button.h"

void ButtonOrganizeInventory::Configure(const engine::ConfigNode& fields) {
    auto order = std::make_shared<InventorySortingOrder>();
    order->Configure(fields.List("sortingOrder"));
    m_FilterSorterBase = std::make_unique<ItemInfoSortByCategories>(std::move(order));
    fields.Reference("buttonOrganizeInventory", buttonOrganizeInventory);
}

void ButtonOrganizeInventory::Awake() {
    // Covers a component whose Configure did not run, so that Organize has a sorter to bind; its
    // category order is then a default one.
    if (!m_FilterSorterBase)
        m_FilterSorterBase = std::make_unique<ItemInfoSortByCategories>(std::make_shared<InventorySortingOrder>());
    if (!buttonOrganizeInventory) buttonOrganizeInventory = GetComponent<engine::ui::Button>();
    grid = GetComponent<engine::InvInventoryGrid>();
}

void ButtonOrganizeInventory::Start() {
    if (engine::ui::Button* button = buttonOrganizeInventory.get()) button->onClick.AddListener([this] { Organize(); });
}

void ButtonOrganizeInventory::Organize() {
    engine::InvInventoryGrid* target = grid.get();
    if (!target) return;
    // Laid out afresh in the sorted order: the layout remembers where each stack was drawn.
    target->SetUseRememberedPositions(false);
    target->Indexer().Clear();
    // The grid's own sorter is put back after the draw, so later draws no longer depend on the one
    // this component owns.
    engine::InvItemSorter* previous = target->Sorter();
    target->BindSorter(m_FilterSorterBase.get());
    target->Draw();
    target->BindSorter(previous);
    target->SetUseRememberedPositions(true);
    std::string order;
    // Empty slots are skipped, giving a log line such as "0=Lamp 2=Rope".
    for (int32_t i = 0; i < target->SlotCount(); ++i)
        if (const engine::InvItemInfo info = target->ItemInfoAt(i); !info.IsNone())
            order += " " + std::to_string(i) + "=" + info.Item()->name();
    engine::Log::Info("Inventory organized:" + order);
}

HOLLOWMERE_REGISTER_COMPONENT(ButtonOrganizeInventory)

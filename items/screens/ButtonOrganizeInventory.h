#pragma once

#include <memory>

#include "items/screens/ItemInfoSortByCategories.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class InvInventoryGrid;
namespace ui {
class Button;
}
}  // namespace engine

// Sorts the grid on its object once per click; the sorted layout then stays as the player's
// own. Fields: "sortingOrder" ([{"value", "category"}]), "buttonOrganizeInventory" (path;
// default the button on this object).
class ButtonOrganizeInventory : public engine::Component {
public:
    void Organize();
    const ItemInfoSortByCategories* FilterSorter() const { return m_FilterSorterBase.get(); }

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void Start() override;

    engine::Ref<engine::ui::Button> buttonOrganizeInventory;
    engine::Ref<engine::InvInventoryGrid> grid;

private:
    std::unique_ptr<ItemInfoSortByCategories> m_FilterSorterBase;
};

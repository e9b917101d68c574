#include "items/screens/PutItemOnCookingPlateItemAction.h"

#include "menus/states/CookingMenuState.h"
#include "menus/states/MenuLocator.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemActionRegistry.h"
#include "platform/inventory/InvItemSlotCollection.h"

engine::InvInventory* PutItemOnCookingPlateItemAction::CookingInventory() {
    auto* locator = BrindleMark::Menu::MenuLocator::Instance();
    BrindleMark::Menu::CookingMenuState* cooking = locator ? locator->CookingMenuState() : nullptr;
    return cooking ? cooking->CookingInventory() : nullptr;
}

bool PutItemOnCookingPlateItemAction::CanInvoke(const engine::InvItemInfo& itemInfo,
                                                engine::GameObject* /*itemUser*/) const {
    engine::InvInventory* cooking = CookingInventory();
    return itemInfo.Inventory() && cooking && cooking->MainItemCollection();
}

bool PutItemOnCookingPlateItemAction::Invoke(const engine::InvItemInfo& itemInfo, engine::GameObject* itemUser) {
    if (itemInfo.IsNone() || !CanInvoke(itemInfo, itemUser)) return false;
    auto* plate = dynamic_cast<engine::InvItemSlotCollection*>(CookingInventory()->MainItemCollection());
    engine::InvItemCollection* source = itemInfo.Inventory()->MainItemCollection();
    if (!plate || !source || plate == source) return false;
    const int32_t slot = plate->TargetSlotIndex(itemInfo);
    if (slot < 0) return false;

    // What lay in the slot goes back first; what the inventory cannot take stays on the plate.
    const engine::InvItemInfo old = plate->ItemInfoAtSlot(slot);
    if (!old.IsNone()) plate->GiveItem(old, *source);

    engine::InvInventory* owner = itemInfo.Inventory();
    const engine::InvItemInfo unit = owner->RemoveItem(itemInfo.WithAmount(1));
    if (unit.IsNone()) return false;
    const engine::InvItemInfo placed = plate->AddItem(unit, slot);
    if (placed.IsNone()) {
        engine::InvItemCollection* home = itemInfo.ItemCollection();
        (home && home->Inventory() == owner ? home : source)->AddItem(unit);
        engine::Log::Warning(engine::Concat("The cooking plate's slot ", slot, " could not take ", unit.Item()->name(),
                                            "; it stays in the inventory"));
        return false;
    }
    engine::Log::Info(engine::Concat("Put ", unit.Item()->name(), " on the cooking plate's slot ", slot));
    return true;
}

HOLLOWMERE_REGISTER_ITEM_ACTION(PutItemOnCookingPlateItemAction)

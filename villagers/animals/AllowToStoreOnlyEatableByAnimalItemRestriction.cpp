/*
 * Keeps anything but animal food out of an inventory. The component finds the inventory in Awake
 * and hands it a restriction; that restriction then answers each add through AddCondition, which
 * relies on IsEatableByAnimals, and reports a refusal through OnAddRefused on the event bus.
 */
#include "villagers/animals/AllowToStoreOnlyEatableByAnimalItemRestriction.h"

#include <memory>

#include "core/constants/Attributes.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvItemCategory.h"
#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvRegistry.h"

bool AllowToStoreOnlyEatableByAnimalItemRestriction::IsEatableByAnimals(const engine::InvItemInfo& itemInfo) {
    // An info without an item is never food. A missing category also gives false, so every real
    // item is then refused.
    if (!itemInfo.Item()) return false;
    const auto* category = engine::InvRegistry::GetItemCategory(BrindleMark::Attributes::Category_EatableByAnimals);
    return category && category->InherentlyContains(*itemInfo.Item());
}

engine::InvItemInfo AllowToStoreOnlyEatableByAnimalItemRestriction::AddCondition(
    const engine::InvItemInfo& itemInfo, const engine::InvItemCollection& /*receiver*/) const {
    // The answer is all or nothing: the info comes back unchanged or empty, never with a reduced
    // amount. An empty info passes through as it is.
    if (itemInfo.IsNone() || IsEatableByAnimals(itemInfo)) return itemInfo;
    return {};
}

void AllowToStoreOnlyEatableByAnimalItemRestriction::OnAddRefused(const engine::InvItemInfo& itemInfo,
                                                                  const engine::InvItemCollection& receiver) const {
    // The receiving collection's address is the event target, so listeners must register on that
    // collection, not on the inventory.
    engine::InvEventBus::Execute(static_cast<const void*>(&receiver),
                                 engine::InvEventNames::c_ItemCollection_OnCategoryRestriction_ItemInfo, itemInfo);
}

void AllowToStoreOnlyEatableByAnimalItemRestrictionOnInventory::Configure(const engine::ConfigNode& fields) {
    fields.Reference("inventory", inventory);
}

void AllowToStoreOnlyEatableByAnimalItemRestrictionOnInventory::Awake() {
    // A configured reference wins; the object's own inventory is only the fallback.
    if (!inventory) inventory = GetComponent<engine::InvInventory>();
    if (!inventory) {
        engine::Log::Error(gameObject().name() + ": no inventory to restrict to animal food");
        return;
    }
    inventory->AddRestriction(std::make_unique<AllowToStoreOnlyEatableByAnimalItemRestriction>());
}

HOLLOWMERE_REGISTER_COMPONENT(AllowToStoreOnlyEatableByAnimalItemRestrictionOnInventory)

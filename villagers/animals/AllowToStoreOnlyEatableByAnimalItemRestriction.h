#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemRestriction.h"

// A feeding trough's rule: an item goes in only when the category "EatableByAnimals" inherently
// contains it; taking out is always allowed. A refused add raises
// "c_ItemCollection_OnCategoryRestriction_ItemInfo" on the receiving collection, as a category
// restriction does, so the trough can say why.
class AllowToStoreOnlyEatableByAnimalItemRestriction : public engine::InvItemRestriction {
public:
    // Looked up on every question: the item database may be replaced while the inventory stands.
    static bool IsEatableByAnimals(const engine::InvItemInfo& itemInfo);

    engine::InvItemInfo AddCondition(const engine::InvItemInfo& itemInfo,
                                     const engine::InvItemCollection& receiver) const override;
    void OnAddRefused(const engine::InvItemInfo& itemInfo, const engine::InvItemCollection& receiver) const override;
};

// Puts the restriction on an authored inventory, the way a template names its rules.
// Content fields: "inventory" (path; else the InvInventory on this object).
class AllowToStoreOnlyEatableByAnimalItemRestrictionOnInventory : public engine::Component {
public:
    engine::Ref<engine::InvInventory> inventory;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
};

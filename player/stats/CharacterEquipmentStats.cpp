/*
 * Keeps the player's armour total in step with the equipped collection and applies it to incoming
 * damage. Start finds the collection and listens for its updates; each update recomputes the sum
 * that ModifyDamage later subtracts.
 */
#include "player/stats/CharacterEquipmentStats.h"

#include "core/constants/Attributes.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemCollection.h"

namespace BrindleMark::Stats {

void CharacterEquipmentStats::Start() {
    engine::InvInventory* inventory = GetComponent<engine::InvInventory>();
    equippedItemCollection =
        inventory ? inventory->GetItemCollection(engine::InvItemCollectionPurpose::Equipped) : nullptr;
    if (!equippedItemCollection) {
        engine::Log::Error("CharacterEquipmentStats: " + gameObject().name() +
                           " has no equipped collection; armour stays 0");
        return;
    }
    engine::InvItemCollection* collection = equippedItemCollection;
    // The callback captures this, so the handle is kept for OnDestroy to end the listening before
    // the component goes away.
    listening_ = engine::InvEventBus::Listen<>(collection, engine::InvEventNames::ItemCollection_OnUpdate,
                                               [this, collection] { EquipmentModifiersUpdate(*collection); });
}

void CharacterEquipmentStats::OnDestroy() {
    if (listening_) engine::InvEventBus::Unlisten(listening_);
    listening_ = 0;
    equippedItemCollection = nullptr;
}

void CharacterEquipmentStats::EquipmentModifiersUpdate(const engine::InvItemCollection& collection) {
    // The sum starts again from 0 on each update, so an item taken off stops counting without any
    // subtraction.
    armorStat = 0;
    for (const auto& stack : collection.Stacks()) {
        if (!stack || stack->IsEmpty()) continue;
        int32_t armor = 0;
        // Items without the attribute, such as a plain ring, add nothing.
        if (stack->Item()->TryGetAttributeValue(Attributes::Armor_Int, armor)) armorStat += armor;
    }
}

int32_t CharacterEquipmentStats::ModifyDamage(int32_t damage) const {
    // Damage 10 against armour 3 gives 7; against armour 9 or more it gives 1.
    const int32_t effective = damage - armorStat;
    return effective < 2 ? 1 : effective;
}

HOLLOWMERE_REGISTER_COMPONENT(CharacterEquipmentStats)

}  // namespace BrindleMark::Stats

#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/inventory/InvEventBus.h"

namespace engine {
class InvItemCollection;
}

namespace BrindleMark::Stats {

// The player's armour, from the "Armor" of the items worn: recomputed on every change of the
// equipped collection, 0 until its first change.
class CharacterEquipmentStats : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

    // Armour = the sum of "Armor" over the collection's stacks, once per stack.
    void EquipmentModifiersUpdate(const engine::InvItemCollection& collection);
    // Damage less armour, at least 1.
    int32_t ModifyDamage(int32_t damage) const;
    int32_t ArmorStat() const { return armorStat; }

    int32_t armorStat = 0;

private:
    engine::InvItemCollection* equippedItemCollection = nullptr;
    engine::InvEventBus::Handle listening_ = 0;
};

}  // namespace BrindleMark::Stats

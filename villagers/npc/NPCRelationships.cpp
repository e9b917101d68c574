/*
 * Holds a villager's info keys without duplicates, together with a bounded relationship value. Key
 * changes from SetKey and SetAcquainted both go through AddOrRemoveKeyToNPCInfoKeys, whose result
 * decides whether the acquaintance event is raised. SetSaveData bypasses both paths, replacing the
 * state without an event.
 */
#include "villagers/npc/NPCRelationships.h"

#include <algorithm>

#include "core/events/EventHandler.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "villagers/npc/NPC_Data.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(NPCRelationships)

void NPCRelationships::Configure(const engine::ConfigNode& fields) {
    const std::string name = fields.String("npcData");
    if (!name.empty()) npcData = NPC_Data::Load(name);
}

void NPCRelationships::SetRelationships(int32_t value) {
    relationships = std::clamp(value, MIN_RELATIONSHIP_VALUE, MAX_RELATIONSHIP_VALUE);
}

void NPCRelationships::SetAcquainted(bool value) {
    // Passing false removes the key, and since a removal answers false, it raises nothing. Meeting
    // the villager again afterwards counts as new and raises the event once more.
    if (AddOrRemoveKeyToNPCInfoKeys(value, KEY_ACQUAINTED)) EventHandler::CallNPCAcquainted(npcData.get());
}

bool NPCRelationships::AddOrRemoveKeyToNPCInfoKeys(bool add, std::string_view key) {
    const auto it = std::find(npcInfoKeys.begin(), npcInfoKeys.end(), key);
    if (add) {
        if (it != npcInfoKeys.end()) return false;
        npcInfoKeys.emplace_back(key);
        return true;
    }
    // Removing a key that is absent changes nothing.
    if (it != npcInfoKeys.end()) npcInfoKeys.erase(it);
    return false;
}

void NPCRelationships::SetKey(std::string_view key) {
    AddOrRemoveKeyToNPCInfoKeys(true, key);
}

bool NPCRelationships::HasKey(std::string_view key) const {
    return std::find(npcInfoKeys.begin(), npcInfoKeys.end(), key) != npcInfoKeys.end();
}

void NPCRelationships::SetSaveData(Data data) {
    npcInfoKeys = std::move(data.npcInfoKeys);
    relationships = data.relationships;
}

}  // namespace BrindleMark::NPC

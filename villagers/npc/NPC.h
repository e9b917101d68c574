#pragma once

#include <memory>
#include <string>

#include "core/save/SavePriorities.h"
#include "core/save/SaveableBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace BrindleMark::NPC {

class NPCMovement;
class NPCRelationships;

// A villager's saveable record: where it was heading and what the player built up with it,
// under "PersistentScene". A loaded villager stands at the destination it was heading for.
// Content: {"type": "NPC"} beside a GenerateGUID, an NPCMovement and an NPCRelationships.
class NPC : public engine::Component, public SaveableBase {
public:
    static constexpr const char* PersistentSceneKey = "PersistentScene";
    static constexpr const char* KeyTargetGridPosition = "npcTargetGridPosition";
    static constexpr const char* KeyTargetWorldPosition = "npcTargetWorldPosition";
    static constexpr const char* KeyTargetScene = "npcTargetScene";
    // Spelled as the saved files have it.
    static constexpr const char* KeyRelationships = "npcRealtionships";

    engine::Ref<NPCMovement> npcMovement;
    engine::Ref<NPCRelationships> npcRelationships;

    NPCRelationships* NpcRelationships() const { return npcRelationships.get(); }

    void Awake() override;
    void OnEnable() override { RegisterWhileEnabled(); }
    void OnDisable() override { DeregisterWhenDisabled(); }

    int SavePriority() const override { return SavePriorities::Save::DEFAULT; }
    int LoadPriority() const override { return SavePriorities::Load::VILLAGERS; }
    std::string ISaveableName() const override { return "NPC"; }
    std::shared_ptr<GameObjectSave> ISaveableSave() override;
    // A key that is absent or does not read leaves its part as it was; a record that got as
    // far as its scene entry always ends with the movement cancelled.
    void ISaveableLoad(const GameSave& gameSave) override;
    void ISaveableStoreScene(const std::string&) override {}
    void ISaveableRestoreScene(const std::string&) override {}
};

}  // namespace BrindleMark::NPC

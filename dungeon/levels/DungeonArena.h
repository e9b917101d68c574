#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/types/EnemyInfo.h"
#include "core/utils/ITriggerListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/inventory/InvEventBus.h"

namespace BrindleMark::Quest {
class Quest;
}
namespace BrindleMark::Utils {
class TriggerSensor;
}
namespace BrindleMark::NPC::Enemies {
class Enemy;
}

namespace BrindleMark::Dungeon {

// A room that shuts its doors behind the player while the enemies its sensor saw live, or while
// its quest is held and open, and opens when the last of them dies. The enemies stand frozen
// until the player first walks into the room's own trigger area.
class DungeonArena : public engine::Component, public Utils::ITriggerListener {
public:
    // "doorAppearEffect": a template; "doorBlockers": object paths; "sensor": the object of the
    // enemies' TriggerSensor; "quest": a name under "Quests/"; "blockWithZeroEnemies".
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnSensorTriggerEnter2D(Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;
    void OnSensorTriggerExit2D(Utils::TriggerSensor&, engine::Collider2D&) override {}

    // Triggers the room once, when it must shut.
    void CheckEnemies();
    // The quest is set and the player holds it.
    bool CheckHasQuest() const;
    bool CheckFinishedQuest() const;
    bool CheckBlockConditions() const;
    void BlockPlayer();
    void BlockDoors();
    void Unblock();
    void SpawnEffect(engine::GameObject& blocker);
    // For every kill in the level; the enemy is absent for a wasp boss's egg.
    void CheckEnemiesAmount(const NPC::Enemies::EnemyInfo* info, NPC::Enemies::Enemy* enemy);
    void CheckUnblockPlayer();
    // The boss fight shuts the doors and wakes the room whatever the room held.
    void BossAttackDecision();
    void IsActiveEnemiesInsideRoom(bool active);

    std::string doorAppearEffect;
    std::vector<engine::Ref<engine::GameObject>> doorBlockers;
    engine::Ref<Utils::TriggerSensor> sensor;
    std::shared_ptr<Quest::Quest> quest;
    std::vector<engine::Ref<NPC::Enemies::Enemy>> enemies;
    bool blockWithZeroEnemies = false;
    bool areEnemiesActive = false;

    static constexpr float kEffectLifetime = 3;

private:
    engine::Routine DestroyAfter(engine::Ref<engine::GameObject> effect, float seconds);

    engine::InvEventBus::Handle killHandle_ = 0;
};

}  // namespace BrindleMark::Dungeon

/*
 * After Start it waits one frame, looks up the Enemy on its own object and listens to
 * HealthChanged. Each change runs CheckDeath, which reports enemyType to DungeonManager once the
 * state machine exists and the health is 0 or less. The subscription ends with that check or with
 * OnDisable, which also stops the routine.
 */
#include "dungeon/bosses/BossOnDeathSaveDungeonKey.h"

#include <string>

#include "dungeon/enemies/Enemy.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace BrindleMark::NPC::Enemies {

HOLLOWMERE_REGISTER_COMPONENT(BossOnDeathSaveDungeonKey)

void BossOnDeathSaveDungeonKey::Configure(const engine::ConfigNode& fields) {
    const std::string kind = fields.String("enemyType", std::string(ToString(enemyType)));
    if (const auto parsed = TryParseEnemyType(kind))
        enemyType = *parsed;
    else
        engine::Log::Error("BossOnDeathSaveDungeonKey on " + gameObject().name() + ": no enemy kind \"" + kind + "\"");
}

void BossOnDeathSaveDungeonKey::Start() {
    watch_ = StartRoutine(WatchEnemy());
}

void BossOnDeathSaveDungeonKey::OnDisable() {
    StopRoutine(watch_);
    Unsubscribe();
}

engine::Routine BossOnDeathSaveDungeonKey::WatchEnemy() {
    co_await engine::NextFrame();
    enemy = GetComponent<Enemy>();
    if (!enemy) co_return;
    Unsubscribe();
    subscribedTo_ = enemy;
    enemy->HealthChanged.Subscribe(this, &BossOnDeathSaveDungeonKey::CheckDeath);
    // A change raised before the subscription would go unnoticed, so the health is tested once
    // straight away.
    CheckDeath();
}

void BossOnDeathSaveDungeonKey::Unsubscribe() {
    if (subscribedTo_) subscribedTo_->HealthChanged.Unsubscribe(this, &BossOnDeathSaveDungeonKey::CheckDeath);
    subscribedTo_ = nullptr;
}

void BossOnDeathSaveDungeonKey::CheckDeath() {
    const Enemy* boss = enemy.get();
    // Health means something only once the state machine is initialized; without that test a boss
    // still being set up could count as dead.
    if (!boss || !boss->IsStateMachineInitialized() || boss->CurrentHealth() > 0) return;
    if (Dungeon::DungeonManager* dungeon = Dungeon::DungeonManager::Instance())
        dungeon->SetKeyForBossInDungeon(enemyType);
    Unsubscribe();
}

}  // namespace BrindleMark::NPC::Enemies

#pragma once

#include <string>

#include "core/types/EnemyType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace BrindleMark::NPC::Enemies {

class Enemy;

// Keeps a boss's pre-fight dialogue object shown and its health bar hidden until the player
// chooses to fight it; then starts the boss and swaps the two.
class BossBeforeFightInteraction : public engine::Component {
public:
    // "bossUI", "dialogueGO", "enemy": object paths (the enemy is the one on this object unless named).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Only a decision naming the kind of enemy counts; "BossPeaceful" changes nothing here.
    void WaitForBossDecision(EnemyType type, const std::string& key);

    engine::Ref<engine::GameObject> bossUI;
    engine::Ref<engine::GameObject> dialogueGO;
    engine::Ref<Enemy> enemy;

private:
    bool subscribed_ = false;
};

}  // namespace BrindleMark::NPC::Enemies

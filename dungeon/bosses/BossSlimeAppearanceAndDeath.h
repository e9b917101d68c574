#pragma once

#include <string>

#include "core/events/Event.h"
#include "core/types/EnemyType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class SpriteRenderer;
}

namespace BrindleMark::NPC::Enemies {

class BossSlimeEnemy;

// The slime boss's life above the floor: it lies sunk until the player comes within 6 units,
// rises over waitTime, offers its dialogue until the fight is decided, and sinks back over
// waitTime when its health runs out, leaving its defeat in the dungeon's memory.
class BossSlimeAppearanceAndDeath : public engine::Component {
public:
    static constexpr float kRiseDistance = 6.0f;
    static constexpr float kDepth = 6.0f;

    // References "bossUI", "spriteRenderer", "dialogueGO", "enemy"; "waitTime".
    void Configure(const engine::ConfigNode& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void WaitForBossDecision(EnemyType type, const std::string& key);

    bool BossMadeDecision() const { return bossMadeDecision; }
    bool BossWillAttack() const { return bossWillAttack; }

    engine::Ref<engine::GameObject> bossUI;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::GameObject> dialogueGO;
    engine::Ref<BossSlimeEnemy> enemy;
    float waitTime = 2;
    // The fight was decided: the tentacles start.
    Event<> Appeared;
    // The boss died: the tentacles stop.
    Event<> Disappeared;

private:
    engine::Routine WaitForPlayerNear();
    engine::Routine WatchForDeath();

    bool bossMadeDecision = false;
    bool bossWillAttack = true;
    bool subscribed_ = false;
};

}  // namespace BrindleMark::NPC::Enemies

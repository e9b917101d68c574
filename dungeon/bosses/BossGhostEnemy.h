#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/bosses/IEnemyWithDelay.h"
#include "dungeon/enemies/Enemy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace BrindleMark::NPC::Enemies {

class BossGhostStateMachine;

// The ghost boss: it waits where the level's boss room is until the fight is on, then hunts the
// player see-through and untouchable; only while it rests in Idle do hits hurt it. The level's
// own ghosts go when it comes.
class BossGhostEnemy : public Enemy, public IEnemyWithDelay {
public:
    static constexpr float fightingAlpha = 0.25f;

    // Enemy's fields; "pointsToSpawnMinions": objects on the body; "minionPrefab": the name of the
    // minions' pool; "spriteRenderer": the body's.
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

    std::unique_ptr<EnemyStateMachine> GetEnemyStateMachine() override;
    // Returns the damage passed on to the machine.
    int32_t GetHit(int32_t value, IHitter* hitter) override;
    void StartAttack() override;
    // Opaque at rest, dying or before the fight; see-through in every other state once it is on.
    void ChangeTransparency(StateType type);

    // None until the machine is built.
    BossGhostStateMachine* GhostMachine() const;

    std::vector<engine::Ref<engine::GameObject>> pointsToSpawnMinions;
    std::string minionPrefab;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

private:
    void Unsubscribe();

    BossGhostStateMachine* subscribedTo_ = nullptr;
};

}  // namespace BrindleMark::NPC::Enemies

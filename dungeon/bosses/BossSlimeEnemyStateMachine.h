#pragma once

#include <vector>

#include "dungeon/enemies/EnemyStateMachine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace BrindleMark::NPC::Enemies {

// The slime boss's machine: it idles until the fight is decided, then strikes from where it
// stands whenever the player comes within reach of one of its check points. No knock-back.
class BossSlimeEnemyStateMachine : public EnemyStateMachine {
public:
    using Points = std::vector<engine::Ref<engine::GameObject>>;

    BossSlimeEnemyStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> enemyInfo, engine::Collider2D* collider,
                               engine::Rigidbody2D* rigidbody, engine::Animator* animator);

    const Points& GetPointsFromWhichDistanceToPlayerCheck() const { return pointFromWhichDistanceToPlayerCheck; }

    Points pointFromWhichDistanceToPlayerCheck;
    // Set once the fight is decided; never cleared.
    bool closeRangeAttackActive = false;

protected:
    void SetBotStates() override;
};

}  // namespace BrindleMark::NPC::Enemies

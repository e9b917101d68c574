/*
 * Adds to Enemy the slime boss's check points, which are handed to its machine, and its own damage
 * rule. GetHit weighs two sources: BossTired of the tentacles component that Start looks up, and
 * the machine's flag that StartAttack raises.
 */
#include "dungeon/bosses/BossSlimeEnemy.h"

#include "dungeon/bosses/BossSlimeEnemyStateMachine.h"
#include "dungeon/bosses/BossSlimeTentaclesInstantiation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"

namespace BrindleMark::NPC::Enemies {

void BossSlimeEnemy::Configure(const engine::ConfigNode& fields) {
    Enemy::Configure(fields);
    fields.ReferenceList("pointFromWhichDistanceToPlayerCheck", pointFromWhichDistanceToPlayerCheck);
}

void BossSlimeEnemy::Start() {
    Enemy::Start();
    tentaclesInstantiation = GetComponent<BossSlimeTentaclesInstantiation>();
}

std::unique_ptr<EnemyStateMachine> BossSlimeEnemy::GetEnemyStateMachine() {
    auto machine = std::make_unique<BossSlimeEnemyStateMachine>(*this, enemyInfo, characterCollider.get(),
                                                                rigidBody2D.get(), animator.get());
    // Set before the machine is handed over, because BossSlimeAttackState asks the machine for its
    // points on Enter.
    machine->pointFromWhichDistanceToPlayerCheck = pointFromWhichDistanceToPlayerCheck;
    return machine;
}

BossSlimeEnemyStateMachine* BossSlimeEnemy::SlimeMachine() const {
    return dynamic_cast<BossSlimeEnemyStateMachine*>(GetStateMachine());
}

int32_t BossSlimeEnemy::GetHit(int32_t value, IHitter* hitter) {
    const BossSlimeEnemyStateMachine* machine = SlimeMachine();
    int32_t amount = 0;
    // Tiredness is tested first, so it wins over the fight flag. A hit of 5 counts as 5 while the
    // boss is tired, as 1 in the fight otherwise, and as 0 when neither holds.
    if (tentaclesInstantiation && tentaclesInstantiation->BossTired())
        amount = value;
    else if (machine && machine->closeRangeAttackActive)
        amount = 1;
    return Enemy::GetHit(amount, hitter);
}

void BossSlimeEnemy::StartAttack() {
    if (BossSlimeEnemyStateMachine* machine = SlimeMachine()) machine->closeRangeAttackActive = true;
}

HOLLOWMERE_REGISTER_COMPONENT(BossSlimeEnemy)

}  // namespace BrindleMark::NPC::Enemies

#include "dungeon/bosses/BossWaspEnemy.h"

#include "dungeon/bosses/BossWaspEnemyStateMachine.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/physics/Rigidbody2D.h"

namespace BrindleMark::NPC::Enemies {

void BossWaspEnemy::Configure(const engine::ConfigNode& fields) {
    Enemy::Configure(fields);
    fields.ReferenceList("pointFromWhichDistanceToPlayerCheck", pointFromWhichDistanceToPlayerCheck);
    fields.ReferenceList("pointsToSpawnEggs", pointsToSpawnEggs);
    eggPrefab = fields.String("eggPrefab", eggPrefab);
}

void BossWaspEnemy::Start() {
    Enemy::Start();
    pinBody_ = StartRoutine(PinBody());
}

void BossWaspEnemy::OnDestroy() {
    Enemy::OnDestroy();
    StopRoutine(pinBody_);
}

engine::Routine BossWaspEnemy::PinBody() {
    if (engine::Rigidbody2D* body = rigidBody2D.get()) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    co_await engine::NextFrame();
    if (engine::Rigidbody2D* body = rigidBody2D.get()) body->SetBodyType(engine::RigidbodyType2D::Static);
}

std::unique_ptr<EnemyStateMachine> BossWaspEnemy::GetEnemyStateMachine() {
    auto machine = std::make_unique<BossWaspEnemyStateMachine>(*this, enemyInfo, characterCollider.get(),
                                                               rigidBody2D.get(), animator.get());
    machine->pointsFromWhichDistanceToPlayerCheck = pointFromWhichDistanceToPlayerCheck;
    machine->pointsToSpawnEggs = pointsToSpawnEggs;
    machine->eggPrefab = eggPrefab;
    return machine;
}

BossWaspEnemyStateMachine* BossWaspEnemy::WaspMachine() const {
    return dynamic_cast<BossWaspEnemyStateMachine*>(GetStateMachine());
}

int32_t BossWaspEnemy::GetHit(int32_t value, IHitter* hitter) {
    const BossWaspEnemyStateMachine* machine = WaspMachine();
    int32_t amount = 0;
    if (machine && machine->attackAllowed) amount = machine->CurrentStateType() == StateType::Idle ? value : 1;
    return Enemy::GetHit(amount, hitter);
}

void BossWaspEnemy::StartAttack() {
    if (BossWaspEnemyStateMachine* machine = WaspMachine()) machine->attackAllowed = true;
}

HOLLOWMERE_REGISTER_COMPONENT(BossWaspEnemy)

}  // namespace BrindleMark::NPC::Enemies

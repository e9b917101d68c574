/*
 * Ties an enemy's scene object to the state machine that drives it. Awake finds the components,
 * Start builds and initializes the machine from them, and from then on physics steps, hits and
 * contacts with other enemies are passed to it. Its health changes come back through this object's
 * own HealthChanged event. Until Start has run, or when there is no enemy info, no machine exists,
 * so the methods that use it test for null.
 */
#include "dungeon/enemies/Enemy.h"

#include "core/utils/TriggerSensor.h"
#include "dungeon/enemies/EnemyAttackSensorController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace BrindleMark::NPC::Enemies {

void Enemy::Configure(const engine::ConfigNode& fields) {
    const std::string info = fields.String("enemyInfo");
    // Without a name the info set before is kept.
    if (!info.empty()) enemyInfo = EnemyInfo::Load(info);
    IsActive = fields.Bool("IsActive", IsActive);
    fields.Reference("characterCollider", characterCollider);
    fields.Reference("rigidBody2D", rigidBody2D);
    fields.Reference("animator", animator);
    fields.Reference("otherEnemiesTriggerSensor", otherEnemiesTriggerSensor);
    fields.Reference("enemyAttackSensorController", enemyAttackSensorController);
}

// Fills only the references that configuration left empty, so an explicit choice is never
// overridden.
void Enemy::Awake() {
    if (!characterCollider) {
        for (engine::Collider2D* collider : gameObject().GetComponents<engine::Collider2D>()) {
            // Trigger colliders are passed over; the body is the first solid one. If there is
            // none, the reference stays empty and the machine is given null.
            if (collider->isTrigger()) continue;
            characterCollider = collider;
            break;
        }
    }
    if (!rigidBody2D) rigidBody2D = GetComponent<engine::Rigidbody2D>();
    if (!animator) animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    if (!enemyAttackSensorController)
        enemyAttackSensorController = gameObject().GetComponentInChildren<EnemyAttackSensorController>(true);
}

void Enemy::Start() {
    if (!enemyInfo) {
        engine::Log::Error("Enemy " + gameObject().name() + " has no enemy info; it takes no part in the game");
        return;
    }
    // A virtual call, through which subclasses supply their own machine. It has to come after
    // Awake, since the component pointers are handed over here.
    stateMachine = GetEnemyStateMachine();
    stateMachine->Initialize();
    stateMachine->HealthChanged.Subscribe(this, &Enemy::StateMachineHealthChanged);
    // The sensor reports back through the two OnSensorTrigger methods below.
    if (otherEnemiesTriggerSensor) otherEnemiesTriggerSensor->Init(this, "Enemy");
}

// Mirrors the subscription in Start; an enemy that never got a machine has nothing to undo.
void Enemy::OnDestroy() {
    if (stateMachine) stateMachine->HealthChanged.Unsubscribe(this, &Enemy::StateMachineHealthChanged);
}

void Enemy::FixedUpdate() {
    // IsActive stops only this stepping; hits and sensor contacts still reach the machine.
    if (IsActive && stateMachine) stateMachine->FixedUpdate(engine::Time::fixedDeltaTime());
}

std::unique_ptr<EnemyStateMachine> Enemy::GetEnemyStateMachine() {
    return std::make_unique<EnemyStateMachine>(*this, enemyInfo, characterCollider.get(), rigidBody2D.get(),
                                               animator.get(), StateType::Wander, true);
}

// Returns the value passed in, not the health actually lost, even when no machine took the hit.
int32_t Enemy::GetHit(int32_t value, IHitter* hitter) {
    if (stateMachine) stateMachine->GetHit(value, hitter);
    return value;
}

// An enemy without a machine counts as not dead.
bool Enemy::IsDead() const {
    return stateMachine && stateMachine->IsDead();
}

std::shared_ptr<BrindleMark::Kinematic> Enemy::GetKinematic() const {
    return stateMachine ? stateMachine->character : nullptr;
}

Enemy* Enemy::OtherEnemy(engine::Collider2D& collider) const {
    // The collider may sit on a child object, so the enemy is looked for upwards from it. The
    // result is null when no enemy is found or when the collider belongs to this one, which keeps
    // an enemy from reacting to itself.
    Enemy* other = collider.gameObject().GetComponentInParent<Enemy>();
    return other == this ? nullptr : other;
}

void Enemy::OnSensorTriggerEnter2D(Utils::TriggerSensor& /*sensor*/, engine::Collider2D& collider) {
    if (!stateMachine) return;
    if (Enemy* other = OtherEnemy(collider)) stateMachine->CharacterEnterAnotherCharacter(*other);
}

void Enemy::OnSensorTriggerExit2D(Utils::TriggerSensor& /*sensor*/, engine::Collider2D& collider) {
    if (!stateMachine) return;
    if (Enemy* other = OtherEnemy(collider)) stateMachine->CharacterExitAnotherCharacter(*other);
}

// Passes the event on, so listeners can subscribe to the enemy without needing its machine, which
// is created only in Start.
void Enemy::StateMachineHealthChanged() {
    HealthChanged.Raise();
}

HOLLOWMERE_REGISTER_COMPONENT(Enemy)

}  // namespace BrindleMark::NPC::Enemies

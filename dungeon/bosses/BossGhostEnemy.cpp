/*
 * Gates the ghost boss's damage and transparency by the state of its machine. GetEnemyStateMachine
 * builds the machine with the minion settings, and Start subscribes ChangeTransparency to its
 * state changes and clears away the ghosts already there. StartAttack raises attackAllowed on the
 * machine, which GetHit and ChangeTransparency both read.
 */
#include "dungeon/bosses/BossGhostEnemy.h"

#include <vector>

#include "core/audio/AudioManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "dungeon/bosses/BossGhostStateMachine.h"
#include "dungeon/bosses/BossRoomProp.h"
#include "dungeon/enemies/GhostEnemy.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/SceneManager.h"
#include "platform/pool/ObjectPoolException.h"
#include "platform/render/SpriteRenderer.h"

namespace BrindleMark::NPC::Enemies {

void BossGhostEnemy::Configure(const engine::ConfigNode& fields) {
    Enemy::Configure(fields);
    fields.ReferenceList("pointsToSpawnMinions", pointsToSpawnMinions);
    minionPrefab = fields.String("minionPrefab", minionPrefab);
    fields.Reference("spriteRenderer", spriteRenderer);
}

void BossGhostEnemy::Start() {
    Enemy::Start();
    // A second life from a pool builds a new machine: one subscription, to that one.
    Unsubscribe();
    if (BossGhostStateMachine* machine = GhostMachine()) {
        machine->StateChanged.Subscribe(this, &BossGhostEnemy::ChangeTransparency);
        subscribedTo_ = machine;
    }
    // Sets the starting look without waiting for a state change; Attack is see-through only if
    // attackAllowed is already set.
    ChangeTransparency(StateType::Attack);
    MoveToBossRoomProp(*this);
    // The level's own ghosts make way; minions summoned later stay.
    std::vector<engine::GameObject*> ghosts;
    for (GhostEnemy* ghost : engine::FindObjectsOfType<GhostEnemy>()) ghosts.push_back(&ghost->gameObject());
    if (ghosts.empty()) return;
    // Instance() is inside the try as well, so an ObjectPoolException from it also leads to the
    // fallback.
    try {
        ObjectPoolManager& pool = ObjectPoolManager::Instance();
        for (engine::GameObject* ghost : ghosts) pool.Destroy(ghost);
    } catch (const engine::ObjectPoolException&) {
        // Logged by the pool; the ghosts still go.
        for (engine::GameObject* ghost : ghosts) engine::Destroy(ghost);
    }
}

void BossGhostEnemy::OnDestroy() {
    Unsubscribe();
    Enemy::OnDestroy();
}

void BossGhostEnemy::Unsubscribe() {
    // The stored pointer is followed only if it is still the current machine; for one that has
    // been replaced it is just cleared.
    if (subscribedTo_ && subscribedTo_ == GhostMachine())
        subscribedTo_->StateChanged.Unsubscribe(this, &BossGhostEnemy::ChangeTransparency);
    subscribedTo_ = nullptr;
}

std::unique_ptr<EnemyStateMachine> BossGhostEnemy::GetEnemyStateMachine() {
    auto machine = std::make_unique<BossGhostStateMachine>(*this, enemyInfo, characterCollider.get(), rigidBody2D.get(),
                                                           animator.get());
    // The machine starts in Attack, whose Enter reads both settings, so they are filled in before
    // the machine is handed over.
    machine->minionPrefab = minionPrefab;
    machine->pointsToSpawnMinions = pointsToSpawnMinions;
    return machine;
}

BossGhostStateMachine* BossGhostEnemy::GhostMachine() const {
    return dynamic_cast<BossGhostStateMachine*>(GetStateMachine());
}

// Outside Idle, or before the fight, the hit still goes to Enemy::GetHit but with 0: a hit of 5
// passes on 5 in Idle and 0 in Wander.
int32_t BossGhostEnemy::GetHit(int32_t value, IHitter* hitter) {
    const BossGhostStateMachine* machine = GhostMachine();
    int32_t amount = 0;
    if (machine && machine->attackAllowed && machine->CurrentStateType() == StateType::Idle) {
        amount = value;
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::BossGhostGetHit);
    }
    return Enemy::GetHit(amount, hitter);
}

// The flag lives on the machine, so the call has no effect without one. The sprite keeps its look
// until the next state change.
void BossGhostEnemy::StartAttack() {
    if (BossGhostStateMachine* machine = GhostMachine()) machine->attackAllowed = true;
}

// With the fight on, Wander gives an alpha of 0.25 and Idle gives 1. Starting from white also
// replaces any tint the sprite had.
void BossGhostEnemy::ChangeTransparency(StateType type) {
    engine::SpriteRenderer* renderer = spriteRenderer.get();
    if (!renderer) return;
    const BossGhostStateMachine* machine = GhostMachine();
    const bool seeThrough = type != StateType::Idle && type != StateType::Death && machine && machine->attackAllowed;
    engine::Color color = engine::Color::white();
    color.a = seeThrough ? fightingAlpha : 1.0f;
    renderer->SetColor(color);
}

HOLLOWMERE_REGISTER_COMPONENT(BossGhostEnemy)

}  // namespace BrindleMark::NPC::Enemies

/*
 * Runs a room that shuts its doors for a fight. The sensor fills the enemies list and gives each
 * newcomer the room's current active state. The player's entry calls CheckEnemies, which shuts the
 * doors and wakes the listed enemies if the block conditions hold. Kill events then shorten the
 * list, and an empty list opens the doors. The boss fight enters through BossAttackDecision
 * instead, and Unblock can also be called from outside.
 */
#include "dungeon/levels/DungeonArena.h"

#include <algorithm>
#include <cmath>

#include "core/constants/Tags.h"
#include "core/quests/Quest.h"
#include "core/quests/QuestManager.h"
#include "core/utils/TriggerSensor.h"
#include "dungeon/enemies/Enemy.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Quaternion.h"
#include "platform/physics/Collider2D.h"

namespace BrindleMark::Dungeon {

HOLLOWMERE_REGISTER_COMPONENT(DungeonArena)

namespace {

using NPC::Enemies::Enemy;
using NPC::Enemies::EnemyInfo;

// A blocker turned away from the room's axes gets its effect turned with it.
constexpr float kAlignedDot = 0.9f;
constexpr float kTurnedDegrees = 90;

// Null covers a quest that is not set, a missing manager and a quest without a status, so callers
// need only one test.
const Quest::QuestStatus* StatusOf(const Quest::Quest* quest) {
    const Quest::QuestManager* book = Quest::QuestManager::Instance();
    return quest && book ? book->GetQuestStatus(quest) : nullptr;
}

}  // namespace

void DungeonArena::Configure(const engine::ConfigNode& fields) {
    doorAppearEffect = fields.String("doorAppearEffect");
    fields.ReferenceList("doorBlockers", doorBlockers);
    fields.Reference("sensor", sensor);
    const std::string questName = fields.String("quest");
    if (!questName.empty()) {
        quest = Quest::Quest::Load(questName);
        if (!quest)
            engine::Log::Error("DungeonArena on " + gameObject().name() + ": no quest \"" + questName +
                               "\"; the room shuts for its enemies alone");
    }
    blockWithZeroEnemies = fields.Bool("blockWithZeroEnemies", blockWithZeroEnemies);
}

void DungeonArena::Start() {
    if (sensor) sensor->Init(this, std::string(Tags::Enemy));
    for (const auto& blocker : doorBlockers)
        if (blocker) blocker->SetActive(false);
    // The handle guards against a second subscription. The callback captures this, so OnDestroy
    // has to unlisten before the arena is gone.
    if (!killHandle_)
        killHandle_ = engine::InvEventBus::ListenGlobal<const EnemyInfo*, Enemy*>(
            engine::InvEventNames::OnEnemyKilled_EnemyType_Enemy,
            [this](const EnemyInfo* info, Enemy* enemy) { CheckEnemiesAmount(info, enemy); });
}

void DungeonArena::OnDestroy() {
    if (killHandle_) engine::InvEventBus::Unlisten(killHandle_);
    killHandle_ = 0;
}

void DungeonArena::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag(std::string(Tags::Player))) CheckEnemies();
}

void DungeonArena::OnSensorTriggerEnter2D(Utils::TriggerSensor&, engine::Collider2D& collider) {
    // The touching collider may sit on a child of the enemy, so the search goes up through the
    // parents.
    Enemy* enemy = collider.gameObject().GetComponentInParent<Enemy>();
    if (!enemy) return;
    // An enemy that comes in again, or with a second collider, must stay listed once.
    for (const auto& listed : enemies)
        if (listed.get() == enemy) return;
    enemies.emplace_back(enemy);
    // An enemy seen before the fight stands still until CheckEnemies wakes it; one that arrives
    // during the fight is active at once.
    enemy->IsActive = areEnemiesActive;
}

bool DungeonArena::CheckHasQuest() const {
    return StatusOf(quest.get()) != nullptr;
}

bool DungeonArena::CheckFinishedQuest() const {
    const Quest::QuestStatus* status = StatusOf(quest.get());
    return status && status->isFinished;
}

bool DungeonArena::CheckBlockConditions() const {
    const bool finished = CheckFinishedQuest();
    // A finished quest cancels the enemies' reason too: three enemies and no quest shut the room,
    // but three enemies and a finished quest do not, unless blockWithZeroEnemies is set.
    return (!enemies.empty() && !finished) || (CheckHasQuest() && !finished) || blockWithZeroEnemies;
}

void DungeonArena::CheckEnemies() {
    // The flag lets the room trigger once. When the conditions fail it stays false, so the
    // player's next entry tries again.
    if (areEnemiesActive || !CheckBlockConditions()) return;
    areEnemiesActive = true;
    BlockPlayer();
    IsActiveEnemiesInsideRoom(true);
}

void DungeonArena::BlockPlayer() {
    // BossAttackDecision comes here without passing through CheckEnemies, so the conditions are
    // tested here as well.
    if (CheckBlockConditions()) BlockDoors();
}

void DungeonArena::BlockDoors() {
    for (const auto& blocker : doorBlockers) {
        if (!blocker) continue;
        // Read before SetActive, so that a door already shut does not play its effect a second
        // time.
        const bool wasShown = blocker->activeInHierarchy();
        blocker->SetActive(true);
        if (!wasShown) SpawnEffect(*blocker);
    }
}

void DungeonArena::Unblock() {
    for (const auto& blocker : doorBlockers) {
        if (!blocker) continue;
        blocker->SetActive(false);
        SpawnEffect(*blocker);
    }
}

void DungeonArena::SpawnEffect(engine::GameObject& blocker) {
    if (doorAppearEffect.empty()) return;
    // The dot with identity is the cosine of half the turn: a blocker turned 90 degrees gives
    // about 0.71 and gets the turned effect, one turned 10 degrees gives about 0.996 and does not.
    // The sign is dropped because a quaternion and its negative are the same rotation.
    const float dot = engine::Quaternion::Dot(blocker.transform().rotation(), engine::Quaternion::identity());
    const engine::Quaternion turn =
        std::abs(dot) < kAlignedDot ? engine::Quaternion::AboutZ(kTurnedDegrees) : engine::Quaternion::identity();
    engine::GameObject* effect = engine::Instantiate(doorAppearEffect, blocker.transform().position(), &gameObject());
    if (!effect) return;
    effect->transform().SetRotation(turn);
    StartRoutine(DestroyAfter(effect, kEffectLifetime));
}

// The Ref is taken by value so that it lives in the coroutine across the wait; the effect may be
// gone by then, hence the test.
engine::Routine DungeonArena::DestroyAfter(engine::Ref<engine::GameObject> effect, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (effect) engine::Destroy(effect.get());
}

void DungeonArena::CheckEnemiesAmount(const EnemyInfo*, Enemy* enemy) {
    // Without an enemy nothing is removed, but the empty list is still checked below.
    if (enemy)
        enemies.erase(std::remove_if(enemies.begin(), enemies.end(),
                                     [enemy](const engine::Ref<Enemy>& listed) { return listed.get() == enemy; }),
                      enemies.end());
    if (enemies.empty()) Unblock();
}

void DungeonArena::CheckUnblockPlayer() {
    if (enemies.empty()) Unblock();
}

void DungeonArena::BossAttackDecision() {
    // Set first, so a later walk into the trigger does not start the room again and enemies sensed
    // from now on are active.
    areEnemiesActive = true;
    BlockPlayer();
    IsActiveEnemiesInsideRoom(true);
}

void DungeonArena::IsActiveEnemiesInsideRoom(bool active) {
    for (const auto& enemy : enemies)
        if (enemy) enemy->IsActive = active;
}

}  // namespace BrindleMark::Dungeon

#include <memory>
#include <string>

#include "app/scenarios/AttackWatch.h"
#include "app/scenarios/CaveStart.h"
#include "app/scenarios/Scenarios.h"
#include "app/scenarios/SceneQueries.h"
#include "core/utils/FormatExtensions.h"
#include "dungeon/enemies/Enemy.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"

namespace app::scenarios {

namespace {

using BrindleMark::Dungeon::DungeonManager;
using BrindleMark::NPC::Enemies::Enemy;

constexpr int32_t kDeepestLevel = 5;

// The kinds met in turn, each with where the player is stood from it: in its reach, below it.
struct Meeting {
    EnemyType kind;
    engine::Vector3 offset;
};
constexpr Meeting kMeetings[] = {{EnemyType::Skeleton, {0, -0.7f, 0}},
                                 {EnemyType::Bug, {0, -1.0f, 0}},
                                 {EnemyType::Ghost, {0, -1.0f, 0}},
                                 {EnemyType::Wasp, {0, -1.3f, 0}}};

struct CaveAttacksWatch {
    AttackWatch attacks;
    engine::Ref<Enemy> met;
    int32_t level = 0;
    int framesOnLevel = 0;
    int32_t playerHealth = 0;
    std::string hitBy;
};

std::shared_ptr<CaveAttacksWatch> watch = std::make_shared<CaveAttacksWatch>();

int32_t PlayerHealth() {
    const auto* stats = BrindleMark::Stats::CharacterStats::OfPlayer();
    return stats ? stats->CurrentHealth() : 0;
}

void GoToLevel(int32_t level) {
    watch->level = level;
    watch->framesOnLevel = 0;
    DungeonManager::Instance()->ChangeDungeonLevel(level);
}

// The first live enemy of the kind on the level in play.
Enemy* FirstOfKind(EnemyType kind) {
    for (Enemy* enemy : InActiveScene<Enemy>())
        if (enemy->Type() == kind && !enemy->gameObject().IsBeingDestroyed() && !enemy->IsDead() &&
            enemy->GetStateMachine())
            return enemy;
    return nullptr;
}

// From the level in play down, until a level holds the kind; then the player is stood by it.
bool FindAndMeet(const Meeting& meeting) {
    if (!DungeonManager::Instance()) return false;
    if (++watch->framesOnLevel < 3) return false;
    if (Enemy* enemy = FirstOfKind(meeting.kind)) {
        watch->met = enemy;
        const engine::Vector3 at = enemy->transform().position();
        Player::Instance()->transform().SetPosition(at + meeting.offset);
        watch->playerHealth = PlayerHealth();
        watch->attacks.Take();
        engine::Log::Info(engine::Concat(ToString(meeting.kind), " met on cave level ", watch->level + 1, " at ",
                                         FormatExtensions::Vector3ToFixed2(at)));
        return true;
    }
    if (watch->level >= kDeepestLevel) {
        engine::Log::Error(engine::Concat("No ", ToString(meeting.kind), " on any cave level"));
        return true;
    }
    GoToLevel(watch->level + 1);
    return false;
}

// True once the kind's own attack took health off the player.
bool HitByTheKind(EnemyType kind) {
    watch->attacks.Look();
    const int32_t health = PlayerHealth();
    const std::string attack = watch->attacks.Take();
    if (!attack.empty()) watch->hitBy = attack;
    if (health >= watch->playerHealth) {
        watch->playerHealth = health;
        return false;
    }
    const int32_t taken = watch->playerHealth - health;
    watch->playerHealth = health;
    engine::Log::Info(engine::Concat("The player took ", taken, " damage: health ", health));
    if (watch->hitBy.empty()) return false;
    engine::Log::Info("The player was hit by " + watch->hitBy);
    const bool byTheKind = watch->hitBy.rfind(std::string(ToString(kind)) + "'s ", 0) == 0;
    watch->hitBy.clear();
    return byTheKind;
}

}  // namespace

// In the cave for app/scripts/cave-attacks.txt: the player is stood below a skeleton, a bug, a ghost
// and a wasp in turn, each on the next level down that holds one, and takes its attack: the
// skeleton's sweeping beams, the bug's aimed shot, the ghost's fan and the wasp's humming sting.
// Each meeting, each hum that starts, the damage taken and the attack that dealt it are printed.
std::unique_ptr<Scenario> CaveAttacks() {
    auto scenario = std::make_unique<Scenario>("cave-attacks");
    watch = std::make_shared<CaveAttacksWatch>();
    StartInsideTheCave(*scenario);
    for (const Meeting& meeting : kMeetings) {
        const std::string kind(ToString(meeting.kind));
        scenario->WaitUntil(
            engine::Concat("meet a ", kind), [meeting] { return FindAndMeet(meeting); }, 600);
        scenario->WaitUntil(
            engine::Concat("the ", kind, "'s attack"), [kind = meeting.kind] { return HitByTheKind(kind); }, 900);
    }
    scenario->Do("sum up", [] {
        engine::Log::Info(engine::Concat("Cave attacks taken: health ", PlayerHealth()));
        watch->attacks.Stop();
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios

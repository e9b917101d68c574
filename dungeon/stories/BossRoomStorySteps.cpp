/*
 * Stages the scene before a boss fight through steps that finish within StartStep, either by
 * CallStepFinished or by ForceToFinishStory, which ends the whole story. One step ends it when the
 * boss's key is already held. The meeting step gathers the bosses, moves the markers and hands the
 * same list to the disable and enable steps. Those two work from that list alone, so the meeting
 * step has to run before them.
 */
#include "dungeon/stories/BossRoomStorySteps.h"

#include <optional>
#include <string>

#include "dungeon/enemies/Enemy.h"
#include "dungeon/levels/DungeonArena.h"
#include "dungeon/levels/DungeonManager.h"
#include "dungeon/levels/RandomPrefabBossCheckDungeonKey.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/SceneManager.h"

namespace BrindleMark::Story {

using NPC::Enemies::Enemy;

namespace {

// A missing name keeps the fallback silently, an unknown one keeps it with an error. The callers
// pass their current enemyType, so the member's default survives both cases.
EnemyType ReadEnemyType(const engine::ConfigNode& fields, EnemyType fallback) {
    const std::string name = fields.String("enemyType");
    if (name.empty()) return fallback;
    if (const std::optional<EnemyType> type = TryParseEnemyType(name)) return *type;
    engine::Log::Error("A boss-room story step names no enemy kind: \"" + name + "\"");
    return fallback;
}

void SetEnemiesActive(const std::vector<engine::Ref<Enemy>>& enemies, bool active) {
    // An empty reference is skipped and the rest of the list is still handled.
    for (const engine::Ref<Enemy>& enemy : enemies)
        if (enemy) enemy->gameObject().SetActive(active);
}

}  // namespace

void StoryStepHasKeyForBossInDungeon::Configure(const engine::ConfigNode& fields) {
    enemyType = ReadEnemyType(fields, enemyType);
}

void StoryStepHasKeyForBossInDungeon::StartStep() {
    Dungeon::DungeonManager* dungeon = Dungeon::DungeonManager::Instance();
    // The story ends here in place of the step, so CallStepFinished must not run as well. Without
    // a manager the boss counts as not beaten and the story goes on.
    if (dungeon && dungeon->HasKeyForBossInDungeon(enemyType)) {
        engine::Log::Info("Story: the boss " + std::string(ToString(enemyType)) + " is already beaten");
        ForceToFinishStory();
        return;
    }
    CallStepFinished();
}

void StoryStepDisableEnemyWithName::StartStep() {
    // The enemies are made inactive, not destroyed, so that the enable step can bring the same
    // ones back.
    SetEnemiesActive(enemiesToEnable, false);
    CallStepFinished();
}

void StoryStepDisableEnemyWithName::SetEnemiesToEnable(std::vector<engine::Ref<Enemy>> enemies) {
    enemiesToEnable = std::move(enemies);
}

void StoryStepEnableEnemyWithName::StartStep() {
    SetEnemiesActive(enemiesToEnable, true);
    CallStepFinished();
}

void StoryStepEnableEnemyWithName::SetEnemiesToEnable(std::vector<engine::Ref<Enemy>> enemies) {
    enemiesToEnable = std::move(enemies);
}

void StoryStepMeetWithNPCBeforeBoss::Configure(const engine::ConfigNode& fields) {
    enemyType = ReadEnemyType(fields, enemyType);
    fields.Reference("disableEnemies", disableEnemies);
    fields.Reference("enableEnemies", enableEnemies);
    fields.Reference("transformPosOfEnemy", transformPosOfEnemy);
    fields.Reference("transformPosForPlayer", transformPosForPlayer);
    offsetToPlayerPositionFromEnemy = fields.Vec3("offsetToPlayerPositionFromEnemy");
    offsetToKoscheiPositionFromEnemyEnd = fields.Vec3("offsetToKoscheiPositionFromEnemyEnd");
    offsetToKoscheiPositionFromEnemyStart = fields.Vec3("offsetToKoscheiPositionFromEnemyStart");
    fields.Reference("transformPosForNPCstart", transformPosForNPCstart);
    fields.Reference("transformPosForNPCend", transformPosForNPCend);
}

// An Enemy found by the search, whatever its kind, keeps the prop from being used; the copy is
// made only when there is none, so that a boss already present does not get a double. StartStep
// filters by kind afterwards.
std::vector<Enemy*> StoryStepMeetWithNPCBeforeBoss::FindEnemies() const {
    std::vector<Enemy*> enemies = engine::FindObjectsOfType<Enemy>();
    if (!enemies.empty()) return enemies;
    const auto* prop = engine::FindObjectOfType<Dungeon::RandomPrefabBossCheckDungeonKey>();
    // A missing prop and a prop with an empty table both give an empty name, and so an empty
    // result.
    const std::string boss = prop ? prop->GetRandomPrefab() : std::string();
    if (boss.empty()) return enemies;
    engine::GameObject* copy = engine::Instantiate(boss, prop->transform().position());
    if (!copy) return enemies;
    if (Enemy* enemy = copy->GetComponent<Enemy>()) {
        enemies.push_back(enemy);
    } else {
        // Without its enemy the copy is no boss to meet; the room is left as if it had none.
        engine::Log::Error("StoryStepMeetWithNPCBeforeBoss: the boss template " + boss + " has no Enemy");
        engine::Destroy(copy);
    }
    return enemies;
}

void StoryStepMeetWithNPCBeforeBoss::StartStep() {
    // These three are used below without a further check. enableEnemies and the two NPC markers
    // are optional and tested where they are used.
    if (!disableEnemies || !transformPosOfEnemy || !transformPosForPlayer) {
        // The walks that follow would lead nowhere: the meeting is skipped as for a room
        // without its boss.
        engine::Log::Error("StoryStepMeetWithNPCBeforeBoss on " + gameObject().name() +
                           " lacks disableEnemies, transformPosOfEnemy or transformPosForPlayer");
        ForceToFinishStory();
        return;
    }
    const std::vector<Dungeon::DungeonArena*> arenas = engine::FindObjectsOfType<Dungeon::DungeonArena>();
    std::vector<engine::Ref<Enemy>> kept;
    engine::Vector3 sum;
    for (Enemy* enemy : FindEnemies()) {
        // A boss just made from the prop passes the same test, so a prop of another kind leaves
        // kept empty.
        if (enemy->Type() != enemyType) continue;
        kept.emplace_back(enemy);
        sum = sum + enemy->transform().position();
    }
    // Handed over before the empty check, so that the disable step does not hold on to the list of
    // an earlier run.
    disableEnemies->SetEnemiesToEnable(kept);
    if (kept.empty()) {
        engine::Log::Info("Story: no " + std::string(ToString(enemyType)) + " in the room");
        ForceToFinishStory();
        return;
    }
    // Set only once a boss is certain, so a room without one leaves its arenas as they were. It is
    // needed because the disable step can leave the room with no active enemy.
    for (Dungeon::DungeonArena* arena : arenas) arena->blockWithZeroEnemies = true;
    // The middle of all kept enemies: two at x 4 and x 10 give x 7. kept is not empty here, so the
    // divisor is at least 1. The other markers are offsets from this point.
    const engine::Vector3 enemyAt = sum / static_cast<float>(kept.size());
    transformPosOfEnemy->transform().SetPosition(enemyAt);
    transformPosForPlayer->transform().SetPosition(enemyAt + offsetToPlayerPositionFromEnemy);
    if (transformPosForNPCstart)
        transformPosForNPCstart->transform().SetPosition(enemyAt + offsetToKoscheiPositionFromEnemyStart);
    if (transformPosForNPCend)
        transformPosForNPCend->transform().SetPosition(enemyAt + offsetToKoscheiPositionFromEnemyEnd);
    // The same enemies as the disable step got, so whatever is hidden is also shown again.
    if (enableEnemies) enableEnemies->SetEnemiesToEnable(kept);
    CallStepFinished();
}

HOLLOWMERE_REGISTER_COMPONENT(StoryStepHasKeyForBossInDungeon)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepMeetWithNPCBeforeBoss)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepDisableEnemyWithName)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepEnableEnemyWithName)

}  // namespace BrindleMark::Story

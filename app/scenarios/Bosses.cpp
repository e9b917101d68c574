/*
 * Builds a scenario of steps that run later, after Bosses() has returned, so what the steps and
 * event handlers have in common lives in the file-wide watch. News arrives in two ways: subscribed
 * handlers print health, state, decision, level and kill events as they are raised, while
 * LookAtTheRoom compares the scene with the values kept from its last call and prints the
 * differences. For each boss the order is the same: change level, let some frames pass, MeetBoss
 * to bind the handlers and place the player, then poll LookAtTheRoom and Defeated until the defeat
 * entry exists. StartWatching comes before the first MeetBoss, and StopWatching ends the run by
 * undoing the subscriptions.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/scenarios/AttackWatch.h"
#include "app/scenarios/CaveStart.h"
#include "app/scenarios/Scenarios.h"
#include "app/scenarios/SceneQueries.h"
#include "core/events/EventHandler.h"
#include "core/utils/FormatExtensions.h"
#include "dungeon/bosses/BossGhostEnemy.h"
#include "dungeon/bosses/BossShadowTorchlightController.h"
#include "dungeon/bosses/BossWaspEgg.h"
#include "dungeon/enemies/EnemiesManager.h"
#include "dungeon/enemies/Enemy.h"
#include "dungeon/enemies/GhostEnemy.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"

namespace app::scenarios {

namespace {

using BrindleMark::Dungeon::DungeonManager;
using BrindleMark::NPC::Enemies::BossGhostEnemy;
using BrindleMark::NPC::Enemies::BossShadowTorchlightController;
using BrindleMark::NPC::Enemies::BossWaspEgg;
using BrindleMark::NPC::Enemies::Enemy;
using BrindleMark::NPC::Enemies::EnemyInfo;
using BrindleMark::NPC::Enemies::GhostEnemy;
using BrindleMark::NPC::Enemies::StateType;

std::string At(const engine::Vector3& position) {
    return FormatExtensions::Vector3ToFixed2(position);
}

// What the run follows of the boss met last: its states and health, the player's health.
struct BossesWatch {
    // Null between bosses, before the first one is met and after StopWatchingBoss, so readers test
    // it before use.
    engine::Ref<Enemy> boss;
    // Kept apart from the reference, so lines about the boss can still name it when the reference
    // is null.
    std::string name;
    // The health seen last, against which the next change is judged to be damage or not.
    int32_t playerHealth = 0;
    int eggsBroken = 0;
    int defeats = 0;
    // What the room showed last: eggs on the floor, minions about, the ghost's alpha, torches lit.
    int eggs = 0;
    int minions = 0;
    // Starts at 1, so a ghost boss that is fully opaque when first looked at prints nothing.
    float alpha = 1;
    std::string torches;
    // Kept from ListenGlobal because Unlisten takes this handle, unlike the other subscriptions,
    // which are removed by function address.
    engine::InvEventBus::Handle killHandle = 0;
    AttackWatch attacks;
};

// The handlers are plain functions without captures, so they reach the run's state through this
// pointer. Bosses() puts a new object here, which resets counts and last seen values for the run.
std::shared_ptr<BossesWatch> watch = std::make_shared<BossesWatch>();

// Gets just the new state from the event, so name and position come from the watch. A null boss
// prints "?" for the position.
void OnBossStateChanged(StateType type) {
    const Enemy* boss = watch->boss.get();
    engine::Log::Info(engine::Concat(watch->name, " state: ", ToString(type), " at ",
                                     boss ? At(boss->transform().position()) : std::string("?")));
}

void OnBossHealthChanged() {
    if (const Enemy* boss = watch->boss.get())
        engine::Log::Info(engine::Concat(watch->name, " health: ", boss->CurrentHealth(), "/", boss->MaxHealth()));
}

// The event carries no amount, so damage is the drop from the health kept in the watch: 100 kept
// and 88 now prints 12 damage. A rise prints nothing and just moves the baseline.
void OnPlayerHealthChanged() {
    const auto* stats = BrindleMark::Stats::CharacterStats::OfPlayer();
    if (!stats) return;
    if (stats->CurrentHealth() < watch->playerHealth) {
        engine::Log::Info(engine::Concat("The player took ", watch->playerHealth - stats->CurrentHealth(),
                                         " damage from ", watch->name, ": health ", stats->CurrentHealth()));
        // Asked for after a drop in health only, and an empty answer means no attack is known for
        // it, so the second line is left out.
        if (const std::string attack = watch->attacks.Take(); !attack.empty())
            engine::Log::Info("The player was hit by " + attack);
    }
    // Updated on rises as well as drops. Otherwise damage taken after healing would be measured
    // from a stale value and come out too small or be missed.
    watch->playerHealth = stats->CurrentHealth();
}

void OnDecision(EnemyType type, const std::string& key) {
    engine::Log::Info(engine::Concat("Decision: ", ToString(type), " ", key));
}

// Regular ghosts of the level, the boss's minions among them (they come from their pool's scene).
int GhostsAbout() {
    int count = 0;
    // Searches beyond the active scene, unlike the boss lookup, since pooled minions live
    // elsewhere. Ghosts that are dead or being destroyed don't count.
    for (GhostEnemy* ghost : engine::FindObjectsOfType<GhostEnemy>())
        if (!ghost->gameObject().IsBeingDestroyed() && !ghost->IsDead()) ++count;
    return count;
}

void OnLevelGenerated() {
    engine::Log::Info(engine::Concat("Cave level ", DungeonManager::Instance()->DungeonLevelSerialNumber(),
                                     " generated with ", GhostsAbout(), " ghosts"));
}

// What changed in the boss's room since the last frame.
void LookAtTheRoom() {
    watch->attacks.Look();
    // The eggs live in their pool's scene.
    int eggs = 0;
    // Counts just the eggs active in the hierarchy, so one that is switched off in the pool isn't
    // taken for an egg on the floor.
    for (BossWaspEgg* egg : engine::FindObjectsOfType<BossWaspEgg>())
        if (egg->gameObject().activeInHierarchy()) ++eggs;
    if (eggs != watch->eggs) engine::Log::Info(engine::Concat("Wasp eggs on the floor: ", eggs));
    watch->eggs = eggs;
    // The cast gives null for the other bosses and for no boss, so minions and alpha are followed
    // in the ghost fight alone.
    if (const auto* ghost = dynamic_cast<const BossGhostEnemy*>(watch->boss.get()); ghost && ghost->spriteRenderer) {
        const int minions = GhostsAbout();
        if (minions != watch->minions) engine::Log::Info(engine::Concat("Ghost minions about: ", minions));
        watch->minions = minions;
        const float alpha = ghost->spriteRenderer->color().a;
        // Compared exactly, so during a fade each call that finds a new alpha prints a line, even
        // where two decimals look the same.
        if (alpha != watch->alpha)
            engine::Log::Info(engine::Concat("BossGhost alpha: ", FormatExtensions::Fixed2(alpha)));
        watch->alpha = alpha;
    }
    // The lit torches are joined into one text, such as "0, 2", and that text is what gets
    // compared. An empty text means all dark, which is printed only after some were lit, because
    // the stored text starts empty too.
    std::string torches;
    for (const BossShadowTorchlightController* controller : InActiveScene<BossShadowTorchlightController>())
        for (const int lit : controller->LitTorchlights())
            torches = engine::Concat(torches, torches.empty() ? "" : ", ", lit);
    const Enemy* boss = watch->boss.get();
    if (torches != watch->torches)
        engine::Log::Info(engine::Concat(
            torches.empty() ? std::string("Torchlights: all dark") : engine::Concat("Torchlights lit: ", torches), "; ",
            watch->name, " at ", boss ? At(boss->transform().position()) : std::string("?")));
    watch->torches = torches;
}

// Unsubscribes while the reference still leads to the boss, then clears it. With no boss held it
// does nothing more, so it may be called before the first meeting and again at the end.
void StopWatchingBoss() {
    if (Enemy* boss = watch->boss.get()) {
        boss->HealthChanged.Unsubscribe(&OnBossHealthChanged);
        if (auto* machine = boss->GetStateMachine()) machine->StateChanged.Unsubscribe(&OnBossStateChanged);
    }
    watch->boss = nullptr;
}

// Finds the level's boss of the kind and stands the player at the offset from it.
bool MeetBoss(EnemyType kind, const engine::Vector3& offset) {
    // Lets go of the boss met before, so that its late events aren't printed under the new boss's
    // name.
    StopWatchingBoss();
    for (Enemy* enemy : InActiveScene<Enemy>()) {
        // An enemy without a state machine is passed over because both the subscription and the
        // printed state below need one.
        if (enemy->Type() != kind || enemy->gameObject().IsBeingDestroyed() || !enemy->GetStateMachine()) continue;
        watch->boss = enemy;
        watch->name = std::string(ToString(kind));
        enemy->HealthChanged.Subscribe(&OnBossHealthChanged);
        enemy->GetStateMachine()->StateChanged.Subscribe(&OnBossStateChanged);
        const engine::Vector3 at = enemy->transform().position();
        // The offset is added to the boss's position: with the boss at (10, 5), an offset of
        // (-2.5, 0.4) puts the player at (7.5, 5.4), to its left and slightly above.
        Player::Instance()->transform().SetPosition(at + offset);
        engine::Log::Info(engine::Concat(watch->name, " met at ", At(at), " in state ",
                                         ToString(enemy->GetStateMachine()->CurrentStateType()), ", health ",
                                         enemy->CurrentHealth(), "/", enemy->MaxHealth()));
        return true;
    }
    engine::Log::Error(engine::Concat("No ", ToString(kind), " on cave level ",
                                      DungeonManager::Instance()->DungeonLevelSerialNumber()));
    return false;
}

// Polls the dungeon's record of beaten bosses rather than the boss object, so it works after that
// object is gone. It adds to the defeat count whenever it returns true, so it must not be called
// again for a kind once it has succeeded.
bool Defeated(EnemyType kind) {
    DungeonManager* dungeon = DungeonManager::Instance();
    if (!dungeon || !dungeon->HasKeyForBossInDungeon(kind)) return false;
    ++watch->defeats;
    engine::Log::Info(engine::Concat("Defeat entry written: ", ToString(kind)));
    return true;
}

void StartWatching() {
    auto* stats = BrindleMark::Stats::CharacterStats::OfPlayer();
    // The baseline is taken before subscribing, so the first health event is compared with the
    // player's real health and not with 0.
    watch->playerHealth = stats ? stats->CurrentHealth() : 0;
    if (stats) stats->HealthChanged.Subscribe(&OnPlayerHealthChanged);
    EventHandler::OnBossMadeDecision.Subscribe(&OnDecision);
    EventHandler::OnDungeonGenerationFinished.Subscribe(&OnLevelGenerated);
    watch->killHandle = engine::InvEventBus::ListenGlobal<const EnemyInfo*, Enemy*>(
        engine::InvEventNames::OnEnemyKilled_EnemyType_Enemy, [](const EnemyInfo* info, Enemy* enemy) {
            // Eggs are reported through the same kill event as enemies. They get their own line
            // and return early, so they don't also appear as a general kill.
            if (info && info->type == EnemyType::WaspEgg) {
                ++watch->eggsBroken;
                engine::Log::Info("A wasp egg was broken");
                return;
            }
            engine::Log::Info(engine::Concat(info ? ToString(info->type) : "An enemy", " killed at ",
                                             enemy ? At(enemy->transform().position()) : std::string("?")));
        });
}

void StopWatching() {
    StopWatchingBoss();
    watch->attacks.Stop();
    if (auto* stats = BrindleMark::Stats::CharacterStats::OfPlayer())
        stats->HealthChanged.Unsubscribe(&OnPlayerHealthChanged);
    EventHandler::OnBossMadeDecision.Unsubscribe(&OnDecision);
    EventHandler::OnDungeonGenerationFinished.Unsubscribe(&OnLevelGenerated);
    engine::InvEventBus::Unlisten(watch->killHandle);
}

// Levels are passed counting from 0 but named counting from 1, so GoToLevel(3) is the step called
// "down to level 4".
bool GoToLevel(int32_t level) {
    DungeonManager* dungeon = DungeonManager::Instance();
    if (!dungeon) return false;
    dungeon->ChangeDungeonLevel(level);
    engine::Log::Info(engine::Concat("Cave level ", dungeon->DungeonLevelSerialNumber()));
    return true;
}

}  // namespace

// In the cave for app/scripts/bosses.txt: on level 4 the player is stood left of the bug boss in
// its room and fights it with the sword until it dies; then at the door of the wasp boss's hall on
// level 3, the ghost boss's on level 5 and the shadow boss's on level 6, where the script talks to
// each, chooses to fight and beats it. The bosses' states, health, the decisions, eggs, minions,
// the ghost's see-through body, the torchlights lit, the damage the player takes and each defeat
// entry are printed.
std::unique_ptr<Scenario> Bosses() {
    auto scenario = std::make_unique<Scenario>("bosses");
    watch = std::make_shared<BossesWatch>();
    StartInsideTheCave(*scenario);
    scenario->Do("down to level 4", [] { return GoToLevel(3); });
    // MeetBoss searches once and fails if the boss isn't found, so the level gets a few frames to
    // change before that step.
    scenario->WaitFrames(3);
    scenario->Do("stand beside the bug boss", [] {
        StartWatching();
        return MeetBoss(EnemyType::BossBug, {-2.5f, 0.4f, 0});
    });
    scenario->WaitUntil(
        "beat the bug boss",
        [] {
            LookAtTheRoom();
            return Defeated(EnemyType::BossBug);
        },
        3000);
    scenario->WaitFrames(60);
    // The three that wait to be spoken to: the player is stood at the door of each hall and goes
    // in by the script's input.
    const struct {
        int32_t level;
        EnemyType kind;
        const char* what;
    } halls[] = {{2, EnemyType::BossWasp, "the wasp boss"},
                 {4, EnemyType::BossGhost, "the ghost boss"},
                 {5, EnemyType::BossShadow, "the shadow boss"}};
    for (const auto& hall : halls) {
        // The name is built now, but the lambda runs after this function has returned and the
        // local table is gone. That is why level and kind are captured by value here and below.
        scenario->Do(engine::Concat("to cave level ", hall.level + 1),
                     [level = hall.level] { return GoToLevel(level); });
        scenario->WaitFrames(3);
        scenario->Do(engine::Concat("at the door of ", hall.what, "'s hall"), [kind = hall.kind] {
            // Printed before the fight as a comparison for the minion counts, because GhostsAbout
            // doesn't tell the level's own ghosts from the boss's minions.
            if (kind == EnemyType::BossGhost)
                engine::Log::Info(engine::Concat("Ghosts about the level as its boss waits: ", GhostsAbout()));
            return MeetBoss(kind, {0, -3.6f, 0});
        });
        scenario->WaitUntil(
            engine::Concat("beat ", hall.what),
            [kind = hall.kind] {
                LookAtTheRoom();
                return Defeated(kind);
            },
            12000);
        scenario->WaitFrames(60);
    }
    // Prints the total before StopWatching, which must run while the watch still holds the last
    // boss and the kill handle.
    scenario->Do("sum up", [] {
        engine::Log::Info(engine::Concat("Bosses: ", watch->defeats, " defeated"));
        StopWatching();
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios

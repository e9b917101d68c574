#include <memory>
#include <string>
#include <vector>

#include "app/scenarios/CaveStart.h"
#include "app/scenarios/Scenarios.h"
#include "app/scenarios/SceneQueries.h"
#include "core/constants/Layers.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/utils/FormatExtensions.h"
#include "dungeon/enemies/Enemy.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "dungeon/enemies/StateType.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvItemObject.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"

namespace app::scenarios {

namespace {

using BrindleMark::NPC::Enemies::Enemy;
using BrindleMark::NPC::Enemies::EnemyInfo;
using BrindleMark::NPC::Enemies::StateType;
using BrindleMark::Stats::CharacterStats;

constexpr const char* kCave = "Scene4_Dungeon";

// One enemy of the level under watch: its name in the run's lines, its state changes and hits.
struct Watched {
    std::string name;
    engine::Ref<Enemy> enemy;
    bool noticed = false;
    void OnState(StateType type) {
        if (type == StateType::Attack) noticed = true;
        engine::Log::Info(engine::Concat(name, " is now ", ToString(type)));
    }
    void OnHealth() {
        if (Enemy* e = enemy.get())
            engine::Log::Info(
                engine::Concat("The player hits ", name, ": health left ", e->CurrentHealth(), " of ", e->MaxHealth()));
    }
};

struct FightWatch {
    std::vector<std::unique_ptr<Watched>> enemies;
    int32_t health = 0;
    int kills = 0;
    int struck = 0;
    engine::InvEventBus::Handle killHandle = 0;
};

std::shared_ptr<FightWatch> watch = std::make_shared<FightWatch>();

void OnPlayerHealth() {
    const CharacterStats* stats = CharacterStats::OfPlayer();
    if (!stats) return;
    if (stats->CurrentHealth() < watch->health) {
        ++watch->struck;
        engine::Log::Info(engine::Concat("The player is struck: damage ", watch->health - stats->CurrentHealth(),
                                         ", health left ", stats->CurrentHealth()));
    }
    watch->health = stats->CurrentHealth();
}

std::string LootLine() {
    std::string line;
    for (const engine::InvItemObject* item : InActiveScene<engine::InvItemObject>()) {
        if (item->gameObject().IsDestroyPending() || item->ItemInfo().IsNone()) continue;
        // Rocks and veins lie about the level too; the loot is what an enemy can drop.
        if (item->gameObject().layer() == BrindleMark::Layers::PickaxeRespondent) continue;
        line += engine::Concat(line.empty() ? "" : ", ", item->ItemInfo().Item()->name(), " at ",
                               FormatExtensions::Vector3ToFixed2(item->transform().position()));
    }
    return line.empty() ? "nothing" : line;
}

void WatchLevel() {
    watch->enemies.clear();
    std::string line = "Level 1 enemies:";
    int index = 0;
    for (Enemy* enemy : InActiveScene<Enemy>()) {
        if (enemy->gameObject().IsBeingDestroyed() || !enemy->GetStateMachine()) continue;
        auto watched = std::make_unique<Watched>();
        watched->name = engine::Concat(ToString(enemy->Type()), " ", ++index);
        watched->enemy = enemy;
        enemy->GetStateMachine()->StateChanged.Subscribe(watched.get(), &Watched::OnState);
        enemy->HealthChanged.Subscribe(watched.get(), &Watched::OnHealth);
        line += engine::Concat(" ", watched->name, " at ",
                               FormatExtensions::Vector3ToFixed2(enemy->transform().position()), ",");
        watch->enemies.push_back(std::move(watched));
    }
    if (line.back() == ',') line.pop_back();
    engine::Log::Info(line);
    if (CharacterStats* stats = CharacterStats::OfPlayer()) {
        watch->health = stats->CurrentHealth();
        stats->HealthChanged.Subscribe(&OnPlayerHealth);
        engine::Log::Info(engine::Concat("The player's health: ", watch->health));
    }
    watch->killHandle = engine::InvEventBus::ListenGlobal<const EnemyInfo*, Enemy*>(
        engine::InvEventNames::OnEnemyKilled_EnemyType_Enemy, [](const EnemyInfo* info, Enemy* enemy) {
            ++watch->kills;
            std::string name = "an enemy";
            for (const auto& watched : watch->enemies)
                if (watched->enemy.get() == enemy) name = watched->name;
            engine::Log::Info(engine::Concat(name, " killed: Combat experience +", info ? info->exp : 0));
        });
}

void StopWatching() {
    for (const auto& watched : watch->enemies)
        if (Enemy* enemy = watched->enemy.get()) {
            if (auto* machine = enemy->GetStateMachine())
                machine->StateChanged.Unsubscribe(watched.get(), &Watched::OnState);
            enemy->HealthChanged.Unsubscribe(watched.get(), &Watched::OnHealth);
        }
    if (CharacterStats* stats = CharacterStats::OfPlayer()) stats->HealthChanged.Unsubscribe(&OnPlayerHealth);
    engine::InvEventBus::Unlisten(watch->killHandle);
}

int32_t BagCount(const std::string& itemName) {
    const Player* player = Player::Instance();
    const engine::InvInventory* inventory = player ? player->playerInventory.get() : nullptr;
    const engine::InvItemCollection* bag = inventory ? inventory->GetItemCollection(std::string_view("Main")) : nullptr;
    int32_t amount = 0;
    if (bag)
        for (const engine::InvItemInfo& info : bag->GetAllItemInfos())
            if (!info.IsNone() && info.Item()->name() == itemName) amount += info.Amount();
    return amount;
}

// The kinds other than the slime that have noticed the player and come at it, in the order met.
std::vector<std::string> KindsNoticed() {
    std::vector<std::string> kinds;
    for (const auto& watched : watch->enemies) {
        const Enemy* enemy = watched->enemy.get();
        if (!watched->noticed || !enemy || enemy->Type() == ::EnemyType::Slime) continue;
        const std::string kind(ToString(enemy->Type()));
        bool known = false;
        for (const std::string& k : kinds) known = known || k == kind;
        if (!known) kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace

// From the north forest's east edge app/scripts/cave-kinds.txt walks through level 1 past its
// slimes into the deeper rooms, where other kinds stand, until one notices the player and comes at
// it. Every state change and blow is printed, and at the end the kinds that came at it.
std::unique_ptr<Scenario> CaveKinds() {
    auto scenario = std::make_unique<Scenario>("cave-kinds");
    watch = std::make_shared<FightWatch>();
    StartAtTheNorthForestEastEdge(*scenario);
    scenario->WaitUntil(
        "walk into the cave",
        [] {
            if (!GameSettled() || ActiveScene() != kCave) return false;
            WatchLevel();
            return true;
        },
        900);
    scenario->WaitUntil(
        "walk into the deeper rooms until another kind comes at the player", [] { return !KindsNoticed().empty(); },
        3600);
    scenario->Do("count", [] {
        std::string kinds;
        for (const std::string& kind : KindsNoticed()) kinds = engine::Concat(kinds, kinds.empty() ? "" : ", ", kind);
        engine::Log::Info(engine::Concat("Other kinds that came at the player: ", kinds, "; struck ", watch->struck,
                                         " times, health ", watch->health));
        StopWatching();
        return true;
    });
    return scenario;
}

// From the north forest's east edge app/scripts/dungeon-fight.txt walks into the cave with the
// sword in hand, to the slimes of level 1: they notice the player, come at it and strike; the
// player swings back until they die and walks over their loot. Every state change of the
// level's enemies, every blow either way with the health left, each kill and the loot picked
// up are printed.
std::unique_ptr<Scenario> DungeonFight() {
    auto scenario = std::make_unique<Scenario>("dungeon-fight");
    watch = std::make_shared<FightWatch>();
    StartAtTheNorthForestEastEdge(*scenario);
    scenario->WaitUntil(
        "walk into the cave",
        [] {
            if (!GameSettled() || ActiveScene() != kCave) return false;
            WatchLevel();
            return true;
        },
        900);
    static int32_t fiberBefore = 0;
    scenario->WaitUntil(
        "meet the level's first enemies, take their blows and fight back until two are dead",
        [] {
            if (watch->kills < 2) return false;
            fiberBefore = BagCount("Fiber");
            engine::Log::Info("Loot on the ground: " + LootLine());
            return true;
        },
        2400);
    scenario->WaitUntil(
        "pick up the loot",
        [] {
            if (BagCount("Fiber") <= fiberBefore) return false;
            engine::Log::Info(engine::Concat("Loot picked up: the bag holds ", BagCount("Fiber"), " Fiber"));
            return true;
        },
        900);
    scenario->Do("count", [] {
        engine::Log::Info(engine::Concat("Dungeon fight: ", watch->kills, " killed, struck ", watch->struck,
                                         " times, health ", watch->health));
        StopWatching();
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios

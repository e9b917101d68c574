/*
 * Follows one slime fight in the north forest from the farm's door and back, logging the state at
 * each stage. The steps take turns: the script moves and strikes, and each wait checks the active
 * scene, the kill count or the loot on the ground before it prints and lets the run go on. A watch
 * object shared by the steps subscribes to the enemies and to the global kill event, so hits and
 * kills are logged as they happen. Entering the forest must come before watching, since the watch
 * covers the enemies found at that moment.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/scenarios/Scenarios.h"
#include "app/scenarios/SceneQueries.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/types/SkillName.h"
#include "core/utils/FormatExtensions.h"
#include "dungeon/enemies/EnemiesManager.h"
#include "dungeon/enemies/Enemy.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvHotbar.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemObject.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"
#include "player/stats/Skill.h"

namespace app::scenarios {

namespace {

using BrindleMark::NPC::Enemies::EnemiesManager;
using BrindleMark::NPC::Enemies::Enemy;
using BrindleMark::NPC::Enemies::EnemyInfo;

// Serves both as the name compared with the active scene and as the key of the forest's entry in
// the saved scene data, so the two must stay the same text.
constexpr const char* kForest = "Scene5_NorthForest";

// Puts multi-line saved text on one log line: "a\tb\nc" becomes "a b; c", and empty text becomes
// "(none)". The parameter is a copy, so the stored text isn't changed.
std::string Shown(std::string lines) {
    for (char& c : lines)
        if (c == '\t') c = ' ';
    // Searching on from the replaced spot is enough, because the inserted "; " holds no newline;
    // the loop ends once none is left.
    for (size_t at = lines.find('\n'); at != std::string::npos; at = lines.find('\n', at)) lines.replace(at, 1, "; ");
    return lines.empty() ? "(none)" : lines;
}

// The loose items lying in the active scene, by item name.
std::vector<std::string> LyingLoot() {
    std::vector<std::string> names;
    for (const engine::InvItemObject* item : engine::FindObjectsOfType<engine::InvItemObject>()) {
        // An item marked for destruction can still be found until it is really gone, so picked-up
        // loot would otherwise be listed as lying there. Items in scenes other than the active one
        // are left out as well.
        if (item->gameObject().IsDestroyPending() || item->gameObject().scene().name() != ActiveScene()) continue;
        const engine::InvItemInfo& info = item->ItemInfo();
        if (!info.IsNone()) names.push_back(std::string(info.Item()->name()));
    }
    return names;
}

// Adds up every Fiber stack in the "Main" collection, so two stacks of 3 and 2 give 5. A missing
// player, inventory or collection gives 0, the same as a bag without Fiber.
int32_t FiberInTheBag() {
    const Player* player = Player::Instance();
    const engine::InvInventory* inventory = player ? player->playerInventory.get() : nullptr;
    const engine::InvItemCollection* bag = inventory ? inventory->GetItemCollection(std::string_view("Main")) : nullptr;
    int32_t amount = 0;
    if (bag)
        for (const engine::InvItemInfo& info : bag->GetAllItemInfos())
            if (!info.IsNone() && info.Item()->name() == "Fiber") amount += info.Amount();
    return amount;
}

void PrintLoot() {
    std::string line = "Loot on the ground:";
    for (const std::string& name : LyingLoot()) line += engine::Concat(" ", name);
    engine::Log::Info(line);
}

// Prints every hit an enemy of the scene takes, every kill with the player's Combat experience,
// and what the dead leave on the ground.
class SlimeWatch {
public:
    void WatchScene() {
        watched_.clear();
        for (Enemy* enemy : engine::FindObjectsOfType<Enemy>()) {
            // Each line object is allocated on its own because the subscription keeps its address.
            // Stored by value, the objects would move when the vector grows and the subscription
            // would point to the old place.
            auto hit = std::make_unique<HitLine>(HitLine{enemy});
            enemy->HealthChanged.Subscribe(hit.get(), &HitLine::Print);
            watched_.push_back(std::move(hit));
        }
    }

    // A handle of zero means not listening yet. The check makes further calls harmless: a second
    // subscription would count and print each kill twice.
    void ListenForKills() {
        if (killHandle_) return;
        killHandle_ = engine::InvEventBus::ListenGlobal<const EnemyInfo*, Enemy*>(
            engine::InvEventNames::OnEnemyKilled_EnemyType_Enemy, [this](const EnemyInfo* info, Enemy*) {
                // The count is raised inside the event, and the loot is printed there too, so that
                // line shows what lies on the ground at the moment of the kill event.
                ++kills;
                engine::Log::Info(engine::Concat("Slime killed: Combat experience +", info ? info->exp : 0));
                PrintLoot();
            });
    }

    // Read by the step that waits for the slime to die; it isn't reset when the forest is entered
    // again.
    int kills = 0;

private:
    // Binds one enemy to its health event, so Print knows whose health to read without the event
    // having to pass it.
    struct HitLine {
        Enemy* enemy;
        void Print() {
            engine::Log::Info(
                engine::Concat("Slime hit: ", enemy->CurrentHealth(), " of ", enemy->MaxHealth(), " health left"));
        }
    };
    std::vector<std::unique_ptr<HitLine>> watched_;
    engine::InvEventBus::Handle killHandle_ = 0;
};

// Lists the enemies found by searching the scene objects, then adds the manager's own count in
// brackets, so a difference between the two shows in the log. Without a manager that count is 0.
void PrintSlimes() {
    std::string line = "Forest slimes:";
    for (const Enemy* enemy : engine::FindObjectsOfType<Enemy>())
        line += engine::Concat(" ", ToString(enemy->Type()), " at ",
                               FormatExtensions::Vector3ToFixed2(enemy->transform().position()), ",");
    // Removes the comma after the last enemy. With no enemies the line still ends in a colon and
    // stays whole; it is never empty, so back() is valid.
    if (line.back() == ',') line.pop_back();
    const EnemiesManager* manager = EnemiesManager::Instance();
    engine::Log::Info(engine::Concat(line, " (", manager ? manager->EnemyCountOnScene() : 0, " from the pool)"));
}

void PrintCombat() {
    BrindleMark::Stats::CharacterStats* stats = BrindleMark::Stats::CharacterStats::OfPlayer();
    if (stats) engine::Log::Info(engine::Concat("Combat experience: ", stats->GetSkill(SkillName::Combat).exp));
}

// The sword goes into the bag and is shown in the hotbar's last slot, whatever a new game's
// belongings fill, so the script takes it with one key.
bool GiveSword() {
    // Adds the sword to the inventory and then looks for it in the hotbar, relying on the added
    // item showing up in one of its slots. If no slot shows it, the result is false.
    Player* player = Player::Instance();
    engine::InvInventory* inventory = player ? player->playerInventory.get() : nullptr;
    auto* hotbar = player ? player->GetComponent<engine::InvHotbar>() : nullptr;
    const engine::InvItemDefinition* sword = engine::InvRegistry::GetItemDefinition("Sword");
    if (!inventory || !hotbar || !sword) return false;
    inventory->AddItem(*sword, 1);
    // Slots count from zero while the log counts from one: with 10 slots, last is 9 and the line
    // says slot 10.
    const int32_t last = hotbar->SlotCount() - 1;
    for (int32_t slot = 0; slot < hotbar->SlotCount(); ++slot) {
        const engine::InvItemInfo item = hotbar->GetItemAt(slot);
        if (item.IsNone() || item.Item()->name() != "Sword") continue;
        // A sword already in the last slot is left alone. Otherwise that slot is emptied first to
        // make room, and a refused placement makes the whole step return false.
        if (slot != last) {
            hotbar->RemoveItemAt(last);
            if (!hotbar->AddItemAt(item, last)) return false;
        }
        engine::Log::Info(engine::Concat("Sword in hotbar slot ", last + 1));
        return true;
    }
    return false;
}

// Reads the manager's save object in memory, not the file on disk. A missing manager, scene entry,
// dictionary or key, or text that can't be unwrapped, all end in the same "(no record)" line.
void PrintStoredLines() {
    const EnemiesManager* manager = EnemiesManager::Instance();
    EnemiesManager::SaveEnemyData saved;
    const SceneSave* scene = manager ? manager->GetGameObjectSave()->sceneData.Find(kForest) : nullptr;
    const std::string* text = scene && scene->stringDictionary
                                  ? scene->stringDictionary->Find(std::string(EnemiesManager::SAVE_DATA_KEY))
                                  : nullptr;
    if (!text || !engine::inv::UnwrapFromJson(*text, saved)) {
        engine::Log::Info("Stored enemy lines of Scene5_NorthForest: (no record)");
        return;
    }
    engine::Log::Info(engine::Concat("Stored enemy lines of Scene5_NorthForest: ", Shown(saved.enemies)));
}

}  // namespace

// Starts on the farm by the forest's door with a sword in the hotbar; app/scripts/forest-slime.txt
// takes it in hand, walks into the north forest, hits the slime on the path until it dies, picks
// its loot up, leaves and comes back. The slimes, their hits, the kill with the Combat
// experience, the loot and the lines the enemies manager keeps for the forest are printed.
std::unique_ptr<Scenario> ForestSlime() {
    auto scenario = std::make_unique<Scenario>("forest-slime");
    // Shared ownership is needed because this function returns before the steps run; the copies
    // captured by the steps keep the watch alive.
    auto watch = std::make_shared<SlimeWatch>();
    scenario->Do("start on the farm by the forest's door", [] {
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {20.5f, 22.5f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    scenario->Do("the player carries a sword", &GiveSword);
    // Nothing is printed or subscribed until the game has settled in the forest. The combat line
    // printed here is the starting value against which the later one can be compared.
    scenario->WaitUntil(
        "walk into the north forest",
        [watch] {
            if (!GameSettled() || ActiveScene() != kForest) return false;
            PrintSlimes();
            watch->WatchScene();
            watch->ListenForKills();
            PrintCombat();
            return true;
        },
        600);
    scenario->WaitUntil(
        "hit the slime on the path until it dies", [watch] { return watch->kills > 0; }, 1200);
    scenario->Do("see the Combat experience", [] {
        PrintCombat();
        return true;
    });
    // The scene is checked before the loot, because LyingLoot looks at the active scene: on the
    // farm an empty list would say nothing about the forest's loot.
    scenario->WaitUntil(
        "pick the loot up",
        [] {
            if (ActiveScene() != kForest || !LyingLoot().empty()) return false;
            engine::Log::Info(engine::Concat("Loot picked up: the bag holds ", FiberInTheBag(), " Fiber"));
            return true;
        },
        600);
    // The stored lines are printed just after the forest has been left, so they show what was kept
    // for it while the player is elsewhere.
    scenario->WaitUntil(
        "walk back to the farm",
        [] {
            if (!GameSettled() || ActiveScene() != "Scene1_Farm") return false;
            PrintStoredLines();
            return true;
        },
        1800);
    // The enemies are searched for and watched anew after the scene change. The kill event is
    // global and already listened to, so it isn't subscribed again.
    scenario->WaitUntil(
        "walk into the forest again",
        [watch] {
            if (!GameSettled() || ActiveScene() != kForest) return false;
            PrintSlimes();
            watch->WatchScene();
            return true;
        },
        600);
    return scenario;
}

}  // namespace app::scenarios

/*
 * Builds the "stairs" scenario as a queue of steps that look at the game, print what they find and
 * let the run go on once a condition holds. The steps share one StairsWatch: event callbacks add
 * reached levels and kills to it, while LookAtArenas, called from the steps, adds door changes.
 * StartWatching has to run before the steps that read these results, and StopWatching belongs in
 * the last step. Progress is judged by how many levels were reached since watching began, so the
 * order of the steps matters.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/scenarios/Scenarios.h"
#include "app/scenarios/SceneQueries.h"
#include "core/events/EventHandler.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/utils/FormatExtensions.h"
#include "dungeon/enemies/Enemy.h"
#include "dungeon/levels/ChangeDungeonLevel.h"
#include "dungeon/levels/ChangeDungeonLevelTo.h"
#include "dungeon/levels/DungeonArena.h"
#include "dungeon/levels/DungeonManager.h"
#include "dungeon/levels/DungeonUI.h"
#include "dungeon/levels/Generator.h"
#include "platform/dungeongen/DungeonLayoutGenerator.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"

namespace app::scenarios {

namespace {

using BrindleMark::Dungeon::ChangeDungeonLevel;
using BrindleMark::Dungeon::ChangeDungeonLevelTo;
using BrindleMark::Dungeon::ChangeLevel;
using BrindleMark::Dungeon::DungeonArena;
using BrindleMark::Dungeon::DungeonManager;
using BrindleMark::Dungeon::DungeonUI;
using BrindleMark::NPC::Enemies::Enemy;
using BrindleMark::NPC::Enemies::EnemyInfo;

constexpr const char* kCave = "Scene4_Dungeon";
// East of this the player's body overlaps level 2's arena area.
constexpr float kInsideTheArenaX = -0.95f;

std::string At(const engine::Vector3& position) {
    return FormatExtensions::Vector3ToFixed2(position);
}

// What the level label reads and whether it is on screen.
std::string LabelLine() {
    // Each link is tested before the next is followed, so a missing manager, component or label
    // gives the "none" text instead of a null dereference.
    const DungeonManager* dungeon = DungeonManager::Instance();
    const DungeonUI* ui = dungeon ? dungeon->GetComponent<DungeonUI>() : nullptr;
    const engine::ui::TextLabel* label = ui ? ui->dungeonLevel.get() : nullptr;
    if (!label) return "Level label: none";
    return engine::Concat("Level label: \"", label->text(), "\" ",
                          label->gameObject().activeInHierarchy() ? "shown" : "hidden");
}

// Declared ahead because PrintLevel calls it and stands above its definition.
void PrintArenas();

// The level's rooms, stairs and teleports, for a reader to follow the walk.
void PrintLevel() {
    const DungeonManager* dungeon = DungeonManager::Instance();
    const BrindleMark::Dungeon::Generator* generator = dungeon ? dungeon->DungeonGenerator() : nullptr;
    // Without a built dungeon nothing at all is printed, not even the stairs and arenas below,
    // which do not depend on the generator themselves.
    if (!generator || !generator->runtimeDungeon) return;
    std::string rooms;
    for (const engine::GeneratedRoom& room : generator->runtimeDungeon->Rooms())
        rooms += engine::Concat(rooms.empty() ? "" : ", ", room.placement.templateName, " at ", At(room.position));
    engine::Log::Info(engine::Concat("Cave level ", dungeon->DungeonLevelSerialNumber(), " rooms: ", rooms));
    // Objects marked for destruction can still turn up in a search, so they are skipped here and
    // in the loops below; otherwise the stairs of a level just left could be listed with the
    // present ones.
    for (const ChangeDungeonLevel* stairs : InActiveScene<ChangeDungeonLevel>())
        if (!stairs->gameObject().IsBeingDestroyed())
            engine::Log::Info(engine::Concat("Stairs ", stairs->goTo == ChangeLevel::GoLower ? "down" : "up", " at ",
                                             At(stairs->transform().position())));
    // Hidden teleports belong in the report too, which is why the search passes true and the state
    // is read from activeSelf.
    for (ChangeDungeonLevelTo* teleport : engine::FindObjectsOfType<ChangeDungeonLevelTo>(true))
        if (!teleport->gameObject().IsBeingDestroyed())
            engine::Log::Info(engine::Concat("Teleport to level ", teleport->level, " at ",
                                             At(teleport->transform().position()), ": ",
                                             teleport->gameObject().activeSelf() ? "shown" : "hidden"));
    PrintArenas();
}

// The door word comes from the first blocker alone: no blockers, an empty first entry or an
// inactive first blocker all read as "open".
void PrintArenas() {
    for (const DungeonArena* arena : InActiveScene<DungeonArena>())
        if (!arena->gameObject().IsBeingDestroyed())
            engine::Log::Info(engine::Concat(
                "Arena at ", At(arena->transform().position()), ": ", arena->enemies.size(), " enemies seen, doors ",
                arena->doorBlockers.empty() || !arena->doorBlockers[0] || !arena->doorBlockers[0]->activeSelf()
                    ? "open"
                    : "shut"));
}

// What the callbacks and LookAtArenas collect during one run. The size of levels is what moves the
// walk on: one entry ends the way down, two the way up, three the teleport back.
struct StairsWatch {
    std::vector<int32_t> levels;
    int kills = 0;
    // Kept from StartWatching because Unlisten needs it to remove the kill listener.
    engine::InvEventBus::Handle killHandle = 0;
    // Per arena of the present level: whether its doors stood shut at the last look.
    std::vector<std::pair<engine::Ref<DungeonArena>, bool>> arenas;
    // These count changes from open to shut and back, not looks at which the doors stood that way.
    int shuts = 0;
    int opens = 0;
};

// Made at load time so that it is not null before a scenario is built; Stairs() replaces it so
// that each run counts from zero.
std::shared_ptr<StairsWatch> watch = std::make_shared<StairsWatch>();

// One active blocker is enough for shut. Empty entries are passed over, and an arena without
// blockers counts as open.
bool DoorsShut(const DungeonArena& arena) {
    for (const auto& blocker : arena.doorBlockers)
        if (blocker && blocker->activeSelf()) return true;
    return false;
}

void OnLevelReached(SceneName, int32_t serial) {
    watch->levels.push_back(serial);
    engine::Log::Info(engine::Concat("The player reached cave level ", serial, " at ",
                                     At(Player::Instance()->transform().position())));
    // The list belongs to the level just left. Emptying it makes the next LookAtArenas collect the
    // arenas of the new level.
    watch->arenas.clear();
}

// Prints each change of an arena's doors since the last look.
void LookAtArenas() {
    // The first look on a level only stores the state of each arena, so the loop below finds no
    // difference and prints nothing. Doors already shut at that moment are not counted as a
    // shutting. If the level has no arena the list stays empty and the search is repeated at the
    // next call.
    if (watch->arenas.empty())
        for (DungeonArena* arena : InActiveScene<DungeonArena>())
            if (!arena->gameObject().IsBeingDestroyed()) watch->arenas.emplace_back(arena, DoorsShut(*arena));
    for (auto& [arena, shut] : watch->arenas) {
        if (!arena || DoorsShut(*arena) == shut) continue;
        // shut is a reference into the stored pair, so flipping it also records the state for the
        // next look. Open, shut, shut, open over four looks gives one shutting and one opening.
        shut = !shut;
        if (shut) {
            ++watch->shuts;
            std::string inside;
            for (const auto& enemy : arena->enemies)
                if (enemy)
                    inside += engine::Concat(inside.empty() ? "" : ", ", ToString(enemy->Type()), " at ",
                                             At(enemy->transform().position()), enemy->IsActive ? " awake" : " frozen");
            engine::Log::Info(engine::Concat("Arena doors shut behind the player: ", arena->enemies.size(),
                                             " enemies inside (", inside, ")"));
        } else {
            ++watch->opens;
            engine::Log::Info(engine::Concat("Arena doors open: ", arena->enemies.size(), " enemies left"));
        }
    }
}

// Callbacks reach the results through the file's watch variable, so they write to whichever
// StairsWatch is current. Calling this twice without StopWatching between would overwrite the
// first kill handle.
void StartWatching() {
    EventHandler::OnDungeonLevelReached.Subscribe(&OnLevelReached);
    // Either argument may be null, and the kill is still counted; the text then falls back to "An
    // enemy" or "?".
    watch->killHandle = engine::InvEventBus::ListenGlobal<const EnemyInfo*, Enemy*>(
        engine::InvEventNames::OnEnemyKilled_EnemyType_Enemy, [](const EnemyInfo* info, Enemy* enemy) {
            ++watch->kills;
            engine::Log::Info(engine::Concat(info ? ToString(info->type) : "An enemy", " killed at ",
                                             enemy ? At(enemy->transform().position()) : std::string("?")));
        });
}

void StopWatching() {
    EventHandler::OnDungeonLevelReached.Unsubscribe(&OnLevelReached);
    engine::InvEventBus::Unlisten(watch->killHandle);
}

}  // namespace

// From the north forest's east edge app/scripts/stairs.txt walks into the cave and through level
// 1 to the stairs down in its last room, then on level 2 into the arena by its first room: the
// doors shut on the slimes, the sword kills them and the doors open; then up the stairs again,
// where the first room's teleport to level 2 now shows. Every level reached with its label, the
// rooms, stairs, teleports and arenas, the doors and the kills are printed. Last, back through
// level 1 to its first room and the teleport there to level 2, into the arena emptied before,
// which stays open.
std::unique_ptr<Scenario> Stairs() {
    auto scenario = std::make_unique<Scenario>("stairs");
    // Done while the scenario is built, before a step runs, so totals of an earlier run do not
    // satisfy the level and door conditions.
    watch = std::make_shared<StairsWatch>();
    scenario->Do("start at the north forest's east edge", [] {
        engine::Log::Info(engine::Concat(LabelLine(), " in ", ActiveScene()));
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene5_NorthForest, {27, 12.5f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    scenario->WaitUntil(
        "walk into the cave",
        [] {
            if (!GameSettled() || ActiveScene() != kCave) return false;
            engine::Log::Info(LabelLine());
            PrintLevel();
            // Watching starts only after the cave has settled, so arrivals announced earlier are
            // not in levels. The walk from 1 to 2, up to 1 and back to 2 therefore records 2, 1,
            // 2.
            StartWatching();
            return true;
        },
        900);
    scenario->WaitUntil(
        "walk to the stairs down and take them",
        [] {
            if (watch->levels.empty()) return false;
            engine::Log::Info(LabelLine());
            PrintLevel();
            return true;
        },
        3000);
    scenario->WaitUntil(
        "walk into the arena, fight until its doors open again",
        [] {
            // The look comes before the test because only LookAtArenas raises opens. It has to be
            // repeated during the fight, or a shutting and opening between two looks would go
            // unnoticed.
            LookAtArenas();
            return watch->opens > 0;
        },
        3000);
    scenario->WaitUntil(
        "take the stairs up",
        [] {
            LookAtArenas();
            // Two entries mean the level after the arena was reached: the first was the way down.
            // Looking on until then still reports doors that change after the fight.
            if (watch->levels.size() < 2) return false;
            engine::Log::Info(LabelLine());
            PrintLevel();
            return true;
        },
        3000);
    scenario->WaitUntil(
        "walk back to the first room and take its teleport to level 2",
        [] {
            // The third arrival clears the arena list again, so the next step takes the emptied
            // arena's doors as a fresh starting state.
            if (watch->levels.size() < 3) return false;
            engine::Log::Info(LabelLine());
            PrintLevel();
            return true;
        },
        3000);
    scenario->WaitUntil(
        "walk into the emptied arena",
        [] {
            // Looking on the way in sets that starting state; should the doors shut now, a line is
            // printed and shuts goes up.
            LookAtArenas();
            const Player* player = Player::Instance();
            return player && player->transform().position().x > kInsideTheArenaX;
        },
        600);
    // Gives the doors some frames to react to the player before the last look.
    scenario->WaitFrames(10);
    scenario->Do("look at the arena", [] {
        LookAtArenas();
        engine::Log::Info(engine::Concat("The player stands in the emptied arena at ",
                                         At(Player::Instance()->transform().position())));
        PrintArenas();
        return true;
    });
    scenario->Do("count", [] {
        std::string levels;
        for (const int32_t level : watch->levels) levels = engine::Concat(levels, levels.empty() ? "" : ", ", level);
        engine::Log::Info(engine::Concat("Stairs: levels reached ", levels, "; arena shut ", watch->shuts,
                                         " times, opened ", watch->opens, " times; ", watch->kills, " killed"));
        // Comes after the totals are printed, when no later step needs the callbacks.
        StopWatching();
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios

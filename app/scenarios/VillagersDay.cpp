/*
 * Builds a scenario that starts the player on the farm, then compares each villager with what was
 * seen of it the frame before, until the game clock reaches 07:25. Each difference is logged and
 * some raise counters, and the closing step reads those same counters to decide whether the
 * scenario passes. The watcher only reads game state: it steers neither the villagers nor the
 * player.
 */
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/scenarios/Scenarios.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "villagers/npc/NPC.h"
#include "villagers/npc/NPCManager.h"
#include "villagers/npc/NPCMovement.h"
#include "villagers/npc/NPCPath.h"
#include "world/time/TimeManager.h"

namespace app::scenarios {

namespace {

using BrindleMark::NPC::NPCManager;
using BrindleMark::NPC::NPCMovement;

// The watch ends once the day's last event (Oya home at 07:15) has had time to finish.
constexpr int kWatchUntilSeconds = 7 * 3600 + 25 * 60;

// Splits the game time, counted in seconds, into hours, minutes and seconds: 26100 gives 26100 /
// 3600 = 7, then 435 % 60 = 15, then 26100 % 60 = 0, so 07:15:00. Without a TimeManager it reads
// 00:00:00.
std::string Clock() {
    const TimeManager* clock = TimeManager::Instance();
    const long seconds = clock ? static_cast<long>(clock->GetGameTime().count()) : 0;
    char text[64];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::string CellText(const engine::Vector3Int& cell) {
    return engine::Concat("(", cell.x, ", ", cell.y, ")");
}

// What was last seen of one villager.
struct Seen {
    // These defaults are never compared with anything: the first sighting skips the comparisons
    // and ends by overwriting every field.
    SceneName scene = SceneName::Scene1_Farm;
    bool shown = false;
    bool walking = false;
    bool playing = false;
    engine::Vector3Int cell;
};

// Logs what changes about the villagers, frame by frame: scene passages, being shown or
// hidden, arrivals, destination animations starting, and the cells of the first walk seen on
// screen.
class VillagerWatch {
public:
    int passages = 0;
    int showings = 0;
    int arrivals = 0;
    int cellsWalkedOnScreen = 0;

    // Returns true once the end time is reached. A missing manager or clock gives false, so the
    // wait goes on. Villagers are looked at before the clock, so changes in the final frame still
    // count.
    bool Watch() {
        const NPCManager* manager = NPCManager::Instance();
        if (!manager) return false;
        for (const auto& ref : manager->npcArray)
            if (const NPCMovement* movement = ref ? ref->npcMovement.get() : nullptr) Look(*movement);
        const TimeManager* clock = TimeManager::Instance();
        return clock && clock->GetGameTime().count() >= kWatchUntilSeconds;
    }

private:
    void Look(const NPCMovement& movement) {
        const std::string name = movement.gameObject().name();
        const bool walking = movement.npcPath && !movement.npcPath->npcMovementStepStack->empty();
        const engine::Vector3Int cell = movement.GetGridPosition(movement.transform().position());
        const engine::Animator* animator = movement.animator.get();
        const bool playing = animator && animator->GetBool("eventAnimation");
        // An entry is added only for a name not seen before. Until the updates at the end of this
        // method, last still holds the previous frame.
        auto [it, first] = seen.try_emplace(name);
        Seen& last = it->second;
        if (first) {
            engine::Log::Info(Clock() + " " + name + " stands in " +
                              std::string(SceneNameToString(movement.npcCurrentScene)) + " at " + CellText(cell) +
                              (movement.NpcActiveInScene() ? ", shown" : ", hidden"));
        } else {
            if (movement.npcCurrentScene != last.scene) {
                ++passages;
                engine::Log::Info(Clock() + " " + name + " passes from " + std::string(SceneNameToString(last.scene)) +
                                  " into " + std::string(SceneNameToString(movement.npcCurrentScene)) + " at " +
                                  CellText(cell));
            }
            if (movement.NpcActiveInScene() != last.shown) {
                ++showings;
                engine::Log::Info(Clock() + " " + name + (movement.NpcActiveInScene() ? " is shown" : " is hidden"));
            }
            if (walking && !last.walking) engine::Log::Info(Clock() + " " + name + " sets off from " + CellText(cell));
            // Fires in the first frame with no steps left and no movement. If the stack empties in
            // frame 10 and npcIsMoving turns false in frame 12, last.walking stays true through 10
            // and 11, the stop is logged in 12, and the update at the end clears it, so it is
            // logged once.
            if (!walking && last.walking && !movement.npcIsMoving) {
                const std::string scene(SceneNameToString(movement.npcCurrentScene));
                if (cell == movement.npcTargetGridPosition && movement.npcCurrentScene == movement.npcTargetScene) {
                    ++arrivals;
                    const std::string playing = movement.npcTargetAnimationClip
                                                    ? ", playing " + movement.npcTargetAnimationClip->name()
                                                    : std::string();
                    engine::Log::Info(Clock() + " " + name + " arrives in " + scene + " at " + CellText(cell) +
                                      playing);
                } else {
                    // A scene load follows the due event again, from where the villager stands.
                    engine::Log::Info(Clock() + " " + name + " stops in " + scene + " at " + CellText(cell));
                }
            }
            // Follows must stay last in this condition, because its first successful call picks
            // the villager to follow; asked earlier, it could pick one that is hidden or standing
            // still. The cell test counts changes of cell, not frames.
            if (walking && movement.NpcActiveInScene() && cell != last.cell && Follows(name)) {
                ++cellsWalkedOnScreen;
                engine::Log::Info(Clock() + " " + name + " walks on screen to " + CellText(cell));
            }
            // Ends the following for good as soon as the stack empties, even if the last step is
            // still being moved, so later walks add no cells.
            if (!walking && last.walking && onScreenWalker == name) onScreenWalkDone = true;
            if (playing && !last.playing) {
                const int eventIndex = animator ? animator->GetInteger("eventIndex") : 0;
                engine::Log::Info(Clock() + " " + name + " starts " +
                                  (movement.npcTargetAnimationClip ? movement.npcTargetAnimationClip->name()
                                                                   : std::string("an animation")) +
                                  ", eventIndex " + std::to_string(eventIndex));
            }
        }
        last.playing = playing;
        last.scene = movement.npcCurrentScene;
        last.shown = movement.NpcActiveInScene();
        // Leaves last.walking untouched when the stack is empty but the villager still moves.
        // Clearing it then would lose the arrival, which is tested only after the movement stops.
        if (walking || !movement.npcIsMoving) last.walking = walking || movement.npcIsMoving;
        last.cell = cell;
    }

    // The first villager seen walking on screen is followed cell by cell until it arrives.
    bool Follows(const std::string& name) {
        if (onScreenWalkDone) return false;
        if (onScreenWalker.empty()) onScreenWalker = name;
        return onScreenWalker == name;
    }

    // Keyed by object name, so names must be unique: two villagers sharing one would overwrite
    // each other's entry and report changes that never happened.
    std::map<std::string, Seen> seen;
    std::string onScreenWalker;
    bool onScreenWalkDone = false;
};

}  // namespace

std::unique_ptr<Scenario> VillagersDay() {
    auto scenario = std::make_unique<Scenario>("villagers-day");
    // Shared ownership keeps the watcher alive after this function returns, and both steps below
    // use the same one, so the last reads the counts the wait gathered.
    auto watch = std::make_shared<VillagerWatch>();
    scenario->Do("start on the farm", [] {
        if (engine::SceneManager::GetActiveScene().name() == "Scene1_Farm") return true;
        SceneControllerManager::Instance()->FadeAndLoadScene(SceneName::Scene1_Farm, {12.5f, 9.5f, 0});
        return true;
    });
    scenario->WaitForSceneSwitch();
    scenario->WaitUntil(
        "watch the villagers until the morning's walks are over", [watch] { return watch->Watch(); }, 60 * 60 * 5);
    scenario->Do("the player stayed in town and saw the villagers come and go", [watch] {
        const std::string scene = engine::SceneManager::GetActiveScene().name();
        engine::Log::Info(Clock() + " the player is in " + scene + "; " + std::to_string(watch->passages) +
                          " scene passages, " + std::to_string(watch->showings) + " shown or hidden, " +
                          std::to_string(watch->arrivals) + " arrivals, " + std::to_string(watch->cellsWalkedOnScreen) +
                          " cells walked on screen");
        // No step here takes the player to town, so this holds only if the player is there by the
        // time the watch ends.
        return scene == "Scene2_Town" && watch->passages > 0 && watch->showings > 0 && watch->arrivals > 0 &&
               watch->cellsWalkedOnScreen > 0;
    });
    return scenario;
}

}  // namespace app::scenarios

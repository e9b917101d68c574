/*
 * Turns a level index into a generated layout: it picks the flow for that level, hands it to the
 * layout generator and starts it. The seed must be set beforehand through SetSeed, since
 * GenerateInternal uses whatever seed is in place. It also acts as the layout generator's gate for
 * props and listens to its status to build a statistics text.
 */
#include "dungeon/levels/Generator.h"

#include <algorithm>
#include <cstdio>

#include "dungeon/levels/DungeonManager.h"
#include "dungeon/levels/MergeDungeonTilemaps.h"
#include "dungeon/levels/SpawnResourcesTilemap.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Tilemap.h"

namespace BrindleMark::Dungeon {

HOLLOWMERE_REGISTER_COMPONENT(Generator)

namespace {

// Milliseconds with two decimals, so 3.14159 becomes 3.14.
std::string Ms(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", ms);
    return text;
}

}  // namespace

void Generator::Configure(const engine::ConfigNode& fields) {
    dungeonFlows = fields.StringList("dungeonFlows");
    fields.Reference("runtimeDungeon", runtimeDungeon);
    fields.Reference("spawnResources", spawnResources);
    fields.Reference("mergeDungeon", mergeDungeon);
    fields.Reference("grid", grid);
    debug = fields.Bool("debug", false);
    showStats = fields.Bool("showStats", true);
}

void Generator::Awake() {
    Subscribe();
}

// The statistics hook hears a generation before the merge does, so it subscribes as soon as the
// scene wakes, not on the first frame: a level is generated before then.
void Generator::Subscribe() {
    if (subscribed_ || !runtimeDungeon) return;
    // As the gate, this object answers MayPlaceProps for the layout generator; OnDestroy takes it
    // back so that no pointer to a destroyed component remains there.
    runtimeDungeon->SetGate(this);
    subscription_ = runtimeDungeon->SubscribeStatus(
        [this](engine::DungeonLayoutGenerator& generator, engine::GenerationStatus status) {
            OnGenerationStatusChanged(generator, status);
        });
    subscribed_ = true;
}

void Generator::OnDestroy() {
    if (subscribed_ && runtimeDungeon) {
        runtimeDungeon->UnsubscribeStatus(subscription_);
        runtimeDungeon->SetGate(nullptr);
    }
    subscribed_ = false;
}

bool Generator::MayPlaceProps() const {
    const DungeonManager* manager = DungeonManager::Instance();
    // Props are refused only while a DungeonManager is restoring a level. Without a manager they
    // are allowed.
    return !(manager && manager->RestoringDungeon());
}

void Generator::GenerateInternal(int32_t dungeonLevel) {
    // Does nothing if Awake already subscribed. Otherwise the statistics hook is set here, still
    // ahead of the merge's Init and of Generate.
    Subscribe();
    if (mergeDungeon) mergeDungeon->Init();
    if (spawnResources) spawnResources->Init();
    if (!runtimeDungeon) {
        engine::Log::Error("Generator on " + gameObject().name() + ": no layout generator; no level is made");
        return;
    }
    // Levels are 0-based, so with 5 levels the index 5 is refused. The layout generator then keeps
    // its earlier flow and rooms.
    if (dungeonLevel < 0 || dungeonLevel >= LevelCount()) {
        engine::Log::Error("Generator on " + gameObject().name() + ": no flow for level " +
                           std::to_string(dungeonLevel) + "; no level is made");
        return;
    }
    runtimeDungeon->SetFlow(dungeonFlows[static_cast<size_t>(dungeonLevel)]);
    runtimeDungeon->Generate();
}

// GenerateNew and Restore differ only in the resource spawner. Neither touches the manager's
// restoring flag, so MayPlaceProps answers as the manager last left it.
void Generator::GenerateNew(int32_t dungeonLevel) {
    if (spawnResources) spawnResources->SetActive(true);
    GenerateInternal(dungeonLevel);
}

void Generator::Restore(int32_t dungeonLevel) {
    if (spawnResources) spawnResources->SetActive(false);
    GenerateInternal(dungeonLevel);
}

void Generator::SetSeed(int32_t seed) {
    // Only stores the seed; the layout changes at the next Generate.
    if (runtimeDungeon) runtimeDungeon->seed = seed;
}

int32_t Generator::GetSeed() const {
    return runtimeDungeon ? runtimeDungeon->seed : 0;
}

// Removes tiles only. Enemies and scene items are cleared separately by
// DungeonManager::ChangeDungeonLevel.
void Generator::ClearLevel() {
    if (!grid) return;
    for (engine::Tilemap* map : grid->GetComponentsInChildren<engine::Tilemap>(true)) map->ClearAllTiles();
}

engine::Vector3 Generator::GetCenterOfExitRoom() const {
    if (!runtimeDungeon) return {};
    const engine::GeneratedRoom* exit = nullptr;
    for (const engine::GeneratedRoom& room : runtimeDungeon->Rooms()) {
        if (!room.placement.onMainPath) continue;
        // The deepest room on the main path counts as the exit: of depths 0, 0.5 and 1 the last
        // wins, and a branch room is passed over at any depth. On a tie the first room found is
        // kept, and with no main path room the result is the origin.
        if (!exit || room.placement.normalizedDepth > exit->placement.normalizedDepth) exit = &room;
    }
    return exit ? exit->position : engine::Vector3{};
}

void Generator::OnGenerationStatusChanged(engine::DungeonLayoutGenerator& generator, engine::GenerationStatus status) {
    // The text is built only for a completed generation with debug on; otherwise infoText keeps
    // its earlier content.
    if (status != engine::GenerationStatus::Complete || !debug) return;
    const engine::GenerationStats& stats = generator.Stats();
    infoText.clear();
    infoText += "Seed: " + std::to_string(stats.seed) + "\n\n";
    infoText += "## TIME TAKEN ##\n";
    infoText += "\tPre-Processing:\t\t" + Ms(stats.preProcessingMs) + " ms\n";
    infoText += "\tMain Path Generation:\t" + Ms(stats.mainPathMs) + " ms\n";
    infoText += "\tBranch Path Generation:\t" + Ms(stats.branchPathMs) + " ms\n";
    infoText += "\tPost-Processing:\t\t" + Ms(stats.postProcessingMs) + " ms\n";
    infoText += "\t-------------------------------------\n";
    infoText += "\tTotal:\t\t\t" + Ms(stats.TotalMs()) + " ms\n\n";
    infoText += "## ROOM COUNT ##\n";
    infoText += "\tMain Path: " + std::to_string(stats.mainPathRooms) + "\n";
    infoText += "\tBranch Paths: " + std::to_string(stats.branchPathRooms) + "\n";
    infoText += "\t-------------------\n";
    infoText += "\tTotal: " + std::to_string(stats.TotalRooms()) + "\n\n";
    infoText += "Retry Count: " + std::to_string(stats.retryCount) + "\n\n";
    infoText += "Press 'F1' to toggle this information\n";
    infoText += "Press 'R' to generate a new layout\n";
    // Runs last, so an optional hook can append to, or alter, the finished text.
    if (GetAdditionalText) GetAdditionalText(infoText);
}

}  // namespace BrindleMark::Dungeon

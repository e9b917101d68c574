/*
 * Runs the cave's levels: it records the level being left, clears the scene, and rebuilds the next
 * one from its record or makes it new. Records sit in a list indexed by level, and a load ends in
 * LoadDungeon when the slot is filled or in GenerateNewDungeon when it is not. Storing and
 * restoring a scene carry that list and the common record to and from the save's string
 * dictionary, under keys that name the game day. AfterSceneLoad has to find the Generator first,
 * because the keys, the slot count and the level building all depend on it.
 */
#include "dungeon/levels/DungeonManager.h"

#include <string_view>

#include "core/constants/Tags.h"
#include "core/events/EventHandler.h"
#include "core/scenes/SceneControllerManager.h"
#include "dungeon/enemies/EnemiesManager.h"
#include "dungeon/levels/ChangeDungeonLevelTo.h"
#include "dungeon/levels/Generator.h"
#include "dungeon/levels/SpawnResourcesTilemap.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/RunSeed.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SystemClock.h"
#include "platform/inventory/InvItemObject.h"
#include "world/items/SceneItemsManager.h"
#include "world/time/TimeManager.h"

namespace BrindleMark::Dungeon {

HOLLOWMERE_REGISTER_COMPONENT(DungeonManager)

namespace {

using Enemies = NPC::Enemies::EnemiesManager;

constexpr std::string_view kCaveScene = "Scene4_Dungeon";

// The clock (or a pinned run seed) makes each level new; the level's key tells apart levels made at one moment (a
// pinned clock in a repeated run, or two levels within a clock tick), so each day and depth has its own.
int32_t SeedFromClock(std::string_view levelKey) {
    // An FNV-1a hash of the key. The byte cast keeps a negative char from spreading its sign bits,
    // and unsigned arithmetic makes the overflow wrap.
    uint32_t hash = 2166136261u;
    for (const char c : levelKey) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    const uint64_t start = engine::RunSeed::For("cave levels").value_or(engine::SystemClock::NowTicks());
    // Only the low 32 bits of the start value count. With equal starts, two levels get different
    // seeds exactly when the hashes of their keys differ.
    return static_cast<int32_t>(static_cast<uint32_t>(start) ^ hash);
}

// Under a pinned run seed the engine's random starts every level afresh from the pin and the level's
// seed, so the props a level draws and its enemies' moves follow from the level alone, not from all
// that drew before it in the run. Unpinned, the stream runs on as always.
void StartLevelRandom(int32_t levelSeed) {
    if (const auto pinned = engine::RunSeed::For("cave level props"))
        engine::Random::InitState(static_cast<uint32_t>(*pinned ^ static_cast<uint32_t>(levelSeed)));
}

std::string ActiveSceneName() {
    return engine::SceneManager::GetActiveScene().name();
}

}  // namespace

std::string DungeonManager::ISaveableName() const {
    return gameObject().name();
}

void DungeonManager::OnNoUniqueID() {
    engine::Log::Error("DungeonManager on " + gameObject().name() + " has no unique ID; the cave cannot be saved");
}

void DungeonManager::Subscribe(Subscriptions& to) {
    to.Add(EventHandler::AfterSceneLoadEvent, this, &DungeonManager::AfterSceneLoad);
    to.Add(EventHandler::BeforeSceneUnloadEvent, this, &DungeonManager::BeforeSceneUnload);
}

// The level is stored before the event is raised, so a listener that asks DungeonLevel() gets the
// new value. The range is not checked and no level is built here; ChangeDungeonLevel does both
// around this call.
void DungeonManager::SetDungeonLevel(int32_t level) {
    dungeonLevel = level;
    DungeonLevelChanged.Raise(level);
}

// Only the presence of a Generator makes a scene a dungeon. The flag and level are set before the
// event, so listeners can query them. The level records are left as they are.
void DungeonManager::AfterSceneLoad(const std::string&) {
    dungeonGenerator = engine::FindObjectOfType<Generator>();
    if (dungeonGenerator) {
        dungeonLevel = 0;
        isInDungeon = true;
        DungeonLevelChanged.Raise(0);
    } else {
        isInDungeon = false;
    }
}

void DungeonManager::BeforeSceneUnload() {
    // The flag still describes the scene being unloaded; it changes only at the next
    // AfterSceneLoad.
    if (!isInDungeon) return;
    if (Enemies* enemies = Enemies::Instance()) enemies->ClearAllEnemiesOnScene();
}

int32_t DungeonManager::SlotCount() const {
    return dungeonGenerator ? dungeonGenerator->LevelCount() : 0;
}

void DungeonManager::EnsureSlots() {
    // An existing list keeps its size, which is why SaveCurrentDungeonLevel checks the level
    // against the list and not against SlotCount().
    if (!dungeonSaveData) dungeonSaveData.emplace(static_cast<size_t>(SlotCount()));
}

void DungeonManager::SetSpawnerActive(bool active) const {
    if (dungeonGenerator && dungeonGenerator->spawnResources) dungeonGenerator->spawnResources->SetActive(active);
}

// Empty outside a dungeon. For level 0 on day 5 of year 1 the key is the scene name, the infix, 5,
// the season's text and 10. Without a TimeManager the date counts as day 1 of Spring, year 1. A
// new day changes the key of each level, so records made earlier no longer match on restore.
std::string DungeonManager::GetDungeonKey(int32_t level) const {
    if (!isInDungeon) return {};
    const TimeManager* time = TimeManager::Instance();
    const int32_t day = time ? time->Day() : 1;
    const ::Season season = time ? time->Season() : ::Season::Spring;
    const int32_t year = time ? time->Year() : 1;
    return ActiveSceneName() + std::string(kLevelKeyInfix) + std::to_string(day) + std::string(ToString(season)) +
           std::to_string(year) + std::to_string(level);
}

std::string DungeonManager::GetDungeonCommonInfoKey() const {
    return isInDungeon ? ActiveSceneName() : std::string{};
}

// ---- Levels ----

void DungeonManager::ChangeDungeonLevel(int32_t level) {
    // Refused before anything is saved or cleared, so the present level stays untouched.
    if (level < 0) {
        engine::Log::Warning("DungeonManager: there is no level above the first; level " + std::to_string(level) +
                             " is not shown");
        return;
    }
    if (!dungeonGenerator) return;
    const int32_t count = SlotCount();
    // Raised before the load, since RestoreLevelTeleports reads it at the end of the load. With 5
    // levels and a deepest index of 2, going to 3 stores 3 and leaves the teleports to 3 visible;
    // asking for 5 stores nothing.
    if (dungeonCommonSaveData.GetCaveDeepestLevel() < level && level < count)
        dungeonCommonSaveData.SetCaveDeepestLevel(level);
    // Has to come before the clearing and before the level changes: it reads the enemies and items
    // still in the scene and files them under the present dungeonLevel.
    SaveCurrentDungeonLevel();
    dungeonGenerator->ClearLevel();
    if (Enemies* enemies = Enemies::Instance()) enemies->ClearAllEnemiesOnScene();
    if (SceneItemsManager* items = SceneItemsManager::Instance()) items->DestroySceneItems();
    const int32_t old = dungeonLevel;
    // For a level past the last, dungeonLevel stays as it was, and the load below rebuilds the
    // present level from the record just saved.
    if (level < count) SetDungeonLevel(level);
    LoadCurrentDungeonLevel();
    if (engine::GameObject* player = engine::GameObject::FindWithTag(std::string(Tags::Player))) {
        // From 1 to 2 the player lands at the fixed entry point; from 2 to 1, or when the level
        // did not change, in the exit room. This follows the load because the exit room is looked
        // up among the generator's present rooms.
        if (old < dungeonLevel)
            player->transform().SetPosition({-3, 1, 0});
        else
            player->transform().SetPosition(dungeonGenerator->GetCenterOfExitRoom());
    }
    const SceneControllerManager* scenes = SceneControllerManager::Instance();
    // Listeners get the serial number, so index 0 is reported as 1.
    EventHandler::CallDungeonLevelReached(scenes ? scenes->CurrentScene() : SceneName::Scene4_Dungeon,
                                          dungeonLevel + 1);
}

void DungeonManager::SaveCurrentDungeonLevel() {
    if (!dungeonGenerator) return;
    DungeonSaveData record;
    record.dungeonKey = GetDungeonKey(dungeonLevel);
    record.seed = dungeonGenerator->GetSeed();
    record.dungeonData = SaveDungeonData();
    EnsureSlots();
    record.items = SaveDungeonItems();
    // A level without a slot is dropped here; otherwise the new record replaces the whole slot.
    if (dungeonLevel < 0 || dungeonLevel >= static_cast<int32_t>(dungeonSaveData->size())) return;
    (*dungeonSaveData)[static_cast<size_t>(dungeonLevel)] = std::move(record);
}

void DungeonManager::LoadCurrentDungeonLevel() {
    const bool held = dungeonSaveData && dungeonLevel >= 0 &&
                      dungeonLevel < static_cast<int32_t>(dungeonSaveData->size()) &&
                      (*dungeonSaveData)[static_cast<size_t>(dungeonLevel)];
    if (!held) {
        GenerateNewDungeon();
        return;
    }
    // Copied, so the rebuild does not depend on the slot staying unchanged while it runs.
    const DungeonSaveData record = *(*dungeonSaveData)[static_cast<size_t>(dungeonLevel)];
    LoadDungeon(record, dungeonCommonSaveData);
}

// Rebuilds the present dungeonLevel from the record: the same seed gives the layout its starting
// point, then enemies and items are put back into the finished level. It does not set
// dungeonLevel, so the caller must pass a record that belongs to it.
void DungeonManager::LoadDungeon(const DungeonSaveData& dungeonSave, const DungeonCommonSaveData& commonSaveData) {
    if (!dungeonGenerator) return;
    seed = dungeonSave.seed;
    dungeonGenerator->SetSeed(dungeonSave.seed);
    // Set before generating, because Generator::MayPlaceProps refuses props while it is true. The
    // resource spawner is switched off as well, or new resources would be added to the recorded
    // items. The flag stays true until GenerateNewDungeon clears it.
    restoringDungeon = true;
    SetSpawnerActive(false);
    StartLevelRandom(seed);
    dungeonGenerator->GenerateInternal(dungeonLevel);
    RestoreDungeonData(dungeonSave.dungeonData);
    RestoreDungeonItems(dungeonSave.items);
    // The callers in this class pass the member itself, so nothing changes for them. Another
    // record would replace the one in play before the teleports are judged by it.
    dungeonCommonSaveData = commonSaveData;
    RestoreLevelTeleports(dungeonCommonSaveData.GetCaveDeepestLevel());
}

// The counterpart of LoadDungeon: a fresh seed, with props and resources allowed. No slot is
// written; the level gets its record when SaveCurrentDungeonLevel next runs.
void DungeonManager::GenerateNewDungeon() {
    if (!dungeonGenerator) return;
    const int32_t made = SeedFromClock(GetDungeonKey(dungeonLevel));
    restoringDungeon = false;
    seed = made;
    dungeonGenerator->SetSeed(made);
    SetSpawnerActive(true);
    StartLevelRandom(made);
    dungeonGenerator->GenerateInternal(dungeonLevel);
    RestoreLevelTeleports(dungeonCommonSaveData.GetCaveDeepestLevel());
}

std::string DungeonManager::SaveDungeonData() {
    return Enemies::GetEnemiesStringData();
}

void DungeonManager::RestoreDungeonData(const std::string& text) {
    Enemies::SetEnemiesFromStringData(text);
}

std::vector<std::optional<SceneItemInfo>> DungeonManager::SaveDungeonItems() {
    std::vector<std::optional<SceneItemInfo>> items;
    const SceneItemsManager* manager = SceneItemsManager::Instance();
    if (!manager) return items;
    std::vector<engine::InvItemObject*> present;
    for (engine::InvItemObject* object : engine::FindObjectsOfType<engine::InvItemObject>())
        if (!object->gameObject().IsBeingDestroyed()) present.push_back(object);
    for (SceneItemInfo& info : manager->FillSceneItemInfo(present)) items.emplace_back(std::move(info));
    return items;
}

void DungeonManager::RestoreDungeonItems(const std::vector<std::optional<SceneItemInfo>>& items) {
    SceneItemsManager* manager = SceneItemsManager::Instance();
    if (!manager || items.empty()) return;
    std::vector<SceneItemInfo> present;
    for (const auto& item : items)
        if (item) present.push_back(*item);
    manager->InstantiateSceneItems(present);
}

// With a deepest index of 3, a teleport to 3 stays and one to 4 is hidden. It has to run after the
// level is generated, so that its teleports can be found.
void DungeonManager::RestoreLevelTeleports(int32_t deepestLevel) {
    for (ChangeDungeonLevelTo* teleport : engine::FindObjectsOfType<ChangeDungeonLevelTo>())
        if (teleport->levelIndex() > deepestLevel) teleport->gameObject().SetActive(false);
}

// ---- Bosses ----

void DungeonManager::AddBossPeaceful(EnemyType type) {
    dungeonCommonSaveData.AddBossPeaceful(type);
    EventHandler::CallBossMadeDecision(type, "BossPeaceful");
}

void DungeonManager::BossAttackDecision(EnemyType type) {
    EventHandler::CallBossMadeDecision(type, "BossAttack");
}

int32_t DungeonManager::GetDeepestDungeonLevel(SceneName scene) const {
    if (scene != SceneName::Scene4_Dungeon) return -1;
    DungeonCommonSaveData stored;
    const std::string caveScene(kCaveScene);
    // The scene name serves as both scene and record key, matching GetDungeonCommonInfoKey for the
    // cave. This reads what was last stored, not the progress in play, and works from any scene.
    if (!ReadSceneRecord(caveScene, caveScene, stored, [](const std::string& error) {
            return "DungeonManager: the cave's common record does not read (" + error + ")";
        }))
        return -1;
    // Without this check an empty list would read as index 0 and be reported as level 1.
    if (!stored.commonDungeonKeys || stored.commonDungeonKeys->empty()) return -1;
    return stored.GetCaveDeepestLevel() + 1;
}

// ---- Saving ----

void DungeonManager::ISaveableLoad(const GameSave& gameSave) {
    const auto* found = gameSave.gameObjectData.Find(iSaveableUniqueID);
    // A save with no entry for this object starts a new level and skips the base load. Outside a
    // dungeon scene GenerateNewDungeon returns at once.
    if (!found || !*found) {
        GenerateNewDungeon();
        return;
    }
    PerSceneSaveableBase::ISaveableLoad(gameSave);
}

void DungeonManager::ISaveableStoreScene(const std::string& sceneName) {
    // The old entry goes first, even when the early return below means that nothing replaces it.
    if (gameObjectSave) gameObjectSave->sceneData.Remove(sceneName);
    if (!isInDungeon || !dungeonGenerator) return;
    SceneSave scene;
    SaveCurrentDungeonLevel();
    for (int32_t level = 0; dungeonSaveData && level < static_cast<int32_t>(dungeonSaveData->size()); ++level) {
        const auto& record = (*dungeonSaveData)[static_cast<size_t>(level)];
        // The key is built from today's date, while the record's own dungeonKey names the day it
        // was made. A level left on day 5 and stored on day 6 therefore sits under day 6's key
        // with a day 5 dungeonKey, and the restore rejects it.
        if (record) scene.Strings().Set(GetDungeonKey(level), engine::inv::WrapToJson(*record));
    }
    scene.Strings().Set(GetDungeonCommonInfoKey(), engine::inv::WrapToJson(dungeonCommonSaveData));
    ReplaceSceneRecord(sceneName, std::move(scene));
}

void DungeonManager::ISaveableRestoreScene(const std::string& sceneName) {
    const SceneSave* scene = gameObjectSave ? gameObjectSave->sceneData.Find(sceneName) : nullptr;
    if (scene && scene->stringDictionary) {
        // Starts from empty slots, so a level whose record is absent, unreadable or from another
        // day is generated anew when entered.
        dungeonSaveData.emplace(static_cast<size_t>(SlotCount()));
        for (int32_t level = 0; level < SlotCount(); ++level) {
            const std::string key = GetDungeonKey(level);
            DungeonSaveData record;
            if (!ReadSceneRecord(sceneName, key, record, [&](const std::string& error) {
                    return "DungeonManager: the record of cave level " + std::to_string(level + 1) +
                           " does not read (" + error + "); the level is made anew";
                }))
                continue;
            if (!record.dungeonKey.empty() && record.dungeonKey == key)
                (*dungeonSaveData)[static_cast<size_t>(level)] = std::move(record);
        }
        DungeonCommonSaveData common;
        // Read into a local first, so a failed read leaves the common record in play whole.
        if (ReadSceneRecord(sceneName, GetDungeonCommonInfoKey(), common, [](const std::string& error) {
                return "DungeonManager: the cave's common record does not read (" + error +
                       "); the one in play is kept";
            }))
            dungeonCommonSaveData = std::move(common);
    }
    if (!isInDungeon) return;
    // Only slot 0 is used here; the other records wait until ChangeDungeonLevel reaches their
    // level. If no scene was stored, the list already in memory decides.
    if (dungeonSaveData && !dungeonSaveData->empty() && (*dungeonSaveData)[0])
        LoadDungeon(*(*dungeonSaveData)[0], dungeonCommonSaveData);
    else
        GenerateNewDungeon();
}

}  // namespace BrindleMark::Dungeon

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/events/Event.h"
#include "core/save/PerSceneSaveableBase.h"
#include "core/save/SavePriorities.h"
#include "core/save/SaveableManager.h"
#include "core/scenes/SceneName.h"
#include "core/types/EnemyType.h"
#include "dungeon/levels/DungeonCommonSaveData.h"
#include "dungeon/levels/DungeonSaveData.h"
#include "platform/engine/Object.h"

namespace BrindleMark::Dungeon {

class Generator;

// Runs the cave: whether the active scene is a dungeon (it holds a Generator), the present level,
// one record per level of the game day (a level left and entered again the same day comes back as
// it was), and the common record (deepest level reached, boss entries). Stored per dungeon scene:
// level key of each recorded level -> its record, the scene's name -> the common record.
class DungeonManager : public SaveableManager<DungeonManager, PerSceneSaveableBase> {
public:
    static constexpr std::string_view kLevelKeyInfix = "daySeasonYearDungeonLevel";

    // True while the active scene is a dungeon scene; set after every scene load.
    bool isInDungeon = false;

    bool IsInDungeon() const { return isInDungeon; }
    bool RestoringDungeon() const { return restoringDungeon; }
    int32_t Seed() const { return seed; }
    // 0-based.
    int32_t DungeonLevel() const { return dungeonLevel; }
    // Stores the level and raises DungeonLevelChanged with it.
    void SetDungeonLevel(int32_t level);
    // The level as shown to the player: the first level is 1.
    int32_t DungeonLevelSerialNumber() const { return dungeonLevel + 1; }
    Generator* DungeonGenerator() const { return dungeonGenerator.get(); }

    // The new 0-based level: on entering a dungeon scene (0), from the setter and from
    // ChangeDungeonLevel when the level asked for exists.
    Event<int32_t> DungeonLevelChanged;

    // Records the level left, shows the level asked for (rebuilt from its record or made anew) and
    // places the player: at (-3, 1, 0) going down, at the exit room otherwise. A level beyond the
    // last rebuilds the present one; one below 0 is refused.
    void ChangeDungeonLevel(int32_t level);
    // For the cave scene, the deepest level reached as a serial number, from the stored record; -1
    // for other scenes or while nothing is stored.
    int32_t GetDeepestDungeonLevel(SceneName scene) const;
    std::string GetDungeonKey() const { return GetDungeonKey(dungeonLevel); }
    std::string GetDungeonKey(int32_t level) const;
    std::string GetDungeonCommonInfoKey() const;

    void SaveCurrentDungeonLevel();
    void LoadCurrentDungeonLevel();
    void LoadDungeon(const DungeonSaveData& dungeonSave, const DungeonCommonSaveData& commonSaveData);
    void GenerateNewDungeon();
    static std::string SaveDungeonData();
    static void RestoreDungeonData(const std::string& text);
    static std::vector<std::optional<SceneItemInfo>> SaveDungeonItems();
    static void RestoreDungeonItems(const std::vector<std::optional<SceneItemInfo>>& items);
    // Hides the level's teleports to levels deeper than deepestLevel (an index); shows none.
    void RestoreLevelTeleports(int32_t deepestLevel);

    bool HasKeyForBossInDungeon(EnemyType type) { return dungeonCommonSaveData.IsCaveBossDefeated(type); }
    void SetKeyForBossInDungeon(EnemyType type) { dungeonCommonSaveData.AddBossToDefeated(type); }
    void RemoveBossFromDefeated(EnemyType type) { dungeonCommonSaveData.RemoveBossFromDefeated(type); }
    void RemoveBossPeaceful(EnemyType type) { dungeonCommonSaveData.RemoveBossPeaceful(type); }
    // Records the peaceful entry (once) and raises OnBossMadeDecision with "BossPeaceful" every time.
    void AddBossPeaceful(EnemyType type);
    // Raises OnBossMadeDecision with "BossAttack"; nothing is stored.
    void BossAttackDecision(EnemyType type);

    const std::optional<std::vector<std::optional<DungeonSaveData>>>& LevelRecords() const { return dungeonSaveData; }
    DungeonCommonSaveData& CommonRecord() { return dungeonCommonSaveData; }

    // ISaveable
    int SavePriority() const override { return SavePriorities::Save::DEFAULT; }
    int LoadPriority() const override { return SavePriorities::Load::DEFAULT; }
    std::string ISaveableName() const override;
    void ISaveableLoad(const GameSave& gameSave) override;
    void ISaveableStoreScene(const std::string& sceneName) override;
    void ISaveableRestoreScene(const std::string& sceneName) override;

private:
    void OnNoUniqueID() override;
    void Subscribe(Subscriptions& to) override;
    void AfterSceneLoad(const std::string& sceneName);
    void BeforeSceneUnload();
    int32_t SlotCount() const;
    void EnsureSlots();
    void SetSpawnerActive(bool active) const;

    int32_t dungeonLevel = 0;
    int32_t seed = 0;
    bool restoringDungeon = false;
    engine::Ref<Generator> dungeonGenerator;
    std::optional<std::vector<std::optional<DungeonSaveData>>> dungeonSaveData;
    DungeonCommonSaveData dungeonCommonSaveData;
};

}  // namespace BrindleMark::Dungeon

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/KeptRecords.h"
#include "core/save/PerSceneSaveableBase.h"
#include "core/save/SavePriorities.h"
#include "core/save/SaveableManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "villagers/animals/AnimalInfo.h"
#include "villagers/animals/AnimalRecordData.h"

class AnimalEntry;
class BuildingCoop;

// Owns every farm animal's saved record: each animal house keeps one list of animal texts and
// one of trough texts under its interior key. The house drives the moves between inside and
// outside and the feeding while the player is away through the operations below.
// Content fields (optional): "houseInfo": {"exitFromInsideOfBuildingTile": [x, y],
// "exitFromOutsideOfBuildingTile": [x, y]} used for every species.
class AnimalsManager : public SaveableManager<AnimalsManager, PerSceneSaveableBase> {
public:
    static constexpr std::string_view SAVE_DATA_KEY = "AnimalM";
    static constexpr int MINUTES_WITHOUT_PLAYER_THRESHOLD_AFTER_WHICH_CHANGES_BEGIN = 10;

    struct CurrentAnimalHouseInfo {
        bool doorOpened = false;
        engine::Vector3Int position{};
    };

    // One trough's text: its building key, TAB, the ID of the item in it, TAB, the amount.
    struct AnimalTroughInfo {
        std::string troughName;
        uint32_t id = 0;
        int32_t amount = 0;
    };

    struct AnimalsSaveData {
        static constexpr std::string_view TypeName = "AnimalsManager+AnimalsSaveData";
        std::optional<std::vector<std::string>> animals;
        std::optional<std::vector<std::string>> animalTroughs;
        template <class V>
        void Visit(V& v) {
            v("animals", animals);
            v("animalTroughs", animalTroughs);
        }
    };

    // The house the player last entered; the animals inside read it.
    CurrentAnimalHouseInfo currentAnimalHouseInfo;
    AnimalHouseInfo houseInfo;

    // --- Called by the animal house ---
    // Brings the first animal still inside out in front of the door; false when none is inside.
    bool SpawnOutsideOneAnimalFromInsideOfBuilding(BuildingCoop& coop);
    // Catches the stored animals up on the meals of the time the player was away and stamps the
    // house; nothing without stored animals.
    void WithoutPlayerAnimalsHaveEaten(BuildingCoop& coop, bool hourPassed, bool doorOpened);
    // The house was loaded: its live animals are made again from its list.
    void SpawnAnimalsOutsideBuilding(BuildingCoop& coop);
    // The live animals of the house go back into its list (one record per animal).
    void SaveAnimalsOutsideBuilding(const BuildingCoop& coop);
    bool CheckHasAnimalsInsideTheBuildingCoop(const BuildingCoop& coop) const;

    // --- Records ---
    std::vector<AnimalEntry*> GetAllAnimalEntries() const;
    // False (both lists none) when the key has no readable record.
    bool GetItemsForScene(const std::string& key, std::optional<std::vector<std::string>>& animals,
                          std::optional<std::vector<std::string>>& troughs) const;
    // Replaces the key's record; an absent list stays absent.
    void SaveDataForScene(const std::string& key, const std::optional<std::vector<std::string>>& animals,
                          const std::optional<std::vector<std::string>>& troughs);
    // Missing or unreadable numbers read as 0.
    static AnimalTroughInfo ParseAnimalTroughFromString(const std::string& text);
    static std::string AnimalTroughToString(const std::string& troughKey, uint32_t id, int32_t amount);
    // A live record under the animals' parent of the active scene.
    AnimalEntry* InstantiateAnimalFromRecord(const AnimalRecordData& record, BuildingCoop* coop);

    // ISaveable
    int SavePriority() const override { return SavePriorities::Save::ANIMALS; }
    int LoadPriority() const override { return SavePriorities::Load::ANIMALS; }
    std::string ISaveableName() const override;
    void ISaveableStoreScene(const std::string& sceneName) override;
    void ISaveableRestoreScene(const std::string& sceneName) override;

    void Configure(const engine::ConfigNode& fields) override;

private:
    void OnNoUniqueID() override;
    static bool PlayerInBuilding();
    static std::string KeyOf(const BuildingCoop& coop);
    std::vector<AnimalEntry*> LiveEntriesOf(const std::string& coopKey) const;
    engine::Vector3 OutsideExit(const BuildingCoop& coop) const;

    // Animal texts of the restored interior that do not read as an animal.
    KeptRecords<std::string> unreadable_;
};

#pragma once

#include <cstdint>
#include <map>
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
#include "platform/engine/Routine.h"
#include "villagers/animals/AnimalInfo.h"
#include "villagers/animals/AnimalRecordData.h"

namespace engine {
class InvItem;
class InvItemDefinition;
}  // namespace engine
class AnimalEntry;
class BuildingCoop;

// Owns every farm animal's saved record: each animal house keeps one list of animal texts and
// one of trough texts under its interior key. The house drives the moves between inside and
// outside and the feeding while the player is away through the operations below.
// The species come from the items of the category "Animal": each one's "AnimalEntry" template
// carries the species' record (its "animalInfo").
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
    // The records made by the last scene restore, in stored order.
    std::vector<engine::Ref<AnimalEntry>> restoredAnimalEntries;
    engine::RoutineHandle cr_animalGoInside;
    static constexpr float kSecondsBetweenAnimalsGoingInside = 5.0f;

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
    // None, with a logged error, when the ID or the amount is missing or unreadable.
    static std::optional<AnimalTroughInfo> ParseAnimalTroughFromString(const std::string& text);
    static std::string AnimalTroughToString(const std::string& troughKey, uint32_t id, int32_t amount);

    static AnimalRecordData LoadEntry(std::string_view text);
    static AnimalRecordData SaveEntry(const AnimalEntry& entry);
    static AnimalRecordData SaveEntry(const AnimalRecordData& record) { return record; }
    // A live record of a stored text; none when the text does not read or its species is unknown.
    AnimalEntry* InstantiateAnimalFromString(const std::string& text);
    AnimalEntry* InstantiateAnimalInternal(const engine::Vector3& position, const engine::Vector3& offset,
                                           const std::string& templateName, const AnimalRecordData& record,
                                           BuildingCoop* coop, bool spawnOnRandomPos);
    // A bought animal at the cursor's cell; the first of an empty scene is female.
    AnimalEntry* InstantiateAnimal(const engine::InvItem& item);
    // The mood pass: moods and daily products by the males per female of the set.
    static void InitialiseAnimalStatsAndProducts(const std::vector<AnimalEntry*>& records);
    // Starts the dusk routine at going-inside hours while the player is inside with restored
    // records, and stops it outside those hours.
    void CheckIfAnimalsShouldGoInsideOfBuilding();
    engine::Routine AnimalsGoInside();
    // The record template of a species; empty when no item carries it.
    std::string TemplateOf(AnimalType type);

    // ISaveable
    int SavePriority() const override { return SavePriorities::Save::ANIMALS; }
    int LoadPriority() const override { return SavePriorities::Load::ANIMALS; }
    std::string ISaveableName() const override;
    void ISaveableStoreScene(const std::string& sceneName) override;
    void ISaveableRestoreScene(const std::string& sceneName) override;

    void OnDisable() override;

private:
    void Subscribe(Subscriptions& to) override;
    void OnAfterSceneLoad(const std::string& sceneName);
    void OnAdvanceGameHour(const ::TimeInfo& time);
    void OnBeforeSceneUnload();
    void StopGoingInside();
    void EnsureSpeciesTables();
    std::map<AnimalType, std::string> animalPrefabsDictionary;
    std::map<AnimalType, const engine::InvItemDefinition*> animalDefenitionDictionary;
    std::map<AnimalType, std::shared_ptr<const AnimalInfo>> species_;
    bool tablesBuilt_ = false;
    bool subscribed_ = false;
    void OnNoUniqueID() override;
    static bool PlayerInBuilding();
    static std::string KeyOf(const BuildingCoop& coop);
    std::vector<AnimalEntry*> LiveEntriesOf(const std::string& coopKey) const;
    engine::Vector3 OutsideExit(const BuildingCoop& coop, AnimalType type);

    // Animal texts of the restored interior that do not read as an animal.
    KeptRecords<std::string> unreadable_;
};

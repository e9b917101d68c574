#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/GameSave.h"
#include "core/save/KeptRecords.h"
#include "core/save/PerSceneSaveableBase.h"
#include "core/save/SavePriorities.h"
#include "core/save/SaveableManager.h"

namespace BrindleMark::ItemSpawner {

// Records which forest spawners each scene has; restoring a scene's record makes them catch up.
class SpawnerManager : public SaveableManager<SpawnerManager, PerSceneSaveableBase> {
public:
    static constexpr std::string_view SAVE_DATA_KEY = "sp";

    struct SpawnerInfo {
        static constexpr std::string_view TypeName = "BrindleMark.ItemSpawner.SpawnerManager+SpawnerInfo";
        std::string guid;
        std::string info;
        template <class V>
        void Visit(V& v) {
            v("guid", guid);
            v("info", info);
        }
    };

    struct SaveDataContainer {
        static constexpr std::string_view TypeName = "BrindleMark.ItemSpawner.SpawnerManager+SaveDataContainer";
        std::vector<SpawnerInfo> spawners;
        template <class V>
        void Visit(V& v) {
            v("spawners", spawners);
        }
    };

    // False when the scene has no readable record; a damaged one is logged.
    bool GetSpawnerSaveData(const std::string& sceneName, std::vector<SpawnerInfo>& spawners,
                            const SceneSave** sceneSave) const;

    // ISaveable
    int SavePriority() const override { return SavePriorities::Save::DEFAULT; }
    int LoadPriority() const override { return SavePriorities::Load::SPAWNERS; }
    std::string ISaveableName() const override;
    void ISaveableStoreScene(const std::string& sceneName) override;
    void ISaveableRestoreScene(const std::string& sceneName) override;

private:
    void OnNoUniqueID() override;

    // Entries whose spawner the restored scene no longer has.
    KeptRecords<SpawnerInfo> unmatched_;
};

}  // namespace BrindleMark::ItemSpawner

/*
 * Declares the saver's record, its key and its place in the save and load orders, which are set
 * separately.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/PersistentSceneBasicSaver.h"
#include "core/save/SavePriorities.h"

namespace BrindleMark::Achievements {

// Keeps the ids unlocked in this save.
class AchievementSaver : public PersistentSceneBasicSaver {
public:
    static constexpr std::string_view SaveKeyPrefix = "Ach";

    struct SaveData {
        static constexpr std::string_view TypeName = "BrindleMark.Achievements.AchievementSaver+SaveData";
        std::vector<std::string> achieved;
        // Takes the list by reference, so one field description can serve a visitor that reads as
        // well as one that writes.
        template <class V>
        void Visit(V& v) {
            v("achieved", achieved);
        }
    };

    int SavePriority() const override { return SavePriorities::Save::ACHIEVEMENTS; }
    int LoadPriority() const override { return SavePriorities::Load::ACHIEVEMENTS; }

protected:
    // An iSaveableUniqueID of "7" gives the key "Ach7"; savers of this type have distinct keys as
    // long as their ids differ.
    std::string GetSaveKey() const override { return std::string(SaveKeyPrefix) + iSaveableUniqueID; }
    std::optional<engine::InvSerializationRecord> GetSaveData() override;
    void LoadData(const engine::InvSerializationRecord& payload) override;
};

}  // namespace BrindleMark::Achievements

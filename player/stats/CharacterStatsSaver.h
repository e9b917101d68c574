#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/GameSave.h"
#include "core/save/SavePriorities.h"
#include "core/save/SaveableManager.h"
#include "platform/engine/Object.h"
#include "player/stats/SkillInfo.h"

namespace BrindleMark::Stats {
class CharacterStats;
}

// Keeps the player's current health, current energy and every skill's level and experience in
// the save file, under "CharacterStatsSaver" + its unique ID in its "PersistentScene" entry.
class CharacterStatsSaver : public SaveableManager<CharacterStatsSaver> {
public:
    static constexpr std::string_view PersistentSceneKey = "PersistentScene";
    static constexpr std::string_view SAVE_DATA_KEY_PREFIX = "CharacterStatsSaver";

    // The saved record.
    struct SaveStats {
        static constexpr std::string_view TypeName = "CharacterStatsSaver+SaveStats";
        int32_t health = 0;
        int32_t energy = 0;
        std::vector<SkillInfo> skills;
        template <class V>
        void Visit(V& v) {
            v("health", health);
            v("energy", energy);
            v("skills", skills);
        }
    };

    // "characterStats" (path); the player's stats when not set.
    void Configure(const engine::ConfigNode& fields) override;

    std::string SAVE_DATA_KEY() const { return std::string(SAVE_DATA_KEY_PREFIX) + iSaveableUniqueID; }

    // ISaveable
    int SavePriority() const override { return SavePriorities::Save::DEFAULT; }
    int LoadPriority() const override { return SavePriorities::Load::DEFAULT; }
    std::string ISaveableName() const override;
    std::shared_ptr<GameObjectSave> ISaveableSave() override;
    void ISaveableLoad(const GameSave& gameSave) override;
    void ISaveableStoreScene(const std::string&) override {}
    void ISaveableRestoreScene(const std::string&) override {}

    engine::Ref<BrindleMark::Stats::CharacterStats> characterStats;

private:
    void OnNoUniqueID() override;
    BrindleMark::Stats::CharacterStats* Stats();
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/PersistentSceneBasicSaver.h"
#include "core/save/SavePriorities.h"

struct CraftingRecipeSaverSaveData {
    static constexpr std::string_view TypeName = "CraftingRecipeSaver+SaveData";
    // In learning order.
    std::vector<uint32_t> learnedRecipesIDs;
    template <class V>
    void Visit(V& v) {
        v("learnedRecipesIDs", learnedRecipesIDs);
    }
};

// Keeps the recipe book in the save file. Loads after the item objects and before the
// inventories; a save without the record leaves the book as a new game has it.
class CraftingRecipeSaver : public PersistentSceneBasicSaver {
public:
    static constexpr std::string_view SAVE_DATA_KEY_PREFIX = "Recipies";
    using SaveData = CraftingRecipeSaverSaveData;

    std::string SAVE_DATA_KEY() const { return std::string(SAVE_DATA_KEY_PREFIX) + iSaveableUniqueID; }

    int SavePriority() const override { return SavePriorities::Save::RECIPES_AND_FISHING_RECORDS; }
    int LoadPriority() const override { return SavePriorities::Load::RECIPES_AND_FISHING_RECORDS; }

protected:
    std::string GetSaveKey() const override { return SAVE_DATA_KEY(); }
    std::optional<engine::InvSerializationRecord> GetSaveData() override;
    void LoadData(const engine::InvSerializationRecord& payload) override;
};

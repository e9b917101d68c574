#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/types/Crop.h"
#include "core/types/Season.h"
#include "platform/render/Sprite.h"

namespace engine {
class ConfigNode;
class InvItemDefinition;
}  // namespace engine

// A kind of tree: its growth stages in the order of growth.
//
// Stored as a JSON resource under "Data/Trees/" (a fruit tree adds the TreeFruitInfo keys):
//   {"treeStages": [{"daysLength": 3, "treeDurability": 4, "prefab": "OakStage0",
//                    "treeCrops": [{"itemDefenition": "Wood", "minAmount": 1, "maxAmount": 2,
//                                   "probabilityToYieldEachItem": 0.5}],
//                    "spring": {"crown": "Trees/oak_crown_spring", "cut": "...", "trunkTop": "...",
//                               "trunkBase": "...", "ground": "..."}, "summer": {...}, ...,
//                    "hasStump": true, "treeStumpDurability": 2, "stumpCrops": [...],
//                    "treeExp": 5, "treeStumpExp": 2}]}
class TreeInfo {
public:
    static constexpr const char* RESOURCE_FOLDER = "Data/Trees/";

    struct TreeSeason {
        engine::SpriteRef crown, cut, trunkTop, trunkBase, ground;
    };

    struct TreeStage {
        int32_t daysLength = 0;
        int32_t treeDurability = 0;
        std::vector<Crop> treeCrops;
        // The stage object's template, carrying a TreeObject.
        std::string prefab;
        TreeSeason summer, autumn, winter, spring;
        bool hasStump = false;
        int32_t treeStumpDurability = 0;
        std::vector<Crop> stumpCrops;
        int32_t treeExp = 0;
        int32_t treeStumpExp = 0;
    };

    using CropAmounts = std::vector<std::pair<const engine::InvItemDefinition*, int32_t>>;

    virtual ~TreeInfo() = default;

    std::string name;
    std::vector<TreeStage> treeStages;

    int32_t StagesCount() const { return static_cast<int32_t>(treeStages.size()); }
    // The first stage whose running sum of lengths reaches the age; the last one past the total;
    // -1 for a kind without stages.
    int32_t GetTreeStageIndex(int32_t daysOld) const;
    // None outside the array.
    const TreeStage* GetTreeStage(int32_t index) const;
    const TreeSeason* GetTreeSeasonFor(int32_t stageIndex, Season season) const;
    // (stage, sprite set) of that age; both none for a kind without stages.
    std::pair<const TreeStage*, const TreeSeason*> GetPrefabAndTreeSeasonSprites(int32_t daysOld, Season season) const;
    bool IsLastStage(const TreeStage* stage) const;
    CropAmounts GetCropsFromTree(int32_t daysOld, int32_t skillLevel) const;
    CropAmounts GetCropsFromStump(int32_t daysOld, int32_t skillLevel) const;

    // Reads the stage table (and, for a fruit kind, its fruit keys) from an asset node.
    virtual void Read(const engine::ConfigNode& node, const std::string& where);

    // Parses an asset; a TreeFruitInfo when the text has any fruit key. Null (logged) when the
    // text is no JSON object.
    static std::shared_ptr<TreeInfo> FromJson(const std::string& text, const std::string& where);
    // The asset "Data/Trees/<name>", loaded once and shared; null (logged) when missing or broken.
    static std::shared_ptr<TreeInfo> Load(const std::string& name);
    // Forgets the loaded assets (tests register other ones under the same names).
    static void ClearCache();

private:
    static CropAmounts Draw(const std::vector<Crop>& crops, int32_t skillLevel);
};

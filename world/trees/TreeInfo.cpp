/*
 * Reads tree kinds from JSON and answers questions about them by age: which stage, which season's
 * sprites, which crops. Load goes through a cache by name, and FromJson picks the plain or the
 * fruit class before the virtual Read fills it. Stage lookups return pointers into treeStages,
 * which placed trees keep, so the table must not change while a tree uses it.
 */
#include "world/trees/TreeInfo.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/NamedAssets.h"
#include "world/trees/TreeFruitInfo.h"

namespace {

engine::NamedAssets<TreeInfo>& Cache() {
    static engine::NamedAssets<TreeInfo> cache(TreeInfo::RESOURCE_FOLDER, "TreeInfo: no tree kind");
    return cache;
}

engine::SpriteRef ReadSprite(const engine::ConfigNode& node, const std::string& key, const std::string& where) {
    const std::string path = node.String(key);
    // A sprite left out is allowed and stays silent; only a path that leads to no sprite is warned
    // about.
    if (path.empty()) return nullptr;
    engine::SpriteRef sprite = engine::Sprites::Find(path);
    if (!sprite) engine::Log::Warning(where + ": sprite \"" + path + "\" not found");
    return sprite;
}

TreeInfo::TreeSeason ReadSeason(const engine::ConfigNode& node, const std::string& where) {
    TreeInfo::TreeSeason season;
    // A season missing from the asset gives a set of empty sprites instead of a warning for each
    // part.
    if (node.IsNull()) return season;
    season.crown = ReadSprite(node, "crown", where);
    season.cut = ReadSprite(node, "cut", where);
    season.trunkTop = ReadSprite(node, "trunkTop", where);
    season.trunkBase = ReadSprite(node, "trunkBase", where);
    season.ground = ReadSprite(node, "ground", where);
    return season;
}

std::vector<Crop> ReadCrops(const engine::ConfigNode& node, const std::string& key, const std::string& where) {
    std::vector<Crop> crops;
    for (const auto& entry : node.List(key)) crops.push_back(Crop::FromConfig(entry, where + "." + key));
    return crops;
}

int32_t NonNegative(int32_t value, const std::string& where, const char* field) {
    if (value >= 0) return value;
    engine::Log::Error(where + ": " + field + " " + std::to_string(value) + " is negative; 0 is used");
    return 0;
}

}  // namespace

// Each stage lasts up to and including the running sum of lengths. With lengths 3, 4 and 5 the
// sums are 3, 7 and 12: age 3 is stage 0, age 4 is stage 1, age 8 is stage 2. Any age past 12
// stays at the last stage. The sum has 64 bits, so long stages do not overflow it.
int32_t TreeInfo::GetTreeStageIndex(int32_t daysOld) const {
    if (treeStages.empty()) return -1;
    int64_t sum = 0;
    for (size_t i = 0; i < treeStages.size(); ++i) {
        sum += treeStages[i].daysLength;
        if (sum >= daysOld) return static_cast<int32_t>(i);
    }
    return StagesCount() - 1;
}

const TreeInfo::TreeStage* TreeInfo::GetTreeStage(int32_t index) const {
    if (index < 0 || index >= StagesCount()) return nullptr;
    return &treeStages[static_cast<size_t>(index)];
}

const TreeInfo::TreeSeason* TreeInfo::GetTreeSeasonFor(int32_t stageIndex, Season season) const {
    const TreeStage* stage = GetTreeStage(stageIndex);
    if (!stage) return nullptr;
    switch (season) {
        case Season::Summer:
            return &stage->summer;
        case Season::Autumn:
            return &stage->autumn;
        case Season::Winter:
            return &stage->winter;
        // Values other than the four seasons show the spring sprites.
        default:
            return &stage->spring;
    }
}

std::pair<const TreeInfo::TreeStage*, const TreeInfo::TreeSeason*> TreeInfo::GetPrefabAndTreeSeasonSprites(
    int32_t daysOld, Season season) const {
    const int32_t index = GetTreeStageIndex(daysOld);
    return {GetTreeStage(index), GetTreeSeasonFor(index, season)};
}

bool TreeInfo::IsLastStage(const TreeStage* stage) const {
    // The test compares addresses, so it holds only for a pointer into this kind's own table; a
    // copy of the last stage would not count.
    return stage && !treeStages.empty() && stage == &treeStages.back();
}

TreeInfo::CropAmounts TreeInfo::Draw(const std::vector<Crop>& crops, int32_t skillLevel) {
    CropAmounts out;
    out.reserve(crops.size());
    // Amounts are drawn anew on every call, so callers should ask once per drop. Entries without
    // an item definition stay in the list, and DropCrops passes over them.
    for (const Crop& crop : crops) out.emplace_back(crop.ItemDefenition(), crop.GetRandomAmount(skillLevel));
    return out;
}

TreeInfo::CropAmounts TreeInfo::GetCropsFromTree(int32_t daysOld, int32_t skillLevel) const {
    const TreeStage* stage = GetTreeStage(GetTreeStageIndex(daysOld));
    return stage ? Draw(stage->treeCrops, skillLevel) : CropAmounts{};
}

TreeInfo::CropAmounts TreeInfo::GetCropsFromStump(int32_t daysOld, int32_t skillLevel) const {
    const TreeStage* stage = GetTreeStage(GetTreeStageIndex(daysOld));
    return stage ? Draw(stage->stumpCrops, skillLevel) : CropAmounts{};
}

void TreeInfo::Read(const engine::ConfigNode& node, const std::string& where) {
    // Clearing the table invalidates every stage pointer handed out earlier, so a kind must not be
    // read again while trees show it.
    treeStages.clear();
    const auto stages = node.List("treeStages");
    for (size_t i = 0; i < stages.size(); ++i) {
        const engine::ConfigNode& s = stages[i];
        const std::string at = where + ".treeStages[" + std::to_string(i) + "]";
        TreeStage stage;
        // A negative length would make the running sum fall, and stages would no longer follow
        // each other by age.
        stage.daysLength = NonNegative(s.Int("daysLength"), at, "daysLength");
        stage.treeDurability = s.Int("treeDurability");
        stage.treeCrops = ReadCrops(s, "treeCrops", at);
        stage.prefab = s.String("prefab");
        if (stage.prefab.empty()) engine::Log::Error(at + ": the stage names no prefab");
        stage.summer = ReadSeason(s.Child("summer"), at + ".summer");
        stage.autumn = ReadSeason(s.Child("autumn"), at + ".autumn");
        stage.winter = ReadSeason(s.Child("winter"), at + ".winter");
        stage.spring = ReadSeason(s.Child("spring"), at + ".spring");
        stage.hasStump = s.Bool("hasStump");
        stage.treeStumpDurability = s.Int("treeStumpDurability");
        stage.stumpCrops = ReadCrops(s, "stumpCrops", at);
        stage.treeExp = s.Int("treeExp");
        stage.treeStumpExp = s.Int("treeStumpExp");
        treeStages.push_back(std::move(stage));
    }
    // An empty table is logged but the kind is still returned; its stage index is then -1 and its
    // stage null, which the tree handles by building nothing.
    if (treeStages.empty()) engine::Log::Error(where + ": the tree kind has no stages");
}

std::shared_ptr<TreeInfo> TreeInfo::FromJson(const std::string& text, const std::string& where) {
    // Parsing without exceptions yields a discarded value for malformed text. That is not an
    // object either, so the next test covers both cases.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error(where + ": a tree kind must be a JSON object");
        return nullptr;
    }
    static constexpr const char* kFruitKeys[] = {"summerFruit", "autumnFruit",     "winterFruit", "springFruit",
                                                 "maxFuits",    "fruitGrowthDays", "fruitPrefab", "fruitDefinition"};
    bool fruit = false;
    // The presence of a key decides, not its value: "summerFruit": false alone already makes a
    // fruit kind. TreeFruitBuildableItem relies on this class choice when it casts the kind.
    for (const char* key : kFruitKeys) fruit = fruit || document.contains(key);
    std::shared_ptr<TreeInfo> info = fruit ? std::make_shared<TreeFruitInfo>() : std::make_shared<TreeInfo>();
    info->Read(engine::ConfigNode(&document, nullptr, where), where);
    return info;
}

std::shared_ptr<TreeInfo> TreeInfo::Load(const std::string& name) {
    return Cache().Load(name, [&](const std::string& text, const std::string& path) {
        std::shared_ptr<TreeInfo> info = FromJson(text, path);
        // The name is set after reading, so messages from Read identify the asset by its path
        // instead.
        if (info) info->name = name;
        return info;
    });
}

void TreeInfo::ClearCache() {
    // Trees hold their kind through a shared_ptr, so those already placed keep it, and their stage
    // pointers stay valid.
    Cache().Clear();
}

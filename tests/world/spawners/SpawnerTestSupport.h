#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "world/spawners/ItemTreeSpawner.h"
#include "world/spawners/SpawnerInfoSaver.h"
#include "world/spawners/SpawnerManager.h"
#include "world/trees/TreeTestContent.h"

namespace spawnertest {

inline constexpr const char* kSpawnerId = "5b5b5b5b-0000-4000-8000-0000000000f1";
inline constexpr const char* kSpawnerManagerId = "5a5a5a5a-0000-4000-8000-0000000000f0";

// A forest of 12 x 5 cells (x 3..14, y 5..9) with a spawner that seeds sparsely and then grows one
// tree and two plants a day.
class SpawnerTest : public treetest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // A plant is itself a reapable collider, so later plants keep their distance.
        engine::Content::RegisterTemplate(
            "TestGrass", R"({"layer": 12, "components": [{"type": "CircleCollider2D", "radius": 0.1}]})");
        spawners = MakeSaveable<BrindleMark::ItemSpawner::SpawnerManager>("SpawnerManager", kSpawnerManagerId);
    }

    std::string ForestScene() const override {
        return std::string(R"({"objects": [{"name": "Buildings", "tag": "BuildingsParentTransform"},
            {"name": "Growables", "components": [{"type": "GrowableItemsGrowEveryDayManager"}]},
            {"name": "Plants"},
            {"name": "Spawner", "components": [{"type": "GenerateGUID", "GUID": ")") +
               kSpawnerId + R"("},
               {"type": "ItemTreeSpawner", "forestAreas": [{"from": [3, 5], "to": [14, 9]}],
                "treeItemDefinitionsToSpawn": ["Oak Sapling"], "initialTreeSpawnChanceToSkipCell": 0.85, "minTreesPerDay": 1, "maxTreesPerDay": 1,
                "reapablesToSpawn": ["TestGrass"], "minPlantsPerDay": 2, "maxPlantsPerDay": 2, "reapableTransform": "Plants"},
               {"type": "SpawnerInfoSaver"}]}]})";
    }

    void RestoreLaterSaveables(const std::string& name) override { spawners->ISaveableRestoreScene(name); }
    void StoreLaterSaveables(const std::string& name) override { spawners->ISaveableStoreScene(name); }

    static BrindleMark::ItemSpawner::ItemTreeSpawner* Spawner() {
        return engine::FindObjectOfType<BrindleMark::ItemSpawner::ItemTreeSpawner>();
    }
    static std::vector<engine::GameObject*> PlantObjects() {
        engine::GameObject* parent = engine::GameObject::Find("Plants");
        return parent ? parent->children() : std::vector<engine::GameObject*>{};
    }
    std::vector<std::pair<int, int>> TreeCells() const {
        std::vector<std::pair<int, int>> cells;
        for (TreeBuildableItem* tree : Trees()) cells.emplace_back(tree->position.x, tree->position.y);
        return cells;
    }
    static bool InForest(int x, int y) { return x >= 3 && x <= 14 && y >= 5 && y <= 9; }

    BrindleMark::ItemSpawner::SpawnerManager* spawners = nullptr;
};

}  // namespace spawnertest

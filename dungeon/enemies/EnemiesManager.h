#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/PerSceneSaveableBase.h"
#include "core/save/SavePriorities.h"
#include "core/save/SaveableManager.h"
#include "core/types/EnemyType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace BrindleMark::NPC::Enemies {

// The enemy population: enemies of a kind made from the object pool and handed back to it,
// every enemy cleared before a scene goes, and the living ones kept as enemy lines, per visited
// scene outside the dungeon under "e" (the dungeon keeps its levels' lines itself).
//
// Enemy lines: per enemy its type name, a tab and its position as "(x,y,z)" with two decimals;
// lines joined by a line feed, none after the last; the empty text for no enemies.
class EnemiesManager : public SaveableManager<EnemiesManager, PerSceneSaveableBase> {
public:
    static constexpr std::string_view SAVE_DATA_KEY = "e";

    struct EnemyEntry {
        EnemyType type = EnemyType::Slime;
        // The name of the kind's template in the object pool.
        std::string prefab;
    };

    struct SaveEnemyData {
        static constexpr std::string_view TypeName = "BrindleMark.NPC.Enemies.EnemiesManager+SaveEnemyData";
        std::string enemies;
        template <class V>
        void Visit(V& v) {
            v("enemies", enemies);
        }
    };

    // "enemyEntries": [{"type": "Slime", "prefab": "Slime"}], the prefab a pool's name.
    void Configure(const engine::ConfigNode& fields) override;
    // Also keeps the enemies' neighbour sensors from touching one another.
    void Awake() override;

    // The living enemies this manager made and has not taken back.
    int32_t EnemyCountOnScene() const { return static_cast<int32_t>(enemies.size()); }
    // None (logged) for a type without an entry or a template the pool cannot give.
    engine::GameObject* InstantiateEnemy(EnemyType type, const engine::Vector3& position);
    // A pooled enemy goes back to its pool after timeout seconds of game time and stops counting
    // at once; any other is destroyed after the delay.
    void Release(engine::GameObject* enemy, float timeout);
    // Every enemy of the loaded scenes goes at once: pooled ones (dying ones too) back to the
    // pool, placed ones destroyed.
    void ClearAllEnemiesOnScene();

    // The lines of the active enemies of the loaded scenes; dead bodies are left out.
    static std::string GetEnemiesStringData();
    // Creates the enemies of a text. A line whose type is unknown or has no entry, or whose
    // position does not read, is logged and skipped; the rest are made.
    static void SetEnemiesFromStringData(std::string_view text);

    const std::vector<EnemyEntry>& EnemyEntries() const { return enemyEntries; }
    void SetEnemyEntries(std::vector<EnemyEntry> entries) { enemyEntries = std::move(entries); }

    // ISaveable
    int SavePriority() const override { return SavePriorities::Save::DEFAULT; }
    int LoadPriority() const override { return SavePriorities::Load::DEFAULT; }
    std::string ISaveableName() const override;
    void ISaveableStoreScene(const std::string& sceneName) override;
    void ISaveableRestoreScene(const std::string& sceneName) override;

private:
    void OnNoUniqueID() override;
    void Subscribe(Subscriptions& to) override;
    const EnemyEntry* FindEntry(EnemyType type) const;
    bool Holds(const engine::GameObject* enemy) const;
    void Forget(const engine::GameObject* enemy);
    // False (logged) for a line that makes no enemy.
    bool InstantiateFromLine(std::string_view line);

    std::vector<EnemyEntry> enemyEntries;
    std::vector<engine::Ref<engine::GameObject>> enemies;
};

}  // namespace BrindleMark::NPC::Enemies

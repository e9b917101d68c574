/*
 * Makes enemies from pool templates, tracks those it made, and turns the living ones into text and
 * back for saving. InstantiateEnemy adds to the tracked list and Release takes away from it, so
 * the list tells pooled enemies from those placed in a scene. Clearing and saving search the
 * loaded scenes as well, because placed and dying enemies are not in the list. Restoring a scene
 * clears it first and then makes enemies from the stored lines; inside the dungeon, storing and
 * restoring do nothing.
 */
#include "dungeon/enemies/EnemiesManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/constants/Layers.h"
#include "core/events/EventHandler.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/utils/FormatExtensions.h"
#include "core/utils/ParseExtensions.h"
#include "dungeon/enemies/Enemy.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/Physics2D.h"

namespace BrindleMark::NPC::Enemies {

namespace {

// An initial reservation, not a limit; longer texts still grow.
constexpr size_t kLinesCapacity = 400;

// Without a dungeon manager the answer is no, so scenes are saved as usual.
bool InDungeon() {
    const Dungeon::DungeonManager* dungeon = Dungeon::DungeonManager::Instance();
    return dungeon && dungeon->IsInDungeon();
}

// None while the persistent scene has no pool.
ObjectPoolManager* Pool() {
    try {
        return &ObjectPoolManager::Instance();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Shortens a line to 80 characters and replaces tabs, to keep log messages readable when saved
// text is damaged.
std::string Quoted(std::string_view line) {
    std::string shown(line.substr(0, 80));
    for (char& c : shown)
        if (c == '\t') c = ' ';
    return "\"" + shown + "\"";
}

}  // namespace

void EnemiesManager::Configure(const engine::ConfigNode& fields) {
    // A new configuration replaces the old entries rather than adding to them.
    enemyEntries.clear();
    for (const engine::ConfigNode& row : fields.List("enemyEntries")) {
        EnemyEntry entry;
        const std::string typeText = row.String("type");
        if (const auto type = TryParseEnemyType(typeText)) {
            entry.type = *type;
        } else {
            engine::Log::Error("EnemiesManager: \"" + typeText + "\" is no enemy type; its entry is left out");
            continue;
        }
        entry.prefab = row.String("prefab");
        enemyEntries.push_back(std::move(entry));
    }
}

void EnemiesManager::Awake() {
    SaveableManager::Awake();
    engine::Physics2D::IgnoreLayerCollision(Layers::EnemyNeighbourSensors, Layers::EnemyNeighbourSensors);
}

std::string EnemiesManager::ISaveableName() const {
    return gameObject().name();
}

void EnemiesManager::OnNoUniqueID() {
    engine::Log::Error("EnemiesManager on " + gameObject().name() +
                       " has no unique ID; the enemies of the scenes cannot be saved");
}

void EnemiesManager::Subscribe(Subscriptions& to) {
    to.Add(EventHandler::BeforeSceneUnloadEvent, this, &EnemiesManager::ClearAllEnemiesOnScene);
}

// The first entry of a type wins; later duplicates are never reached. The pointer goes stale once
// enemyEntries changes.
const EnemiesManager::EnemyEntry* EnemiesManager::FindEntry(EnemyType type) const {
    for (const EnemyEntry& entry : enemyEntries)
        if (entry.type == type) return &entry;
    return nullptr;
}

bool EnemiesManager::Holds(const engine::GameObject* enemy) const {
    return enemy && std::any_of(enemies.begin(), enemies.end(), [&](const auto& held) { return held == enemy; });
}

void EnemiesManager::Forget(const engine::GameObject* enemy) {
    const auto found = std::find_if(enemies.begin(), enemies.end(), [&](const auto& held) { return held == enemy; });
    if (found != enemies.end()) enemies.erase(found);
}

engine::GameObject* EnemiesManager::InstantiateEnemy(EnemyType type, const engine::Vector3& position) {
    const EnemyEntry* entry = FindEntry(type);
    if (!entry) {
        engine::Log::Error("EnemiesManager: no entry for " + std::string(ToString(type)) + "; no enemy is made");
        return nullptr;
    }
    ObjectPoolManager* pool = Pool();
    if (!pool) {
        engine::Log::Error("EnemiesManager: no object pool to make " + entry->prefab);
        return nullptr;
    }
    engine::GameObject* enemy = nullptr;
    try {
        enemy = pool->Acquire(entry->prefab, position, engine::Vector3{});
    } catch (const std::exception& error) {
        engine::Log::Error("EnemiesManager: the pool gives no " + entry->prefab + " (" + error.what() + ")");
        return nullptr;
    }
    if (!enemy) {
        engine::Log::Error("EnemiesManager: the pool of " + entry->prefab + " is exhausted");
        return nullptr;
    }
    // Recorded only after the pool has delivered, so failed attempts never count.
    enemies.emplace_back(enemy);
    return enemy;
}

void EnemiesManager::Release(engine::GameObject* enemy, float timeout) {
    if (!enemy) return;
    ObjectPoolManager* pool = Pool();
    // Must be asked before Forget, which removes the very entry that answers it. A second call for
    // the same enemy finds it no longer held and takes the Destroy branch.
    const bool pooled = Holds(enemy);
    Forget(enemy);
    if (!pool) {
        engine::Log::Error("EnemiesManager: no object pool to take " + enemy->name() + " back; it is destroyed");
        // Without a pool nothing can run the delay, so the timeout is not applied.
        engine::Destroy(enemy);
    } else if (pooled) {
        pool->Release(engine::Ref<engine::GameObject>(enemy), timeout);
    } else {
        pool->Destroy(enemy, timeout);
    }
}

void EnemiesManager::ClearAllEnemiesOnScene() {
    ObjectPoolManager* pool = Pool();
    // The list is moved out before anything is released, so the loop does not depend on the member
    // staying unchanged meanwhile.
    const std::vector<engine::Ref<engine::GameObject>> held = std::move(enemies);
    enemies.clear();
    for (const engine::Ref<engine::GameObject>& enemy : held)
        if (enemy && pool) pool->Release(enemy);
    // Catches what the list did not hold: dying enemies, which Release has already forgotten but
    // whose delayed return is still queued, and placed ones. Held enemies also end here when there
    // is no pool.
    for (Enemy* enemy : engine::FindObjectsOfType<Enemy>()) {
        engine::GameObject& object = enemy->gameObject();
        if (object.IsBeingDestroyed()) continue;
        const engine::Ref<engine::GameObject> ref(&object);
        if (pool && pool->ReleaseIfInQueueToRelease(ref)) continue;
        engine::Destroy(&object);
    }
}

std::string EnemiesManager::GetEnemiesStringData() {
    std::string text;
    text.reserve(kLinesCapacity);
    for (const Enemy* enemy : engine::FindObjectsOfType<Enemy>()) {
        if (enemy->gameObject().IsBeingDestroyed()) continue;
        // An enemy whose machine is not initialized yet counts as living and is saved.
        if (enemy->IsStateMachineInitialized() && enemy->IsDead()) continue;
        text += ToString(enemy->Type());
        text += '\t';
        // A Slime at (1.5, -2, 0) becomes "Slime", a tab and "(1.50,-2.00,0.00)".
        text += FormatExtensions::Vector3ToFixed2(enemy->transform().position());
        text += '\n';
    }
    // Returning here also protects pop_back, which must not be called on an empty string.
    if (text.empty()) return text;
    text.pop_back();
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

bool EnemiesManager::InstantiateFromLine(std::string_view line) {
    const size_t tab = line.find('\t');
    // Without a tab the whole line is taken as the type name and the position text stays empty.
    const std::string_view typeText = line.substr(0, tab);
    const auto type = TryParseEnemyType(typeText);
    if (!type) {
        engine::Log::Error("EnemiesManager: the enemy line " + Quoted(line) + " names no enemy type; it is skipped");
        return false;
    }
    // InstantiateEnemy checks this too; checking here lets the log quote the offending line.
    if (!FindEntry(*type)) {
        engine::Log::Error("EnemiesManager: no entry for " + std::string(ToString(*type)) + "; the enemy line " +
                           Quoted(line) + " is skipped");
        return false;
    }
    engine::Vector3 position;
    const std::string_view positionText = tab == std::string_view::npos ? std::string_view{} : line.substr(tab + 1);
    try {
        // The position ends at a second tab, so further fields on the line are ignored.
        const size_t end = positionText.find('\t');
        position = ParseExtensions::StringToVector3(positionText.substr(0, end));
    } catch (const std::exception&) {
        engine::Log::Error("EnemiesManager: the enemy line " + Quoted(line) +
                           " has no readable position; it is skipped");
        return false;
    }
    return InstantiateEnemy(*type, position) != nullptr;
}

void EnemiesManager::SetEnemiesFromStringData(std::string_view text) {
    if (text.empty()) return;
    EnemiesManager* manager = Instance();
    if (!manager) {
        engine::Log::Error("EnemiesManager: no manager to make the saved enemies");
        return;
    }
    size_t start = 0;
    while (start <= text.size()) {
        // The minimum turns "not found" into the end of the text. Without it, end + 1 would wrap
        // round to 0 and the loop would start over. For "A\nB" the lines span 0 to 1 and 2 to 3,
        // then start is 4 and the loop ends.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (!line.empty()) manager->InstantiateFromLine(line);
        start = end + 1;
    }
}

void EnemiesManager::ISaveableStoreScene(const std::string& sceneName) {
    if (InDungeon()) return;
    // Written even when the text is empty, so a scene whose enemies were all killed is recorded as
    // such.
    WriteSceneRecord(sceneName, SAVE_DATA_KEY, SaveEnemyData{GetEnemiesStringData()});
}

void EnemiesManager::ISaveableRestoreScene(const std::string& sceneName) {
    if (InDungeon()) return;
    SaveEnemyData saved;
    if (!ReadSceneRecord(sceneName, SAVE_DATA_KEY, saved, [&](const std::string& error) {
            return "EnemiesManager: the enemies of " + sceneName + " are not readable (" + error +
                   "); the scene keeps its own";
        }))
        return;
    // Runs only once a record has been read, as the scene's own enemies would otherwise be lost
    // for nothing. Without it they would stand beside the restored ones. An empty record leaves
    // the scene without enemies.
    ClearAllEnemiesOnScene();
    SetEnemiesFromStringData(saved.enemies);
}

HOLLOWMERE_REGISTER_COMPONENT(EnemiesManager)

}  // namespace BrindleMark::NPC::Enemies

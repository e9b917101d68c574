/*
 * Writes a villager's target cell, target position, target scene and relationships as text under
 * one scene key, and reads them back on load. Awake must come first, as it looks up the movement
 * and relationships components that both directions use. Saving rebuilds the scene entry from
 * scratch, while loading applies each key separately, so one unreadable key does not hold back the
 * rest.
 */
#include "villagers/npc/NPC.h"

#include "core/save/GameSave.h"
#include "core/save/SerializableVectors.h"
#include "core/scenes/SceneName.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/serialization/json/JsonRecord.h"
#include "villagers/npc/NPCMovement.h"
#include "villagers/npc/NPCRelationships.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(NPC)

namespace {

// False means the record must not be used. An absent key is passed over silently, while text that
// does not read is logged with the villager's name and the key.
template <class R>
bool ReadKey(const SceneSave::StringMap& strings, const char* key, R& record, const std::string& villager) {
    const std::string* text = strings.Find(key);
    if (!text) return false;
    const auto read = engine::json::FromJson(*text, record);
    if (!read) {
        engine::Log::Error("Loading villager " + villager + ": \"" + key + "\" does not read: " + read.error);
        return false;
    }
    return true;
}

}  // namespace

void NPC::Awake() {
    BeginRecord(*this);
    npcMovement = GetComponent<NPCMovement>();
    npcRelationships = GetComponent<NPCRelationships>();
}

std::shared_ptr<GameObjectSave> NPC::ISaveableSave() {
    gameObjectSave->sceneData.Remove(PersistentSceneKey);
    SceneSave scene;
    SceneSave::StringMap& strings = scene.Strings();
    // A villager without this component saves none of the three target keys; loading then finds
    // them absent and changes nothing.
    if (const NPCMovement* movement = npcMovement.get()) {
        strings.Set(KeyTargetGridPosition,
                    engine::json::ToJson(Vector3IntSerializable(movement->npcTargetGridPosition)));
        strings.Set(KeyTargetWorldPosition,
                    engine::json::ToJson(Vector3Serializable(movement->npcTargetWorldPosition)));
        strings.Set(KeyTargetScene, std::string(SceneNameToString(movement->npcTargetScene)));
    }
    if (const NPCRelationships* relationships = npcRelationships.get())
        strings.Set(KeyRelationships, engine::json::ToJson(relationships->GetSaveData()));
    ReplaceSceneRecord(PersistentSceneKey, std::move(scene));
    return gameObjectSave;
}

void NPC::ISaveableLoad(const GameSave& gameSave) {
    const auto* found = gameSave.gameObjectData.Find(iSaveableUniqueID);
    if (!found || !*found) return;
    // The loaded record replaces the villager's own, so the next save rewrites the scene entry
    // inside it and returns it.
    gameObjectSave = *found;
    const SceneSave* scene = gameObjectSave->sceneData.Find(PersistentSceneKey);
    if (!scene || !scene->stringDictionary) return;
    const SceneSave::StringMap& strings = *scene->stringDictionary;
    const std::string& villager = gameObject().name();
    NPCMovement* movement = npcMovement.get();

    Vector3IntSerializable cell;
    if (movement && ReadKey(strings, KeyTargetGridPosition, cell, villager)) {
        movement->npcTargetGridPosition = cell.ToVector3Int();
        // The current cell is set along with the target, so the grid state agrees with the
        // position restored below and no distance is left to walk.
        movement->npcCurrentGridPosition = cell.ToVector3Int();
    }
    Vector3Serializable world;
    if (movement && ReadKey(strings, KeyTargetWorldPosition, world, villager)) {
        movement->npcTargetWorldPosition = world.ToVector3();
        transform().SetPosition(world.ToVector3());
        // The body is moved together with the transform so the two agree; it takes x and y, while
        // z lives in the transform alone.
        if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetPosition({world.x, world.y});
    }
    if (const std::string* sceneText = strings.Find(KeyTargetScene); movement && sceneText) {
        // The scene is stored by name, and a name that does not parse leaves both the target and
        // the current scene as they were.
        if (const auto sceneName = TryParseSceneName(*sceneText)) {
            movement->npcTargetScene = *sceneName;
            movement->npcCurrentScene = *sceneName;
        } else {
            engine::Log::Error("Loading villager " + villager + ": \"" + *sceneText + "\" names no scene");
        }
    }
    NPCRelationships::Data data;
    if (NPCRelationships* relationships = npcRelationships.get();
        relationships && ReadKey(strings, KeyRelationships, data, villager))
        relationships->SetSaveData(std::move(data));
    if (movement) movement->CancelNPCMovement();
}

}  // namespace BrindleMark::NPC

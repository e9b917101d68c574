#include "core/scenes/SceneTeleport.h"

#include <nlohmann/json.hpp>

#include "core/audio/AudioManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider2D.h"
#include "player/Player.h"
#include "world/buildables/BuildableItemBase.h"

void SceneTeleport::Set(SceneName scene, engine::Vector3 pos, engine::Vector3 dir) {
    sceneNameGoto = scene;
    scenePositionGoto = pos + dir * 0.5f;
}

void SceneTeleport::Configure(const engine::ConfigNode& fields) {
    if (fields.Has("sceneNameGoto")) {
        const nlohmann::json& raw = fields.Raw().at("sceneNameGoto");
        std::optional<SceneName> scene;
        if (raw.is_number_integer()) {
            const auto value = static_cast<SceneName>(raw.get<int32_t>());
            if (IsSceneNameMember(value)) scene = value;
        } else if (raw.is_string()) {
            scene = TryParseSceneName(raw.get<std::string>());
        }
        if (scene)
            sceneNameGoto = *scene;
        else
            engine::Log::Error("SceneTeleport: \"" + raw.dump() + "\" names no scene; the door keeps " +
                               std::string(SceneNameToString(sceneNameGoto)));
    }
    scenePositionGoto = fields.Vec3("scenePositionGoto", scenePositionGoto);
    if (fields.Has("soundOnTeleport")) {
        const std::string name = fields.String("soundOnTeleport");
        if (const auto sound = TryParseSoundName(name))
            soundOnTeleport = *sound;
        else
            engine::Log::Error("SceneTeleport: \"" + name + "\" names no sound; the door stays silent");
    }
}

bool SceneTeleport::IsPlayer(const engine::Collider2D& other) {
    return other.gameObject().GetComponent<Player>() != nullptr;
}

void SceneTeleport::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!IsPlayer(other) || entered) return;
    const engine::Vector3 spawn{scenePositionGoto.x + 0.5f, scenePositionGoto.y + 0.5f, 0};
    if (SceneControllerManager* scenes = SceneControllerManager::Instance()) {
        if (sceneNameGoto == SceneName::BuildingRuntimeScene) {
            if (BuildableItemBase* building = GetComponentInParent<BuildableItemBase>())
                scenes->FadeAndLoadSceneProceduraly(*building, spawn, transform().position(), transform().up());
            else
                engine::Log::Error(gameObject().name() +
                                   ": a door into a building interior that belongs to no building");
        } else {
            scenes->FadeAndLoadScene(sceneNameGoto, spawn);
        }
    } else {
        engine::Log::Error(gameObject().name() + ": no SceneControllerManager to switch scenes");
    }
    entered = true;
    if (soundOnTeleport != SoundName::None)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(soundOnTeleport);
    PlayerEntered.Raise();
}

void SceneTeleport::OnTriggerExit2D(engine::Collider2D& other) {
    if (IsPlayer(other)) entered = false;
}

HOLLOWMERE_REGISTER_COMPONENT(SceneTeleport)

#include "core/scenes/SceneControllerManager.h"

#include <exception>
#include <memory>

#include "core/events/EventHandler.h"
#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneTeleport.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "player/Player.h"
#include "world/buildables/BuildableItemBase.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/buildings/Building.h"

using engine::Log;
using engine::SceneManager;

void SceneControllerManager::Configure(const engine::ConfigNode& fields) {
    fields.Reference("screenFader", screenFader);
    for (const engine::ConfigNode& entry : fields.List("sceneLoadPositions")) {
        const std::string name = entry.String("sceneName");
        const auto scene = TryParseSceneName(name);
        if (!scene) {
            Log::Error("SceneControllerManager: '" + name + "' in sceneLoadPositions is not a scene name");
            continue;
        }
        sceneLoadPositions.push_back({*scene, entry.Vec2("position")});
    }
}

void SceneControllerManager::Awake() {
    Singleton::Awake();
    if (!IsTheInstance()) return;
    if (!screenFader) Log::Error("SceneControllerManager has no screen fader: scenes switch without fading");
}

void SceneControllerManager::Start() {
    if (IsTheInstance()) StartRoutine(StartUp());
}

void SceneControllerManager::OnDisable() {
    // The routines stop with the object; a flag left set would refuse every later switch.
    isFading = false;
    m_inProcessOfSceneSwitching = false;
    switching_ = false;
}

void SceneControllerManager::OnDestroy() {
    EventHandler_LoadingDataFinished();
    Singleton::OnDestroy();
}

template <class F>
void SceneControllerManager::RaiseGuarded(const char* eventName, F&& raise) {
    try {
        raise();
    } catch (const std::exception& e) {
        Log::Error(std::string("A handler of ") + eventName + " failed: " + e.what());
    }
}

void SceneControllerManager::MovePlayer(engine::Vector3 position) {
    if (Player* player = Player::Instance()) player->transform().SetPosition(position);
}

void SceneControllerManager::SetStartPosition() {
    engine::Vector3 position{};
    for (const SceneLoadPosition& entry : sceneLoadPositions)
        if (entry.sceneName == currentScene) {
            position = {entry.position.x, entry.position.y, 0};
            break;
        }
    MovePlayer(position);
}

void SceneControllerManager::EventHandler_LoadingDataFinished() {
    waitForDataLoaded = false;
    if (subscribedToLoading_) {
        EventHandler::LoadingDataFinished.Unsubscribe(this, &SceneControllerManager::EventHandler_LoadingDataFinished);
        subscribedToLoading_ = false;
    }
}

engine::Routine SceneControllerManager::WaitForDataLoaded() {
    if (!subscribedToLoading_) {
        EventHandler::LoadingDataFinished.Subscribe(this, &SceneControllerManager::EventHandler_LoadingDataFinished);
        subscribedToLoading_ = true;
    }
    const SaveLoadManager* saves = SaveLoadManager::Instance();
    if (waitForDataLoaded && (!saves || !saves->autoLoad))
        Log::Warning("SceneControllerManager waits for the save data, but no SaveLoadManager loads it by itself");
    while (waitForDataLoaded) co_await engine::NextFrame{};
}

engine::Routine SceneControllerManager::StartUp() {
    co_await WaitForDataLoaded();
    m_inProcessOfSceneSwitching = true;
    if (!IsSceneNameMember(currentScene)) {
        Log::Error("The scene to start in (" + std::to_string(static_cast<int32_t>(currentScene)) +
                   ") is not a scene; starting in PrologueFlat");
        currentScene = SceneName::PrologueFlat;
    }
    const std::string scene(SceneNameToString(currentScene));
    co_await LoadSceneAndSetActive(scene);
    RaiseGuarded("AfterSceneLoadEvent", [&] { EventHandler::CallAfterSceneLoadEvent(scene); });
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->RestoreCurrentSceneData();
    RaiseGuarded("AfterSceneLoadAndDataRestoredEvent", [] { EventHandler::CallAfterSceneLoadAndDataRestored(); });
    m_inProcessOfSceneSwitching = false;
    SetStartPosition();
    if (SceneManager::IsLoaded(kLoadingScreenScene))
        if (const auto unload = SceneManager::UnloadSceneAsync(std::string(kLoadingScreenScene))) {
            const engine::WaitFor unloaded(unload);
            co_await unloaded;
        }
    StartRoutine(Fade(0));
    RaiseGuarded("AfterSceneLoadAndDataRestoredAndSceneUnloaded",
                 [] { EventHandler::CallAfterSceneLoadAndDataRestoredAndSceneUnloaded(); });
}

void SceneControllerManager::FadeAndLoadScene(SceneName sceneName, engine::Vector3 spawnPosition) {
    if (IsInTransition()) return;
    const std::string target(SceneNameToString(sceneName));
    if (target.empty() || !engine::Content::HasScene(target)) {
        Log::Error("FadeAndLoadScene: there is no scene " +
                   (target.empty() ? std::to_string(static_cast<int32_t>(sceneName)) : target) + " to switch to");
        return;
    }
    switching_ = true;
    SwitchTarget to;
    to.scene = sceneName;
    to.sceneName = target;
    if (!StartRoutine(FadeAndSwitchScenes(std::move(to), spawnPosition))) switching_ = false;
}

void SceneControllerManager::FadeAndLoadSceneProceduraly(BuildableItemBase& buildableItem,
                                                         engine::Vector3 spawnPosition, engine::Vector3 fromPos,
                                                         engine::Vector3 dir) {
    if (IsInTransition()) return;
    const BuildableItemManager* buildables = BuildableItemManager::Instance();
    std::string interior = buildables ? buildables->GetInteriorForBuilding(buildableItem.type) : std::string();
    const std::string buildingName = buildableItem.GetName();
    // The building's own interior stands in when the item database names none the content has.
    if (interior.empty() || !engine::Content::HasTemplate(interior))
        if (const auto* building = dynamic_cast<const Building*>(&buildableItem);
            building && !building->buildingInterior.empty()) {
            if (!interior.empty())
                Log::Warning("FadeAndLoadSceneProceduraly: the interior \"" + interior + "\" of " + buildingName +
                             " is not in the content; using the building's own \"" + building->buildingInterior + "\"");
            interior = building->buildingInterior;
        }
    if (interior.empty() || !engine::Content::HasTemplate(interior)) {
        Log::Error("FadeAndLoadSceneProceduraly: " + buildingName + " has no interior template" +
                   (interior.empty() ? std::string() : " (\"" + interior + "\" is not in the content)") +
                   "; the player stays outside");
        return;
    }
    const std::string outside = SceneManager::GetActiveScene().name();
    DoorBack back;
    back.scene = TryParseSceneName(outside).value_or(SceneName::Scene1_Farm);
    back.position = fromPos + dir * 0.5f;
    interiorDoorTargets_[interior] = back;

    switching_ = true;
    SwitchTarget to;
    to.scene = SceneName::BuildingRuntimeScene;
    to.sceneName = buildingName;
    to.interiorTemplate = interior;
    to.buildingType = static_cast<int>(buildableItem.type);
    if (!StartRoutine(FadeAndSwitchScenes(std::move(to), spawnPosition))) switching_ = false;
}

bool SceneControllerManager::InteriorDoorTarget(const std::string& interiorTemplate, SceneName& scene,
                                                engine::Vector3& position) const {
    const auto found = interiorDoorTargets_.find(interiorTemplate);
    if (found == interiorDoorTargets_.end()) return false;
    scene = found->second.scene;
    position = found->second.position;
    return true;
}

engine::Routine SceneControllerManager::FadeAndSwitchScenes(SwitchTarget to, engine::Vector3 spawnPosition) {
    const std::string target = to.sceneName;
    previousSceneName = SceneManager::GetActiveScene().name();
    RaiseGuarded("BeforeSceneUnloadFadeOutEvent", [] { EventHandler::CallBeforeSceneUnloadFadeOutEvent(); });
    co_await Fade(1);
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->StoreCurrentSceneData();
    MovePlayer(spawnPosition);
    RaiseGuarded("BeforeSceneUnloadEvent", [] { EventHandler::CallBeforeSceneUnloadEvent(); });
    m_inProcessOfSceneSwitching = true;
    co_await UnloadActiveScene();
    if (to.interiorTemplate.empty()) {
        currentlyPlayerInBuilding = kNotInBuilding;
        currentScene = to.scene;
        co_await LoadSceneAndSetActive(target);
    } else {
        currentlyPlayerInBuilding = to.buildingType;
        currentScene = SceneName::BuildingRuntimeScene;
        co_await LoadSceneAndSetActive(target, to.interiorTemplate);
    }
    RaiseGuarded("AfterSceneLoadEvent", [&] { EventHandler::CallAfterSceneLoadEvent(target); });
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->RestoreCurrentSceneData();
    RaiseGuarded("AfterSceneLoadAndDataRestoredEvent", [] { EventHandler::CallAfterSceneLoadAndDataRestored(); });
    m_inProcessOfSceneSwitching = false;
    co_await Fade(0);
    switching_ = false;
    RaiseGuarded("AfterSceneLoadFadeInEvent", [] { EventHandler::CallAfterSceneLoadFadeInEvent(); });
    RaiseGuarded("AfterSceneLoadAndDataRestoredAndSceneUnloaded",
                 [] { EventHandler::CallAfterSceneLoadAndDataRestoredAndSceneUnloaded(); });
}

engine::Routine SceneControllerManager::UnloadActiveScene() {
    const engine::Scene active = SceneManager::GetActiveScene();
    if (!active.IsValid()) co_return;
    if (active.name() == kPersistentScene) {
        Log::Error("The active scene is PersistentScene, which is never unloaded");
        co_return;
    }
    std::shared_ptr<engine::AsyncOperation> unload;
    if (loadedRuntimeScene && runtimeScene.IsValid())
        unload = SceneManager::UnloadSceneAsync(runtimeScene);
    else if (active.buildIndex() >= 0)
        unload = SceneManager::UnloadSceneAsync(active.buildIndex());
    // A scene missing from the build list has no index to unload it by.
    if (!unload) unload = SceneManager::UnloadSceneAsync(active);
    if (unload) {
        const engine::WaitFor unloaded(unload);
        co_await unloaded;
    }
}

engine::Routine SceneControllerManager::LoadSceneAndSetActive(std::string sceneName) {
    auto load = SceneManager::LoadSceneAsync(sceneName);
    if (!load) {
        Log::Error("The scene " + sceneName + " could not be loaded");
        co_return;
    }
    const engine::WaitFor loaded(load);
    co_await loaded;
    if (!load->succeeded()) Log::Error("The scene " + sceneName + " did not load completely");
    const int count = SceneManager::sceneCount();
    if (count > 0) SceneManager::SetActiveScene(SceneManager::GetSceneAt(count - 1));
    loadedRuntimeScene = false;
}

engine::Routine SceneControllerManager::LoadSceneAndSetActive(std::string runtimeSceneName,
                                                              std::string runtimeObjectOnScene) {
    runtimePrefab = runtimeObjectOnScene;
    runtimeScene = SceneManager::CreateScene(runtimeSceneName);
    // Made active first, so that the copy is born in its own scene and wakes up there.
    SceneManager::SetActiveScene(runtimeScene);
    if (engine::GameObject* copy = engine::Instantiate(runtimeObjectOnScene, {}, nullptr)) {
        if (copy->scene() != runtimeScene) SceneManager::MoveGameObjectToScene(copy, runtimeScene);
        SceneName backScene{};
        engine::Vector3 backPosition{};
        if (InteriorDoorTarget(runtimeObjectOnScene, backScene, backPosition)) {
            if (SceneTeleport* door = copy->GetComponentInChildren<SceneTeleport>(true))
                door->Set(backScene, backPosition, {});
            else
                Log::Error("The interior " + runtimeObjectOnScene + " has no door: the player cannot leave " +
                           runtimeSceneName);
        }
    } else {
        Log::Error("The interior " + runtimeObjectOnScene + " of " + runtimeSceneName + " could not be made");
    }
    loadedRuntimeScene = true;
    co_await engine::NextFrame{};
}

engine::Routine SceneControllerManager::Fade(float finalAlpha) {
    isFading = true;
    if (screenFader) {
        const engine::Ref<ScreenFader> fader = screenFader;
        const engine::RoutineHandle fade = fader->StartRoutine(fader->Fade(finalAlpha));
        // Ends also when the fader goes away mid-fade.
        while (fader && fade.IsRunning()) co_await engine::NextFrame{};
    }
    isFading = false;
}

HOLLOWMERE_REGISTER_COMPONENT(SceneControllerManager)

#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/scenes/SceneName.h"
#include "core/scenes/ScreenFader.h"
#include "core/utils/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"

class BuildableItemBase;

// Where the player stands when the game starts in a scene.
struct SceneLoadPosition {
    SceneName sceneName = SceneName::PrologueFlat;
    engine::Vector2 position{};
};

// Keeps one gameplay scene loaded beside "PersistentScene": loads the first one at start-up,
// once the save file was read, and switches between them behind the screen fader, raising the
// hub's scene events in a fixed order around the store of the old scene and the restore of the
// new one.
class SceneControllerManager : public BrindleMark::Utils::Singleton<SceneControllerManager> {
public:
    // Not a member of the building types: the player is outdoors.
    static constexpr int kNotInBuilding = 99999;
    static constexpr const char* kLoadingScreenScene = "LoadingScreenScene";
    static constexpr const char* kPersistentScene = "PersistentScene";

    // "sceneLoadPositions": [{"sceneName": member name, "position": [x, y]}], "screenFader".
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Switches to a gameplay scene and puts the player at spawnPosition; ignored while a switch
    // runs and for a scene the content does not have.
    void FadeAndLoadScene(SceneName sceneName, engine::Vector3 spawnPosition);

    // Switches into the interior of a placed building: a run-time scene named by the building
    // (its interior key) holding a copy of its kind's interior template, whose door leads back
    // to fromPos moved half a cell along dir. Ignored while a switch runs, and (logged) for a
    // building whose kind has no interior template.
    void FadeAndLoadSceneProceduraly(BuildableItemBase& buildableItem, engine::Vector3 spawnPosition,
                                     engine::Vector3 fromPos, engine::Vector3 dir);

    bool IsInTransition() const { return isFading || m_inProcessOfSceneSwitching || switching_; }
    bool InProcessOfSceneSwitching() const { return m_inProcessOfSceneSwitching; }
    bool LoadedRuntimeScene() const { return loadedRuntimeScene; }
    const std::string& RuntimePrefab() const { return runtimePrefab; }
    int CurrentlyPlayerInBuilding() const { return currentlyPlayerInBuilding; }
    // Set by every switch; a test stands the player in a building with it.
    void SetCurrentlyPlayerInBuilding(int buildingType) { currentlyPlayerInBuilding = buildingType; }
    SceneName CurrentScene() const { return currentScene; }
    // The active scene's name when the last switch began (an interior's key after leaving it).
    const std::string& PreviousSceneName() const { return previousSceneName; }
    bool WaitingForDataLoaded() const { return waitForDataLoaded; }

    void SetSceneToLoad(SceneName scene) { currentScene = scene; }
    // The player goes to the first configured position for the current scene, else the origin.
    void SetStartPosition();

    engine::Routine Fade(float finalAlpha);
    engine::Routine LoadSceneAndSetActive(std::string sceneName);
    // The run-time form: an empty scene named runtimeSceneName with a copy of the template in it.
    engine::Routine LoadSceneAndSetActive(std::string runtimeSceneName, std::string runtimeObjectOnScene);
    const engine::Scene& RuntimeScene() const { return runtimeScene; }
    // Where the door of an interior template leads back to, once a building was entered.
    bool InteriorDoorTarget(const std::string& interiorTemplate, SceneName& scene, engine::Vector3& position) const;
    engine::Routine WaitForDataLoaded();
    void EventHandler_LoadingDataFinished();

    ScreenFader* screenFaderComponent() const { return screenFader.get(); }
    std::vector<SceneLoadPosition> sceneLoadPositions;

private:
    // What a switch loads: a scene of the content, or a building's run-time interior.
    struct SwitchTarget {
        SceneName scene = SceneName::PrologueFlat;
        std::string sceneName;
        std::string interiorTemplate;
        int buildingType = kNotInBuilding;
    };
    struct DoorBack {
        SceneName scene = SceneName::Scene1_Farm;
        engine::Vector3 position{};
    };

    engine::Routine StartUp();
    engine::Routine FadeAndSwitchScenes(SwitchTarget target, engine::Vector3 spawnPosition);
    engine::Routine UnloadActiveScene();
    // A failing subscriber must not stop the switch halfway: it is logged and the switch goes on.
    template <class F>
    void RaiseGuarded(const char* eventName, F&& raise);
    void MovePlayer(engine::Vector3 position);

    engine::Ref<ScreenFader> screenFader;
    bool isFading = false;
    bool loadedRuntimeScene = false;
    std::string runtimePrefab;
    engine::Scene runtimeScene;
    bool m_inProcessOfSceneSwitching = false;
    int currentlyPlayerInBuilding = kNotInBuilding;
    SceneName currentScene = SceneName::PrologueFlat;
    std::string previousSceneName;
    bool waitForDataLoaded = true;
    // From a switch request to the end of its fade-in, including the moments between the
    // flags above, so that an event handler's own request can't start a second switch.
    bool switching_ = false;
    bool subscribedToLoading_ = false;
    // Interior template -> where its door leads; every later copy of the template gets it.
    std::map<std::string, DoorBack> interiorDoorTargets_;
};

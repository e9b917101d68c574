#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scene.h"

namespace engine {

class GameObject;
class Component;
struct SceneData;

// Scenes by name. Loads and unloads are additive and asynchronous, completed over frames.
class SceneManager {
public:
    // Null (with a logged error) when no scene of that name exists in content.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene);

    static Scene CreateScene(const std::string& name);
    static Scene GetActiveScene();
    static bool SetActiveScene(const Scene& scene);
    static Scene GetSceneByName(const std::string& name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static bool IsLoaded(const std::string& name);
    static void MoveGameObjectToScene(GameObject* object, const Scene& scene);
    static void DontDestroyOnLoad(GameObject* object);

    // Takes ownership of a parentless object into the active scene.
    static GameObject* AdoptRoot(std::unique_ptr<GameObject> object);
    static GameObject* AdoptRoot(std::unique_ptr<GameObject> object, int sceneHandle);

    // Every loaded scene, the kept-across-loads scene first, in load order.
    static void ForEachRoot(const std::function<void(GameObject&)>& visit);

private:
    static SceneData* FindLoaded(const std::string& name);
    static std::shared_ptr<AsyncOperation> QueueUnload(SceneData* scene, const std::string& what);
};

// All live components of type T over the loaded scenes, in a stable order: scenes in load
// order, objects in creation order, components in add order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);

}  // namespace engine

#include "platform/engine/FindObjects.inl"

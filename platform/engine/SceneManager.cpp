#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneData.h"

namespace engine {

// ---- Scene ----

bool Scene::IsValid() const {
    return handle_ != 0 && Engine::Get().FindScene(handle_) != nullptr;
}
bool Scene::isLoaded() const {
    return IsValid();
}

const std::string& Scene::name() const {
    static const std::string none;
    const SceneData* s = Engine::Get().FindScene(handle_);
    return s ? s->name : none;
}

int Scene::buildIndex() const {
    const SceneData* s = Engine::Get().FindScene(handle_);
    return s ? s->buildIndex : -1;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (const SceneData* s = Engine::Get().FindScene(handle_))
        for (const auto& r : s->roots)
            if (!r->IsDestroyPending()) out.push_back(r.get());
    return out;
}

// ---- SceneManager ----

SceneData* SceneManager::FindLoaded(const std::string& name) {
    for (auto& s : Engine::Get().LoadedScenes())
        if (s->name == name) return s.get();
    return nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::QueueUnload(SceneData* scene, const std::string& what) {
    if (!scene) {
        Log::Error("Scene to unload is not valid: " + what);
        return nullptr;
    }
    auto op = std::make_unique<SceneOperation>();
    op->kind = SceneOperation::Kind::Unload;
    op->sceneHandle = scene->handle;
    op->sceneName = scene->name;
    op->operation = std::make_shared<AsyncOperation>();
    auto result = op->operation;
    Engine::Get().QueueSceneOperation(std::move(op));
    return result;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!Content::HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the content");
        return nullptr;
    }
    auto op = std::make_unique<SceneOperation>();
    op->kind = SceneOperation::Kind::Load;
    op->sceneName = name;
    op->operation = std::make_shared<AsyncOperation>();
    auto result = op->operation;
    Engine::Get().QueueSceneOperation(std::move(op));
    return result;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    return QueueUnload(FindLoaded(name), name);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    SceneData* found = nullptr;
    for (auto& s : Engine::Get().LoadedScenes())
        if (s->buildIndex == buildIndex && buildIndex >= 0) found = s.get();
    return QueueUnload(found, "build index " + std::to_string(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const Scene& scene) {
    SceneData* s = scene.handle() > 0 ? Engine::Get().FindScene(scene.handle()) : nullptr;
    return QueueUnload(s, "handle " + std::to_string(scene.handle()));
}

Scene SceneManager::CreateScene(const std::string& name) {
    if (FindLoaded(name)) {
        Log::Error("A scene named '" + name + "' is already loaded");
        return {};
    }
    Engine& e = Engine::Get();
    auto data = std::make_unique<SceneData>();
    data->handle = e.NextSceneHandle();
    data->name = name;
    data->runtime = true;
    const int handle = data->handle;
    e.LoadedScenes().push_back(std::move(data));
    if (e.activeSceneHandle_ == 0) e.activeSceneHandle_ = handle;
    return Scene(handle);
}

Scene SceneManager::GetActiveScene() {
    return Scene(Engine::Get().activeSceneHandle_);
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    if (scene.handle() <= 0 || !scene.IsValid()) return false;
    Engine::Get().activeSceneHandle_ = scene.handle();
    return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    SceneData* s = FindLoaded(name);
    return s ? Scene(s->handle) : Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& s : Engine::Get().LoadedScenes())
        if (s->buildIndex == buildIndex) return Scene(s->handle);
    return {};
}

int SceneManager::sceneCount() {
    return static_cast<int>(Engine::Get().LoadedScenes().size());
}

Scene SceneManager::GetSceneAt(int index) {
    auto& list = Engine::Get().LoadedScenes();
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return Scene(list[index]->handle);
}

bool SceneManager::IsLoaded(const std::string& name) {
    return FindLoaded(name) != nullptr;
}

void SceneManager::MoveGameObjectToScene(GameObject* object, const Scene& scene) {
    if (!IsAlive(object) || object->parent()) {
        Log::Error("Only root objects can be moved to another scene");
        return;
    }
    if (!scene.IsValid()) {
        Log::Error("Cannot move '" + object->name() + "' to an invalid scene");
        return;
    }
    std::unique_ptr<GameObject> owned = object->DetachFromOwner();
    if (owned) AdoptRoot(std::move(owned), scene.handle());
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!IsAlive(object)) return;
    if (object->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    if (object->sceneHandle_ == Engine::Get().DontDestroyOnLoadScene().handle) return;
    std::unique_ptr<GameObject> owned = object->DetachFromOwner();
    if (owned) AdoptRoot(std::move(owned), Engine::Get().DontDestroyOnLoadScene().handle);
}

GameObject* SceneManager::AdoptRoot(std::unique_ptr<GameObject> object) {
    Engine& e = Engine::Get();
    if (!e.FindScene(e.activeSceneHandle_)) CreateScene("Untitled");
    if (!e.FindScene(e.activeSceneHandle_)) e.activeSceneHandle_ = e.LoadedScenes().front()->handle;
    return AdoptRoot(std::move(object), e.activeSceneHandle_);
}

GameObject* SceneManager::AdoptRoot(std::unique_ptr<GameObject> object, int sceneHandle) {
    SceneData* scene = Engine::Get().FindScene(sceneHandle);
    if (!scene) return AdoptRoot(std::move(object));
    object->parent_ = nullptr;
    object->sceneHandle_ = sceneHandle;
    object->RefreshActiveInHierarchy();
    GameObject* raw = object.get();
    scene->roots.push_back(std::move(object));
    return raw;
}

void SceneManager::ForEachRoot(const std::function<void(GameObject&)>& visit) {
    Engine& e = Engine::Get();
    auto visitScene = [&](SceneData& s) {
        for (size_t i = 0; i < s.roots.size(); ++i) visit(*s.roots[i]);
    };
    visitScene(e.DontDestroyOnLoadScene());
    for (size_t i = 0; i < e.LoadedScenes().size(); ++i) visitScene(*e.LoadedScenes()[i]);
}

namespace detail {

std::vector<GameObject*> AllObjectsInStableOrder(bool includeInactive) {
    std::vector<GameObject*> out;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!includeInactive && !o.activeSelf()) return;
        if (o.IsDestroyPending() && !includeInactive) return;
        out.push_back(&o);
        for (GameObject* c : o.children()) walk(*c);
    };
    Engine& e = Engine::Get();
    auto perScene = [&](SceneData& s) {
        const size_t begin = out.size();
        for (auto& r : s.roots) walk(*r);
        std::stable_sort(
            out.begin() + static_cast<long>(begin), out.end(),
            [](const GameObject* a, const GameObject* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    };
    perScene(e.DontDestroyOnLoadScene());
    for (auto& s : e.LoadedScenes()) perScene(*s);
    return out;
}

}  // namespace detail

// ---- scene operations, run once per frame by the engine ----

void Engine::RunSceneOperations() {
    // A load passes 0.45 and 0.9 on two frames, then activates; an unload destroys, then completes.
    DispatchScope scope;
    std::vector<std::unique_ptr<SceneOperation>> ops = std::move(sceneOps_);
    sceneOps_.clear();
    std::vector<std::unique_ptr<SceneOperation>> keep;
    for (auto& op : ops) {
        AsyncOperation& async = *op->operation;
        if (op->kind == SceneOperation::Kind::Load) {
            if (op->stage < 2) {
                ++op->stage;
                async.SetProgress(0.45f * static_cast<float>(op->stage));
                keep.push_back(std::move(op));
                continue;
            }
            if (!async.allowSceneActivation) {
                keep.push_back(std::move(op));
                continue;
            }
            auto doc = Content::SceneDocument(op->sceneName);
            auto data = std::make_unique<SceneData>();
            data->handle = NextSceneHandle();
            data->name = op->sceneName;
            data->buildIndex = Content::BuildIndexOf(op->sceneName);
            const int handle = data->handle;
            scenes_.push_back(std::move(data));
            if (activeSceneHandle_ == 0 || !FindScene(activeSceneHandle_)) activeSceneHandle_ = handle;
            std::vector<GameObject*> roots;
            if (doc) roots = ObjectBuilder::BuildScene(*doc, handle, op->sceneName);
            ObjectBuilder::Wake(roots);
            async.Complete(doc != nullptr);
        } else {
            if (op->stage == 0) {
                op->stage = 1;
                auto it = std::find_if(scenes_.begin(), scenes_.end(),
                                       [&](const auto& s) { return s->handle == op->sceneHandle; });
                if (it != scenes_.end()) {
                    for (size_t i = 0; i < (*it)->roots.size(); ++i) Lifecycle::DestroyTree(*(*it)->roots[i]);
                    it = std::find_if(scenes_.begin(), scenes_.end(),
                                      [&](const auto& s) { return s->handle == op->sceneHandle; });
                    std::unique_ptr<SceneData> gone = std::move(*it);
                    scenes_.erase(it);
                    Retire(std::move(gone));
                    if (activeSceneHandle_ == op->sceneHandle)
                        activeSceneHandle_ = scenes_.empty() ? 0 : scenes_.front()->handle;
                }
                async.SetProgress(0.5f);
                keep.push_back(std::move(op));
            } else {
                async.Complete(true);
            }
        }
    }
    for (auto& op : sceneOps_) keep.push_back(std::move(op));  // queued by callbacks above
    sceneOps_ = std::move(keep);
}

}  // namespace engine

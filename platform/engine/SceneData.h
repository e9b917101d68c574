#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool runtime = false;
    std::vector<std::unique_ptr<GameObject>> roots;
};

struct SceneOperation {
    enum class Kind { Load, Unload } kind = Kind::Load;
    std::string sceneName;
    int sceneHandle = 0;
    int stage = 0;
    std::shared_ptr<AsyncOperation> operation;
};

// The lifecycle transitions of a subtree, in the engine's order.
struct Lifecycle {
    static void Activate(GameObject& object);
    static void Deactivate(GameObject& object);
    static void EnableComponent(Component& component);
    static void DisableComponent(Component& component);
    static void DestroyTree(GameObject& object);
    static void DestroyComponent(Component& component);
    static void ClearConstructing(GameObject& object);
    // A failing hook is logged and the frame goes on. The hook may destroy its own object:
    // that stays in memory until the guard returns, and is named only while alive.
    template <class F>
    static void Guard(const char* hook, Component& c, F&& f) {
        DispatchScope scope;
        try {
            f();
        } catch (const std::exception& e) {
            Log::Error(std::string(hook) + " of " + OwnerName(c) + " failed: " + e.what());
        } catch (...) {
            Log::Error(std::string(hook) + " of " + OwnerName(c) + " failed");
        }
    }
    static std::string OwnerName(const Component& c) {
        return c.IsAlive() ? c.gameObject().name() : std::string("a destroyed object");
    }
};

}  // namespace engine

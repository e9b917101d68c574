#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class Object;
class Component;
class GameObject;
struct SceneData;
struct SceneOperation;

namespace detail {
std::vector<GameObject*> AllObjectsInStableOrder(bool includeInactive);
}

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::shared_ptr<const bool> ownerAlive;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
    long setFixedStep = 0;
    std::vector<std::weak_ptr<RoutineState>> waiters;
};

// Owns the frame loop, every scene and every live object. One per process; tests reset it.
class Engine {
public:
    static Engine& Get();
    // Destroys every scene and object and restarts time, as a fresh start-up.
    static void Reset();

    // One frame of the given real duration.
    void Tick(double realSeconds);

    // Called at the start of every frame, after time advanced (input is read here).
    int AddFrameStartHook(std::function<void()> hook);
    // Called once per fixed step, after FixedUpdate and the fixed-update routines.
    int AddPhysicsStepHook(std::function<void(float)> step);
    void RemoveHook(int id);

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

private:
    friend class GameObject;
    friend class Component;
    friend class Routine;
    friend struct RoutineHandle::Awaiter;
    friend class Scene;
    friend class SceneManager;
    friend struct Lifecycle;
    friend struct Builder;
    friend class ObjectBuilder;
    friend struct DispatchScope;
    friend void Destroy(Object* object);
    friend void DestroyImmediate(Object* object);
    friend std::vector<GameObject*> detail::AllObjectsInStableOrder(bool includeInactive);

    // Component rosters, each in registration order: every component, the ones not yet
    // started, and one per frame hook for the components that override it.
    enum RosterKind { kAllRoster, kUnstartedRoster, kUpdateRoster, kLateUpdateRoster, kFixedUpdateRoster };
    static constexpr int kRosterCount = 5;
    struct Roster {
        std::vector<Component*> items;
        size_t vacant = 0;
    };

    void Register(Component* component);
    void Unregister(Component* component);
    void QueueDestroy(Object* object);
    void DestroyNow(Object* object);
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    // Starts a routine awaited by another; false when it already ended in its first step.
    bool StartChildRoutine(Routine::Handle child, Routine::Handle parent);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutinesOf(const Component* owner);
    void AddWaiter(RoutineState& awaited, Routine::Handle waiter);

    SceneData* FindScene(int handle);
    SceneData& DontDestroyOnLoadScene();
    std::vector<std::unique_ptr<SceneData>>& LoadedScenes() { return scenes_; }
    int NextSceneHandle() { return nextSceneHandle_++; }
    void QueueSceneOperation(std::unique_ptr<SceneOperation> op);

    // A destroyed subtree leaves the hierarchy and the rosters at once and is freed when the
    // outermost dispatch (hook, routine step, scene operation) returns.
    void Retire(std::unique_ptr<GameObject> object);
    void Retire(std::unique_ptr<Component> component);
    void Retire(std::unique_ptr<SceneData> scene);
    void Withdraw(GameObject& object);
    void Withdraw(Component& component);
    void FreeRetired();

    Engine();
    ~Engine();
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates(RosterKind roster, void (Component::*hook)(), const char* name);
    void ResumeRoutines(int phase);
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(RoutineState& state);
    void RunSceneOperations();
    void RunPendingDestroys();
    void CompactRegistry();
    void DestroyEverything();

    struct Hook {
        int id;
        std::function<void()> frameStart;
        std::function<void(float)> physics;
    };
    Roster rosters_[kRosterCount];
    // Checked, because a queued object may go with its parent or its scene before its turn.
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::unique_ptr<SceneData>> scenes_;
    std::unique_ptr<SceneData> ddol_;
    std::vector<std::unique_ptr<SceneOperation>> sceneOps_;
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    int nextSceneHandle_ = 1;
    int activeSceneHandle_ = 0;
    int dispatchDepth_ = 0;
    std::vector<std::unique_ptr<GameObject>> retiredObjects_;
    std::vector<std::unique_ptr<Component>> retiredComponents_;
    std::vector<std::unique_ptr<SceneData>> retiredScenes_;
};

// Keeps what a destruction detaches in memory until the outermost scope ends, so a hook or
// routine step may go on using `this` after destroying its own object.
struct DispatchScope {
    DispatchScope() { ++Engine::Get().dispatchDepth_; }
    ~DispatchScope() {
        Engine& e = Engine::Get();
        if (--e.dispatchDepth_ == 0) e.FreeRetired();
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};

// Destroys the object at the end of the frame's update phase.
void Destroy(Object* object);
void DestroyImmediate(Object* object);

}  // namespace engine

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

    // Bookkeeping used by the object model; not for game code.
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

    // Scene storage, used by SceneManager.
    SceneData* FindScene(int handle);
    SceneData& DontDestroyOnLoadScene();
    std::vector<std::unique_ptr<SceneData>>& LoadedScenes() { return scenes_; }
    int activeSceneHandle = 0;
    int NextSceneHandle() { return nextSceneHandle_++; }
    void QueueSceneOperation(std::unique_ptr<SceneOperation> op);
    bool HasPendingSceneOperations() const { return !sceneOps_.empty(); }

    void SendApplicationPause(bool paused);

private:
    Engine();
    ~Engine();
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates(void (Component::*hook)(), bool (*eligible)(const Component&));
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
    std::vector<Component*> components_;
    size_t deadComponents_ = 0;
    // Checked, because a queued object may go with its parent or its scene before its turn.
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::unique_ptr<SceneData>> scenes_;
    std::unique_ptr<SceneData> ddol_;
    std::vector<std::unique_ptr<SceneOperation>> sceneOps_;
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    int nextSceneHandle_ = 1;
};

// Destroys the object at the end of the frame's update phase.
void Destroy(Object* object);
void DestroyImmediate(Object* object);

}  // namespace engine

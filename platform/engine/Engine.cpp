#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

enum Phase { AfterUpdate = 0, EndOfFramePhase = 1, FixedPhase = 2 };

// Fixed steps are counted with a little slack so that 0.02 s frames give one step each.
constexpr double kFixedSlack = 1e-9;
// Waits are given in float seconds; compare at float precision.
constexpr double kWaitSlack = 1e-6;

Engine* instance = nullptr;

std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace

Engine::Engine() : ddol_(std::make_unique<SceneData>()) {
    ddol_->handle = -1;
    ddol_->name = "DontDestroyOnLoad";
    ddol_->runtime = true;
}

Engine::~Engine() = default;

Engine& Engine::Get() {
    if (!instance) instance = new Engine();  // lives for the process; Reset empties it
    return *instance;
}

void Engine::Reset() {
    Engine& e = Get();
    e.DestroyEverything();
    e.hooks_.clear();
    Time::s = Time::State{};
}

void Engine::DestroyEverything() {
    sceneOps_.clear();
    pendingDestroy_.clear();
    auto destroyScene = [](SceneData& scene) {
        for (auto& root : scene.roots) Lifecycle::DestroyTree(*root);
        scene.roots.clear();
    };
    while (!scenes_.empty()) {
        std::unique_ptr<SceneData> scene = std::move(scenes_.back());
        scenes_.pop_back();
        destroyScene(*scene);
    }
    destroyScene(*ddol_);
    pendingDestroy_.clear();  // destroy callbacks above may have queued more
    for (auto& r : routines_)
        if (r->handle && !r->running) {
            r->handle.destroy();
            r->handle = {};
        }
    routines_.clear();
    components_.clear();
    deadComponents_ = 0;
    activeSceneHandle = 0;
}

int Engine::AddFrameStartHook(std::function<void()> hook) {
    hooks_.push_back({nextHookId_, std::move(hook), nullptr});
    return nextHookId_++;
}

int Engine::AddPhysicsStepHook(std::function<void(float)> step) {
    hooks_.push_back({nextHookId_, nullptr, std::move(step)});
    return nextHookId_++;
}

void Engine::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::Register(Component* c) {
    c->registryIndex_ = static_cast<int>(components_.size());
    components_.push_back(c);
}

void Engine::Unregister(Component* c) {
    if (c->registryIndex_ >= 0 && c->registryIndex_ < static_cast<int>(components_.size()) &&
        components_[c->registryIndex_] == c) {
        components_[c->registryIndex_] = nullptr;
        ++deadComponents_;
    }
    c->registryIndex_ = -1;
}

void Engine::CompactRegistry() {
    if (deadComponents_ < 64 || deadComponents_ * 4 < components_.size()) return;
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = static_cast<int>(i);
    deadComponents_ = 0;
}

void Engine::Tick(double realSeconds) {
    Time::State& t = Time::s;
    ++t.frameCount;
    t.unscaledDelta = realSeconds;
    t.delta = realSeconds * t.timeScale;
    t.realtime += realSeconds;
    t.unscaledTime += realSeconds;
    t.time += t.delta;

    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].frameStart) hooks_[i].frameStart();

    RunStarts();
    RunFixedSteps();
    RunUpdates(&Component::Update, [](const Component& c) { return c.started_; });
    ResumeRoutines(AfterUpdate);
    RunUpdates(&Component::LateUpdate, [](const Component& c) { return c.started_; });
    RunSceneOperations();
    RunPendingDestroys();
    ResumeRoutines(EndOfFramePhase);
    CompactRegistry();
}

void Engine::RunStarts() {
    // Components that appear while others start are started in the same pass.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c || c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
        c->InvokeStart();
    }
}

void Engine::RunFixedSteps() {
    Time::State& t = Time::s;
    if (t.timeScale <= 0) return;
    t.fixedAccumulator += t.delta;
    while (t.fixedAccumulator + kFixedSlack >= t.fixedDelta) {
        t.fixedAccumulator -= t.fixedDelta;
        t.fixedTime += t.fixedDelta;
        ++t.fixedStepCount;
        t.inFixedStep = true;
        RunUpdates(&Component::FixedUpdate, [](const Component& c) { return c.started_; });
        ResumeRoutines(FixedPhase);
        for (size_t i = 0; i < hooks_.size(); ++i)
            if (hooks_[i].physics) hooks_[i].physics(static_cast<float>(t.fixedDelta));
        t.inFixedStep = false;
    }
    if (t.fixedAccumulator < 0) t.fixedAccumulator = 0;
}

void Engine::RunUpdates(void (Component::*hook)(), bool (*eligible)(const Component&)) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c || !eligible(*c) || !c->isActiveAndEnabled()) continue;
        Lifecycle::Guard("Update", *c, [&] { (c->*hook)(); });
    }
}

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->owner = &owner;
    state->ownerAlive = owner.LivenessToken();
    state->handle.promise().state = state.get();
    routines_.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

bool Engine::StartChildRoutine(Routine::Handle child, Routine::Handle parent) {
    RoutineState* parentState = parent.promise().state;
    auto state = std::make_shared<RoutineState>();
    state->handle = child;
    state->owner = parentState->owner;
    state->ownerAlive = parentState->ownerAlive;
    child.promise().state = state.get();
    state->waiters.push_back(parentState->weak_from_this());
    parent.promise().waitFor = wait::Routine{state};
    parent.promise().waitSetFrame = Time::frameCount();
    routines_.push_back(state);
    Resume(state);
    return !state->finished;
}

void Engine::AddWaiter(RoutineState& awaited, Routine::Handle waiter) {
    RoutineState* w = waiter.promise().state;
    awaited.waiters.push_back(w->weak_from_this());
    waiter.promise().waitFor = wait::Routine{awaited.weak_from_this()};
    waiter.promise().waitSetFrame = Time::frameCount();
}

void Engine::Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->finished || !state->handle) return;
    if (!*state->ownerAlive) {
        Finish(*state);
        return;
    }
    state->running = true;
    state->handle.resume();
    state->running = false;
    auto& promise = state->handle.promise();
    if (promise.failure) {
        Log::Error("Routine of " + state->owner->gameObject().name() + " failed: " + Describe(promise.failure));
        Finish(*state);
    } else if (state->handle.done() || state->stopRequested) {
        Finish(*state);
    }
}

void Engine::Finish(RoutineState& state) {
    if (state.finished) return;
    state.finished = true;
    if (state.handle) {
        state.handle.destroy();
        state.handle = {};
    }
    auto waiters = std::move(state.waiters);
    for (auto& w : waiters)
        if (auto waiter = w.lock(); waiter && !waiter->running && !waiter->finished && !waiter->stopRequested)
            Resume(waiter);
}

void Engine::StopRoutine(const RoutineHandle& handle) {
    auto state = handle.state().lock();
    if (!state || state->finished) return;
    state->stopRequested = true;
    state->waiters.clear();
    if (!state->running) Finish(*state);
}

void Engine::StopRoutinesOf(const Component* owner) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto state = routines_[i];
        if (state->owner != owner || state->finished) continue;
        state->stopRequested = true;
        state->waiters.clear();
        if (!state->running) Finish(*state);
    }
}

void Engine::ResumeRoutines(int phase) {
    const int frame = Time::frameCount();
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> state = routines_[i];
        if (state->finished || state->running || !state->handle) continue;
        if (!*state->ownerAlive) {
            Finish(*state);
            continue;
        }
        const auto& p = state->handle.promise();
        const bool laterFrame = frame > p.waitSetFrame;
        bool ready = false;
        std::visit(
            [&](const auto& w) {
                using W = std::decay_t<decltype(w)>;
                if constexpr (std::is_same_v<W, wait::EndOfFrame>) {
                    ready = phase == EndOfFramePhase;
                } else if constexpr (std::is_same_v<W, wait::FixedUpdate>) {
                    ready = phase == FixedPhase && Time::s.fixedStepCount > state->setFixedStep;
                } else if (phase != AfterUpdate) {
                    ready = false;
                } else if constexpr (std::is_same_v<W, wait::NextFrame>) {
                    ready = laterFrame;
                } else if constexpr (std::is_same_v<W, wait::Frames>) {
                    ready = frame >= p.waitSetFrame + w.count;
                } else if constexpr (std::is_same_v<W, wait::ScaledSeconds>) {
                    ready = laterFrame && Time::s.time + kWaitSlack >= w.until;
                } else if constexpr (std::is_same_v<W, wait::RealSeconds>) {
                    ready = laterFrame && Time::s.realtime + kWaitSlack >= w.until;
                } else if constexpr (std::is_same_v<W, wait::Condition>) {
                    ready = laterFrame && w.done();
                } else if constexpr (std::is_same_v<W, wait::Routine>) {
                    auto other = w.other.lock();
                    ready = !other || other->finished;
                } else if constexpr (std::is_same_v<W, wait::Async>) {
                    ready = laterFrame && (!w.operation || w.operation->isDone());
                }
            },
            p.waitFor);
        if (ready) Resume(state);
    }
    std::erase_if(routines_, [](const auto& r) { return r->finished && !r->running; });
}

void Engine::QueueDestroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroyPending_) return;
        go->destroyPending_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->destroyPending_) return;
        c->destroyPending_ = true;
    }
    pendingDestroy_.emplace_back(object);
}

void Engine::DestroyNow(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        Lifecycle::DestroyTree(*go);
        std::unique_ptr<GameObject> owned = go->DetachFromOwner();
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        Lifecycle::DestroyComponent(*c);
        GameObject& owner = c->gameObject();
        auto& list = owner.components_;
        auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
        if (it != list.end()) {
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
        }
    }
}

void Engine::RunPendingDestroys() {
    // Destroy callbacks may destroy more; those go in the same pass.
    for (size_t i = 0; i < pendingDestroy_.size(); ++i) DestroyNow(pendingDestroy_[i].get());
    pendingDestroy_.clear();
}

SceneData* Engine::FindScene(int handle) {
    if (handle == ddol_->handle) return ddol_.get();
    for (auto& s : scenes_)
        if (s->handle == handle) return s.get();
    return nullptr;
}

SceneData& Engine::DontDestroyOnLoadScene() {
    return *ddol_;
}

void Engine::QueueSceneOperation(std::unique_ptr<SceneOperation> op) {
    sceneOps_.push_back(std::move(op));
}

void Engine::SendApplicationPause(bool paused) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->isActiveAndEnabled())
            Lifecycle::Guard("OnApplicationPause", *c, [&] { c->OnApplicationPause(paused); });
    }
}

void Destroy(Object* object) {
    Engine::Get().QueueDestroy(object);
}
void DestroyImmediate(Object* object) {
    Engine::Get().DestroyNow(object);
}

}  // namespace engine

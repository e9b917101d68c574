#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Screen.h"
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
    Screen::Reset();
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
    FreeRetired();
    for (Roster& roster : rosters_) roster = Roster{};
    activeSceneHandle_ = 0;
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
    auto enter = [&](int kind) {
        c->rosterSlot_[kind] = static_cast<int>(rosters_[kind].items.size());
        rosters_[kind].items.push_back(c);
    };
    enter(kAllRoster);
    if (!c->started_) enter(kUnstartedRoster);
    if (c->frameHooks_ & kUpdateHook) enter(kUpdateRoster);
    if (c->frameHooks_ & kLateUpdateHook) enter(kLateUpdateRoster);
    if (c->frameHooks_ & kFixedUpdateHook) enter(kFixedUpdateRoster);
}

void Engine::Unregister(Component* c) {
    for (int kind = 0; kind < kRosterCount; ++kind) {
        int& slot = c->rosterSlot_[kind];
        Roster& roster = rosters_[kind];
        if (slot >= 0 && slot < static_cast<int>(roster.items.size()) && roster.items[slot] == c) {
            roster.items[slot] = nullptr;
            ++roster.vacant;
        }
        slot = -1;
    }
}

void Engine::CompactRegistry() {
    for (int kind = 0; kind < kRosterCount; ++kind) {
        Roster& roster = rosters_[kind];
        if (roster.vacant < 64 || roster.vacant * 4 < roster.items.size()) continue;
        std::erase(roster.items, nullptr);
        for (size_t i = 0; i < roster.items.size(); ++i) roster.items[i]->rosterSlot_[kind] = static_cast<int>(i);
        roster.vacant = 0;
    }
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
        if (hooks_[i].frameStart) {
            DispatchScope scope;
            hooks_[i].frameStart();
        }

    RunStarts();
    RunFixedSteps();
    RunUpdates(kUpdateRoster, &Component::Update, "Update");
    ResumeRoutines(AfterUpdate);
    RunUpdates(kLateUpdateRoster, &Component::LateUpdate, "LateUpdate");
    RunSceneOperations();
    RunPendingDestroys();
    ResumeRoutines(EndOfFramePhase);
    CompactRegistry();
}

void Engine::RunStarts() {
    // Components that appear while others start are started in the same pass.
    std::vector<Component*>& waiting = rosters_[kUnstartedRoster].items;
    for (size_t i = 0; i < waiting.size(); ++i) {
        Component* c = waiting[i];
        if (!c || c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
        c->InvokeStart();
    }
    size_t kept = 0;
    for (Component* c : waiting) {
        if (!c) continue;
        if (c->started_) {
            c->rosterSlot_[kUnstartedRoster] = -1;
            continue;
        }
        c->rosterSlot_[kUnstartedRoster] = static_cast<int>(kept);
        waiting[kept++] = c;
    }
    waiting.resize(kept);
    rosters_[kUnstartedRoster].vacant = 0;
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
        RunUpdates(kFixedUpdateRoster, &Component::FixedUpdate, "FixedUpdate");
        ResumeRoutines(FixedPhase);
        for (size_t i = 0; i < hooks_.size(); ++i)
            if (hooks_[i].physics) {
                DispatchScope scope;  // contact callbacks may destroy what the step still holds
                hooks_[i].physics(static_cast<float>(t.fixedDelta));
            }
        t.inFixedStep = false;
    }
    if (t.fixedAccumulator < 0) t.fixedAccumulator = 0;
}

void Engine::RunUpdates(RosterKind roster, void (Component::*hook)(), const char* name) {
    // Components added during the pass wait for the next one.
    const size_t count = rosters_[roster].items.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = rosters_[roster].items[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        Lifecycle::Guard(name, *c, [&] { (c->*hook)(); });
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
    DispatchScope scope;
    state->running = true;
    state->handle.resume();
    state->running = false;
    auto& promise = state->handle.promise();
    if (promise.failure) {
        const std::string owner = *state->ownerAlive ? state->owner->gameObject().name() : "a destroyed object";
        Log::Error("Routine of " + owner + " failed: " + Describe(promise.failure));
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
    DispatchScope scope;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        Lifecycle::DestroyTree(*go);
        if (!go->IsAlive()) return;  // a destroy callback destroyed it first
        std::unique_ptr<GameObject> owned = go->DetachFromOwner();
        Withdraw(*go);
        if (owned) Retire(std::move(owned));
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        Lifecycle::DestroyComponent(*c);
        if (!c->IsAlive()) return;
        GameObject& owner = c->gameObject();
        auto& list = owner.components_;
        auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
        Withdraw(*c);
        if (it != list.end()) {
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            Retire(std::move(owned));
        }
    }
}

void Engine::Withdraw(Component& c) {
    c.MarkDead();
    Unregister(&c);
}

void Engine::Withdraw(GameObject& o) {
    o.MarkDead();
    for (auto& c : o.components_) Withdraw(*c);
    for (auto& child : o.children_) Withdraw(*child);
}

void Engine::Retire(std::unique_ptr<GameObject> object) {
    retiredObjects_.push_back(std::move(object));
    if (dispatchDepth_ == 0) FreeRetired();
}

void Engine::Retire(std::unique_ptr<Component> component) {
    retiredComponents_.push_back(std::move(component));
    if (dispatchDepth_ == 0) FreeRetired();
}

void Engine::Retire(std::unique_ptr<SceneData> scene) {
    for (auto& root : scene->roots) Withdraw(*root);
    retiredScenes_.push_back(std::move(scene));
    if (dispatchDepth_ == 0) FreeRetired();
}

void Engine::FreeRetired() {
    // Destructors may retire more; those are freed in the same call.
    while (!retiredObjects_.empty() || !retiredComponents_.empty() || !retiredScenes_.empty()) {
        auto objects = std::move(retiredObjects_);
        auto components = std::move(retiredComponents_);
        auto scenes = std::move(retiredScenes_);
        retiredObjects_.clear();
        retiredComponents_.clear();
        retiredScenes_.clear();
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
    const size_t count = rosters_[kAllRoster].items.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = rosters_[kAllRoster].items[i];
        if (c && c->isActiveAndEnabled())
            Lifecycle::Guard("OnApplicationPause", *c, [&] { c->OnApplicationPause(paused); });
    }
}

void Engine::SendApplicationFocus(bool focused) {
    const size_t count = rosters_[kAllRoster].items.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = rosters_[kAllRoster].items[i];
        if (c && c->isActiveAndEnabled())
            Lifecycle::Guard("OnApplicationFocus", *c, [&] { c->OnApplicationFocus(focused); });
    }
}

void Destroy(Object* object) {
    Engine::Get().QueueDestroy(object);
}
void DestroyImmediate(Object* object) {
    Engine::Get().DestroyNow(object);
}

}  // namespace engine

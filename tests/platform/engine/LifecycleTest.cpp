/*
 * Drives the engine frame by frame and checks when component hooks run, how activity passes down a
 * hierarchy and when destroyed objects leave the scene and memory. Recording components append to
 * one shared list, which tests clear between steps and compare as a whole, so order matters as
 * much as presence. Tick runs a number of frames of a given length in seconds; a length of 0 keeps
 * fixed steps out of the picture.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Shared by the recording components of this file, so the order of calls across different objects
// can be seen.
std::vector<std::string> calls;

// Overrides each hook it can record and logs it as id.Hook. Until a test sets id, entries start
// with "r".
class Recorder : public Component {
public:
    std::string id = "r";
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void FixedUpdate() override { calls.push_back(id + ".FixedUpdate"); }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

// On an active object, AddComponent runs Awake and OnEnable before id can be set, so they are
// logged under "r". Clearing drops them, along with anything recorded earlier; create recorders
// before the step whose calls matter.
Recorder* MakeRecorder(GameObject* o, const std::string& id) {
    auto* r = o->AddComponent<Recorder>();
    r->id = id;
    calls.clear();
    return r;
}

class LifecycleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list is global and would otherwise still hold the previous test's entries.
        calls.clear();
    }
};

}  // namespace

TEST_F(LifecycleTest, AddingToAnActiveObjectRunsAwakeAndOnEnableAtOnce) {
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // Start is held back until the first frame.
    EXPECT_FALSE(r->HasStarted());
}

TEST_F(LifecycleTest, OneFrameRunsStartThenFixedUpdateThenUpdateThenLateUpdate) {
    GameObject* o = GameObject::Create("o");
    MakeRecorder(o, "r");
    // The frame is as long as one fixed step, so exactly one FixedUpdate falls due.
    Tick(1, 0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    calls.clear();
    Tick(1, 0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsOfAnInactiveObjectWakeOnlyWhenItIsFirstActivated) {
    GameObject* o = GameObject::Create("o");
    o->SetActive(false);
    MakeRecorder(o, "r");
    Tick();
    EXPECT_TRUE(calls.empty());
    o->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    calls.clear();
    o->SetActive(false);
    o->SetActive(true);
    // Awake does not run again on the second activation; only the enable and disable pair repeats.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoStartOrUpdateUntilEnabled) {
    GameObject* o = GameObject::Create("o");
    auto* r = MakeRecorder(o, "r");
    r->SetEnabled(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable"}));
    calls.clear();
    Tick();
    EXPECT_TRUE(calls.empty());
    r->SetEnabled(true);
    // A frame of zero length has no fixed step, hence no FixedUpdate in the list below.
    Tick(1, 0.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsChildren) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->SetParent(parent);
    MakeRecorder(child, "c");
    parent->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
    // The child's own flag is untouched; it is inactive only through its parent.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject* o = GameObject::Create("o");
    auto* r = MakeRecorder(o, "r");
    // A Ref turns false once its target is destroyed, so it can still be asked after the frame,
    // when the raw pointers o and r must not be used.
    Ref<Recorder> ref(r);
    Ref<GameObject> objectRef(o);
    Destroy(o);
    EXPECT_TRUE(ref) << "still alive until the end of the frame";
    Tick(1, 0.0);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    // The object still gets a full frame, its first Start included, before OnDisable and
    // OnDestroy.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("o"), nullptr);
    EXPECT_TRUE(FindObjectsOfType<Recorder>(true).empty());
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->SetParent(parent);
    Ref<Recorder> c(MakeRecorder(child, "c"));
    Destroy(parent);
    Tick();
    EXPECT_FALSE(c);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "c.OnDestroy"), calls.end());
}

TEST_F(LifecycleTest, DestroyingOnlyAComponentKeepsTheObject) {
    GameObject* o = GameObject::Create("o");
    Ref<Recorder> r(MakeRecorder(o, "r"));
    Destroy(r.get());
    Tick(1, 0.0);
    EXPECT_FALSE(r);
    EXPECT_TRUE(IsAlive(o));
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, AFailingUpdateIsLoggedAndOtherComponentsStillUpdate) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject* o = GameObject::Create("o");
    // Added before the recorder, so the exception comes first and would cut off the recorder's
    // Update if it were not contained.
    o->AddComponent<Thrower>();
    MakeRecorder(o, "r");
    LogCapture log;
    Tick(1, 0.0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "r.Update"), calls.end());
}

TEST_F(LifecycleTest, TimeScaleZeroStopsFixedStepsButNotUpdates) {
    GameObject* o = GameObject::Create("o");
    MakeRecorder(o, "r");
    Time::SetTimeScale(0);
    // Three frames of 0.02 add up to 0.06 seconds of real time, while scaled time stays at 0 and
    // never fills a fixed step.
    Tick(3, 0.02);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.FixedUpdate"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.Update"), 3);
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.06f, 1e-6);
}

TEST_F(LifecycleTest, FixedStepsFollowAccumulatedScaledTime) {
    GameObject* o = GameObject::Create("o");
    MakeRecorder(o, "r");
    Tick(1, 0.05);  // two steps of 0.02, 0.01 carried over
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.FixedUpdate"), 2);
    calls.clear();
    Tick(1, 0.01);  // the carry completes a third
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.FixedUpdate"), 1);
}

// Runs without the fixture and so resets the engine itself, before and after.
TEST(TransformTest, ReparentingKeepsWorldPositionUnlessAskedNotTo) {
    Engine::Reset();
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 5, 0});
    GameObject* child = GameObject::Create("child");
    child->transform().SetPosition({1, 1, 0});
    child->SetParent(parent);
    EXPECT_EQ(child->transform().position(), Vector3(1, 1, 0));
    // World position (1, 1) minus the parent's (10, 5).
    EXPECT_EQ(child->transform().localPosition(), Vector3(-9, -4, 0));
    GameObject* other = GameObject::Create("other");
    // With false the local position is kept instead, so the child moves in the world.
    child->SetParent(other, false);
    EXPECT_EQ(child->transform().localPosition(), Vector3(-9, -4, 0));
    parent->transform().SetEulerAngles({0, 0, 90});
    GameObject* rotated = GameObject::Create("rotated");
    rotated->SetParent(parent, false);
    rotated->transform().SetLocalPosition({1, 0, 0});
    // A quarter turn about z carries the local offset (1, 0) to (0, 1); added to the parent's (10,
    // 5) that makes (10, 6).
    EXPECT_EQ(rotated->transform().position(), Vector3(10, 6, 0));
    Engine::Reset();
}

TEST_F(LifecycleTest, AnObjectQueuedForDestructionThatGoesWithItsParentFirstIsSkipped) {
    struct DestroysChildOnDisable : Component {
        Ref<GameObject> child;
        // Runs while the parent is being destroyed, so the child gets a queue entry of its own
        // although it is about to go with the parent.
        void OnDisable() override { Destroy(child.get()); }
    };
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->SetParent(parent);
    parent->AddComponent<DestroysChildOnDisable>()->child = child;
    Destroy(parent);
    Tick();  // the child went with its parent; its own entry must not be used
    // A second frame gives a leftover entry for the child the chance to be processed.
    Tick();
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

// Reset destroys the object, whose OnDestroy queues that same object once more. There is no
// expectation to read here: the test passes if the Tick after the reset does not trip over a stale
// entry.
TEST_F(LifecycleTest, DestructionsQueuedDuringResetDoNotOutliveIt) {
    struct QueuesOnDestroy : Component {
        void OnDestroy() override { Destroy(&gameObject()); }
    };
    GameObject::Create("o")->AddComponent<QueuesOnDestroy>();
    Engine::Reset();
    Tick();
}

namespace {

// Counts destructor runs, that is, memory really released, as opposed to an object merely being
// destroyed for the scene. Tests that use it set it to 0 first.
int freedCount = 0;

struct CountsFreeing : Component {
    ~CountsFreeing() override { ++freedCount; }
};

}  // namespace

// The object stays in memory until the hook returns, so the hook may go on using `this`, and
// the guard names the failure without touching the destroyed object.
TEST_F(LifecycleTest, AnUpdateThatDestroysItsOwnObjectAndThenFailsIsLoggedSafely) {
    // Static because a local struct cannot use the automatic variables of the function around it,
    // and a field would be gone with the component by the time the test looks.
    static int freedInside;
    struct DestroysItselfThenThrows : Component {
        int steps = 0;
        void Update() override {
            DestroyImmediate(&gameObject());
            freedInside = freedCount;
            ++steps;  // `this` is still valid
            throw std::runtime_error("failed after destroying itself");
        }
    };
    freedCount = 0;
    // Starting at -1 means that a 0 afterwards proves the hook ran and that nothing had been freed
    // by then.
    freedInside = -1;
    GameObject* o = GameObject::Create("o");
    o->AddComponent<CountsFreeing>();
    Ref<Component> ref(o->AddComponent<DestroysItselfThenThrows>());
    LogCapture log;
    Tick(1, 0.0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Update of a destroyed object failed: failed after destroying itself"));
    EXPECT_FALSE(ref);
    EXPECT_EQ(freedInside, 0);
    EXPECT_EQ(freedCount, 1) << "freed once the hook returned";
    EXPECT_EQ(GameObject::Find("o"), nullptr);
}

TEST_F(LifecycleTest, ARoutineThatDestroysItsOwnObjectAndThenFailsIsLoggedSafely) {
    struct Host : Component {
        bool alive = true;
        Routine Run() {
            // The rest of the body runs when the routine is resumed in a later frame, which is why
            // the test ticks twice.
            co_await NextFrame{};
            DestroyImmediate(&gameObject());
            alive = IsAlive();  // `this` is still valid
            throw std::runtime_error("routine failed after destroying its object");
        }
    };
    freedCount = 0;
    GameObject* o = GameObject::Create("o");
    o->AddComponent<CountsFreeing>();
    auto* host = o->AddComponent<Host>();
    RoutineHandle routine = host->StartRoutine(host->Run());
    LogCapture log;
    Tick(2, 0.0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Routine of a destroyed object failed: routine failed after destroying"));
    // An exception ends the routine; it is not resumed again.
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(freedCount, 1);
}

// Destruction has two stages: inside the hook the object can no longer be found, but its memory is
// released only after the hook returns. The hook notes what it sees at that moment, and the test
// reads the notes after the frame.
TEST_F(LifecycleTest, ObjectsDestroyedInsideAHookLeaveAtOnceAndAreFreedWhenItReturns) {
    struct DestroysOther : Component {
        Ref<GameObject> other;
        int freedDuring = -1;
        bool foundDuring = true;
        void Update() override {
            if (!other) return;
            DestroyImmediate(other.get());
            freedDuring = freedCount;
            // Looks both by name and by component type, so a trace left in either lookup counts as
            // found.
            foundDuring = GameObject::Find("other") != nullptr || !FindObjectsOfType<CountsFreeing>().empty();
        }
    };
    freedCount = 0;
    GameObject* other = GameObject::Create("other");
    other->AddComponent<CountsFreeing>();
    GameObject::Create("child")->SetParent(other);
    // The observer sits on an object that is not destroyed, so this raw pointer stays usable after
    // the frame.
    auto* d = GameObject::Create("d")->AddComponent<DestroysOther>();
    d->other = other;
    Tick(1, 0.0);
    EXPECT_EQ(d->freedDuring, 0) << "still in memory while the hook runs";
    EXPECT_FALSE(d->foundDuring) << "but gone from the scene at once";
    EXPECT_EQ(freedCount, 1);
    EXPECT_FALSE(d->other);
}

TEST_F(LifecycleTest, UsingADeadReferenceFailsLoudlyWithoutTouchingTheTarget) {
    GameObject* o = GameObject::Create("o");
    Ref<GameObject> ref(o);
    Ref<GameObject> empty;
    DestroyImmediate(o);
#ifdef NDEBUG
    // With NDEBUG a dead or empty reference throws. Without it the process ends with a message,
    // which EXPECT_DEATH checks in a child process.
    EXPECT_THROW((void)ref->name(), DeadReference);
    EXPECT_THROW((void)*empty, DeadReference);
#else
    EXPECT_DEATH((void)ref->name(), "dead reference");
#endif
}

#ifdef NDEBUG
// Needs NDEBUG: without it the dead reference would end the whole test process instead of raising
// an exception the frame can log.
TEST_F(LifecycleTest, AHookUsingADeadReferenceIsLoggedAndTheFrameGoesOn) {
    struct UsesDeadRef : Component {
        Ref<GameObject> target;
        void Update() override { target->SetName("never"); }
    };
    GameObject* target = GameObject::Create("target");
    GameObject::Create("user")->AddComponent<UsesDeadRef>()->target = target;
    GameObject* o = GameObject::Create("o");
    MakeRecorder(o, "r");
    DestroyImmediate(target);
    LogCapture log;
    Tick(1, 0.0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Update of user failed: use of a destroyed"));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "r.Update"), calls.end());
}
#endif

namespace {

struct UpdatesThroughABase : Component {
protected:
    void Update() override { calls.push_back("base.Update"); }
};
// Declares no hook itself, so looking only at the class's own members would miss the Update it
// inherits.
struct InheritsUpdate : UpdatesThroughABase {};
struct LateOnly : Component {
private:
    // Private, so code outside the class cannot name it, though a virtual call through Component
    // still reaches it.
    void LateUpdate() override { calls.push_back("late.LateUpdate"); }
};
struct FixedWithOverload : Component {
    void FixedUpdate() override { calls.push_back("fixed.FixedUpdate"); }
    // The overload makes the bare name FixedUpdate ambiguous when a pointer to the member is
    // taken.
    void FixedUpdate(int) {}
};
struct NoFrameHooks : Component {};

}  // namespace

// Only overriders are called each frame; an override the engine cannot see by name (inherited,
// private, overloaded) must still be found, in the engine's order.
TEST_F(LifecycleTest, FrameHooksReachEveryOverrideHoweverItIsDeclared) {
    // The set of overridden hooks is known at compile time: empty for a component without any,
    // complete for Recorder.
    static_assert(detail::FrameHooksOf<NoFrameHooks>() == 0);
    static_assert(detail::FrameHooksOf<Recorder>() == kAllFrameHooks);
    GameObject* o = GameObject::Create("o");
    o->AddComponent<NoFrameHooks>();
    o->AddComponent<InheritsUpdate>();
    o->AddComponent<LateOnly>();
    o->AddComponent<FixedWithOverload>();
    MakeRecorder(o, "r");
    Tick(1, 0.0);
    Tick(1, 0.02);
    // Hooks run phase by phase, not component by component: both Updates come before the first
    // LateUpdate, and within a phase the order is that of adding. The first frame has zero length
    // and no fixed step; the second, of 0.02, has one.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "base.Update", "r.Update", "late.LateUpdate", "r.LateUpdate",
                                               "fixed.FixedUpdate", "r.FixedUpdate", "base.Update", "r.Update",
                                               "late.LateUpdate", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsEveryChangeOfActivityOrParent) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    c->SetParent(b);
    // Works the answer out afresh from the activeSelf flags up the parent chain, as an independent
    // measure for what activeInHierarchy reports.
    auto walked = [](const GameObject* o) {
        for (; o; o = o->parent())
            if (!o->activeSelf()) return false;
        return true;
    };
    auto agree = [&] {
        return walked(a) == a->activeInHierarchy() && walked(b) == b->activeInHierarchy() &&
               walked(c) == c->activeInHierarchy();
    };
    a->SetActive(false);
    // Moving b under an inactive parent must also reach c, which is two levels down and was not
    // touched itself.
    b->SetParent(a);
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_TRUE(agree());
    a->SetActive(true);
    EXPECT_TRUE(c->activeInHierarchy());
    b->SetActive(false);
    EXPECT_TRUE(agree());
    // Leaving the inactive b makes c active again; going back under it has to undo that before b
    // is switched on.
    c->SetParent(nullptr);
    EXPECT_TRUE(c->activeInHierarchy());
    c->SetParent(b);
    b->SetActive(true);
    EXPECT_TRUE(agree());
    a->SetActive(false);
    // Moving the inactive root to another scene must not disturb the state of the objects below
    // it.
    SceneManager::MoveGameObjectToScene(a, SceneManager::CreateScene("other"));
    EXPECT_TRUE(agree());
    EXPECT_FALSE(c->activeInHierarchy());
}

TEST_F(LifecycleTest, BeingDestroyedCoversTheObjectAndItsChildrenUntilTheyGo) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->SetParent(parent);
    EXPECT_FALSE(child->IsBeingDestroyed());
    Destroy(parent);
    EXPECT_TRUE(parent->IsBeingDestroyed());
    EXPECT_TRUE(child->IsBeingDestroyed());
    // Only the parent was queued. The child counts as being destroyed through its parent, but has
    // no pending destruction of its own.
    EXPECT_FALSE(child->IsDestroyPending());
}

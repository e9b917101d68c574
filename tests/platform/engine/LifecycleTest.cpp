#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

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
        calls.clear();
    }
};

}  // namespace

TEST_F(LifecycleTest, AddingToAnActiveObjectRunsAwakeAndOnEnableAtOnce) {
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    EXPECT_FALSE(r->HasStarted());
}

TEST_F(LifecycleTest, OneFrameRunsStartThenFixedUpdateThenUpdateThenLateUpdate) {
    GameObject* o = GameObject::Create("o");
    MakeRecorder(o, "r");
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
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject* o = GameObject::Create("o");
    auto* r = MakeRecorder(o, "r");
    Ref<Recorder> ref(r);
    Ref<GameObject> objectRef(o);
    Destroy(o);
    EXPECT_TRUE(ref) << "still alive until the end of the frame";
    Tick(1, 0.0);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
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

TEST(TransformTest, ReparentingKeepsWorldPositionUnlessAskedNotTo) {
    Engine::Reset();
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 5, 0});
    GameObject* child = GameObject::Create("child");
    child->transform().SetPosition({1, 1, 0});
    child->SetParent(parent);
    EXPECT_EQ(child->transform().position(), Vector3(1, 1, 0));
    EXPECT_EQ(child->transform().localPosition(), Vector3(-9, -4, 0));
    GameObject* other = GameObject::Create("other");
    child->SetParent(other, false);
    EXPECT_EQ(child->transform().localPosition(), Vector3(-9, -4, 0));
    parent->transform().SetEulerAngles({0, 0, 90});
    GameObject* rotated = GameObject::Create("rotated");
    rotated->SetParent(parent, false);
    rotated->transform().SetLocalPosition({1, 0, 0});
    EXPECT_EQ(rotated->transform().position(), Vector3(10, 6, 0));
    Engine::Reset();
}

TEST_F(LifecycleTest, AnObjectQueuedForDestructionThatGoesWithItsParentFirstIsSkipped) {
    struct DestroysChildOnDisable : Component {
        Ref<GameObject> child;
        void OnDisable() override { Destroy(child.get()); }
    };
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->SetParent(parent);
    parent->AddComponent<DestroysChildOnDisable>()->child = child;
    Destroy(parent);
    Tick();  // the child went with its parent; its own entry must not be used
    Tick();
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(LifecycleTest, DestructionsQueuedDuringResetDoNotOutliveIt) {
    struct QueuesOnDestroy : Component {
        void OnDestroy() override { Destroy(&gameObject()); }
    };
    GameObject::Create("o")->AddComponent<QueuesOnDestroy>();
    Engine::Reset();
    Tick();
}

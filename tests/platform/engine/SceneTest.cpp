#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string> events;

class Linked : public Component {
public:
    Ref<GameObject> target;
    Ref<Linked> peer;
    int value = 0;
    void Configure(const ConfigNode& f) override {
        value = f.Int("value");
        f.Reference("target", target);
        f.Reference("peer", peer);
    }
    void Awake() override { events.push_back(gameObject().name() + ".Awake"); }
    void Start() override { events.push_back(gameObject().name() + ".Start"); }
    void OnDestroy() override { events.push_back(gameObject().name() + ".OnDestroy"); }
};
HOLLOWMERE_REGISTER_COMPONENT_AS(Linked, "TestLinked")

class SceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
        Content::RegisterScene("Alpha", R"({"objects": [
            {"name": "A", "tag": "Player", "position": [1, 2, 0],
             "components": [{"type": "TestLinked", "value": 7, "target": "B/Child", "peer": "B"}]},
            {"name": "B", "components": [{"type": "TestLinked"}],
             "children": [{"name": "Child", "active": false}]}
        ]})");
        Content::RegisterScene("Beta", R"({"objects": [{"name": "C", "components": [{"type": "TestLinked"}]}]})");
        Content::RegisterTemplate("Crate", R"({"name": "Crate", "components": [{"type": "TestLinked", "peer": "."}],
            "children": [{"name": "Lid"}]})");
    }
};

}  // namespace

TEST_F(SceneTest, AdditiveLoadRisesOverFramesAndWakesEveryObjectBeforeAnyStart) {
    auto op = SceneManager::LoadSceneAsync("Alpha");
    ASSERT_TRUE(op);
    std::vector<float> progress;
    for (int i = 0; i < 5 && !op->isDone(); ++i) {
        Tick();
        progress.push_back(op->progress());
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_GE(progress.size(), 3u);
    EXPECT_LT(progress.front(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(events, (std::vector<std::string>{"A.Awake", "B.Awake"}));
    Tick();
    EXPECT_EQ(events, (std::vector<std::string>{"A.Awake", "B.Awake", "A.Start", "B.Start"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Alpha");
}

TEST_F(SceneTest, ReferencesBetweenObjectsOfOneSceneAreResolvedAfterItIsBuilt) {
    TickUntilDone(SceneManager::LoadSceneAsync("Alpha"));
    GameObject* a = GameObject::Find("A");
    ASSERT_NE(a, nullptr);
    auto* link = a->GetComponent<Linked>();
    EXPECT_EQ(link->value, 7);
    ASSERT_TRUE(link->target);
    EXPECT_EQ(link->target->name(), "Child");
    ASSERT_TRUE(link->peer);
    EXPECT_EQ(link->peer->gameObject().name(), "B");
    EXPECT_EQ(a->transform().position(), Vector3(1, 2, 0));
    EXPECT_EQ(GameObject::FindWithTag("Player"), a);
    EXPECT_EQ(GameObject::Find("B/Child"), nullptr) << "inactive objects are not found";
}

TEST_F(SceneTest, ABrokenReferenceOrUnknownComponentIsLoggedAndTheSceneStillLoads) {
    Content::RegisterScene("Broken", R"({"objects": [
        {"name": "X", "components": [{"type": "NoSuchThing"}, {"type": "TestLinked", "target": "Missing", "value": "seven"}]}]})");
    LogCapture log;
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Broken")));
    EXPECT_TRUE(log.Contains("NoSuchThing"));
    EXPECT_TRUE(log.Contains("Missing"));
    EXPECT_TRUE(log.Contains("value"));
    ASSERT_NE(GameObject::Find("X"), nullptr);
    EXPECT_EQ(GameObject::Find("X")->GetComponent<Linked>()->value, 0);
}

TEST_F(SceneTest, LoadingAnUnknownSceneLogsAndReturnsNothing) {
    LogCapture log;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
}

TEST_F(SceneTest, UnloadDestroysTheScenesObjectsAndCompletesOverFrames) {
    TickUntilDone(SceneManager::LoadSceneAsync("Alpha"));
    TickUntilDone(SceneManager::LoadSceneAsync("Beta"));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    Ref<GameObject> a(GameObject::Find("A"));
    auto op = SceneManager::UnloadSceneAsync("Alpha");
    ASSERT_TRUE(op);
    Tick();
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(a);
    EXPECT_TRUE(TickUntilDone(op));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Beta");
    EXPECT_NE(std::find(events.begin(), events.end(), "A.OnDestroy"), events.end());
}

TEST_F(SceneTest, ObjectsKeptAcrossLoadsSurviveTheUnloadOfTheirScene) {
    TickUntilDone(SceneManager::LoadSceneAsync("Alpha"));
    GameObject* a = GameObject::Find("A");
    SceneManager::DontDestroyOnLoad(a);
    TickUntilDone(SceneManager::UnloadSceneAsync("Alpha"));
    EXPECT_TRUE(IsAlive(a));
    EXPECT_EQ(GameObject::Find("A"), a);
    EXPECT_EQ(FindObjectsOfType<Linked>().size(), 1u);
}

TEST_F(SceneTest, RunTimeSceneTakesAMovedObjectAndUnloadsByHandle) {
    Scene interior = SceneManager::CreateScene("Interior");
    ASSERT_TRUE(interior.IsValid());
    GameObject* o = GameObject::Create("furniture");
    SceneManager::MoveGameObjectToScene(o, interior);
    EXPECT_EQ(o->scene(), interior);
    ASSERT_EQ(interior.GetRootGameObjects().size(), 1u);
    SceneManager::SetActiveScene(interior);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Interior");
    Ref<GameObject> ref(o);
    TickUntilDone(SceneManager::UnloadSceneAsync(interior));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(interior.IsValid());
}

TEST_F(SceneTest, RoutinesSeeALoadDoneInALaterFrame) {
    struct Loader : Component {
        std::vector<std::string>* log = nullptr;
        Routine Run() {
            auto op = SceneManager::LoadSceneAsync("Beta");
            co_await WaitFor(op);
            log->push_back(SceneManager::IsLoaded("Beta") ? "loaded" : "not loaded");
        }
    };
    std::vector<std::string> seen;
    auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
    loader->log = &seen;
    loader->StartRoutine(loader->Run());
    Tick(6);
    EXPECT_EQ(seen, std::vector<std::string>{"loaded"});
}

TEST_F(SceneTest, TemplatesAreInstantiatedAsClonesWithInstanceReferences) {
    GameObject* crate = Instantiate("Crate", {3, 4, 0});
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->name(), "Crate(Clone)");
    EXPECT_EQ(crate->transform().position(), Vector3(3, 4, 0));
    EXPECT_EQ(crate->GetComponent<Linked>()->peer.get(), crate->GetComponent<Linked>());
    EXPECT_EQ(crate->childCount(), 1u);
    GameObject* named = Instantiate("Crate", {}, nullptr, "Special");
    EXPECT_EQ(named->name(), "Special");
    EXPECT_EQ(events, (std::vector<std::string>{"Crate(Clone).Awake", "Special.Awake"}));
}

TEST_F(SceneTest, FindObjectsOfTypeOrdersByLoadOrderThenCreation) {
    TickUntilDone(SceneManager::LoadSceneAsync("Beta"));
    TickUntilDone(SceneManager::LoadSceneAsync("Alpha"));
    std::vector<std::string> names;
    for (Linked* l : FindObjectsOfType<Linked>()) names.push_back(l->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"C", "A", "B"}));
}

TEST_F(SceneTest, ScenesFromContentFilesHaveBuildIndexes) {
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("FileScene")));
    Scene s = SceneManager::GetSceneByName("FileScene");
    EXPECT_EQ(s.buildIndex(), 1);
    EXPECT_NE(GameObject::Find("FromFile"), nullptr);
    TickUntilDone(SceneManager::UnloadSceneAsync(1));
    EXPECT_FALSE(SceneManager::IsLoaded("FileScene"));
}

#include <gtest/gtest.h>

#include "core/utils/DontDestroyOnLoadManager.h"
#include "core/utils/Singleton.h"
#include "support/EngineFixture.h"

using namespace engine;
using BrindleMark::Utils::DontDestroyOnLoadManager;
using BrindleMark::Utils::Singleton;

namespace {

class TestManager : public Singleton<TestManager> {
public:
    int awakeSteps = 0;
    void Awake() override {
        Singleton::Awake();
        ++awakeSteps;  // runs on a doomed duplicate too
    }
};

// Declares its own destruction step, so only the destroyed-object rule clears Instance.
class ManagerWithOwnDestroy : public Singleton<ManagerWithOwnDestroy> {
public:
    void OnDestroy() override {}
};

class SingletonTest : public testsupport::EngineTest {};

}  // namespace

TEST_F(SingletonTest, TheFirstInstanceWinsAndADuplicateObjectIsGoneAtTheEndOfTheFrame) {
    auto* first = GameObject::Create("first")->AddComponent<TestManager>();
    GameObject* second = GameObject::Create("second");
    auto* duplicate = second->AddComponent<TestManager>();
    Ref<GameObject> secondRef(second);
    EXPECT_EQ(TestManager::Instance(), first);
    EXPECT_EQ(duplicate->awakeSteps, 1);
    EXPECT_TRUE(secondRef);
    Tick();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(TestManager::Instance(), first);
}

TEST_F(SingletonTest, InstanceIsAbsentBeforeCreationAndAfterDestruction) {
    EXPECT_EQ(TestManager::Instance(), nullptr);
    GameObject* o = GameObject::Create("manager");
    o->SetActive(false);
    o->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), nullptr) << "no creation step on an inactive object";
    o->SetActive(true);
    EXPECT_NE(TestManager::Instance(), nullptr);
    Destroy(o);
    Tick();
    EXPECT_EQ(TestManager::Instance(), nullptr);
}

TEST_F(SingletonTest, ManagersWithTheirOwnDestructionStepAreAbsentOnceDestroyed) {
    GameObject* o = GameObject::Create("manager");
    o->AddComponent<ManagerWithOwnDestroy>();
    ASSERT_NE(ManagerWithOwnDestroy::Instance(), nullptr);
    Destroy(o);
    Tick();
    EXPECT_EQ(ManagerWithOwnDestroy::Instance(), nullptr);
}

TEST_F(SingletonTest, TheManagerIsKeptAcrossSceneLoads) {
    Scene level = SceneManager::CreateScene("Level");
    SceneManager::SetActiveScene(level);
    GameObject::Create("manager")->AddComponent<TestManager>();
    TickUntilDone(SceneManager::UnloadSceneAsync(level));
    EXPECT_NE(TestManager::Instance(), nullptr);
}

TEST_F(SingletonTest, DestroyAllSkipsDestroyedObjectsAndEmptiesTheList) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    DontDestroyOnLoadManager::DestroyAll();
    DontDestroyOnLoadManager::DontDestroyOnLoad(a);
    DontDestroyOnLoadManager::DontDestroyOnLoad(a);
    DontDestroyOnLoadManager::DontDestroyOnLoad(b);
    EXPECT_EQ(DontDestroyOnLoadManager::Objects().size(), 3u);
    Ref<GameObject> aRef(a), bRef(b);
    DestroyImmediate(a);
    DontDestroyOnLoadManager::DestroyAll();
    EXPECT_TRUE(DontDestroyOnLoadManager::Objects().empty());
    Tick();
    EXPECT_FALSE(aRef);
    EXPECT_FALSE(bRef);
}

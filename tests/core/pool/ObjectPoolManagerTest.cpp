/*
 * Exercises the object pool manager end to end: finding it, building its pools from scene data,
 * handing out and taking back copies, delayed release, and teardown. Most tests load a scene with
 * one manager whose switches come from Settings, then compare the manager's answers with the state
 * of its pools and the captured log. Destruction and start steps take effect over frames, so the
 * Tick calls between steps are part of what is tested. Small components registered below count
 * starts and event reactions to show what reuse does to a pooled object.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/events/EventHandler.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/Log.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

// The pool errors are compared as whole texts, so any change of wording or spelling has to be made
// here too.
constexpr const char* kNoManager =
    "No Object Pool object found in scene, but another behaviour still attempted to access it!";
constexpr const char* kOverdraw =
    "Failed to release object. Object not destroyed as pooling is enforced. A pool overdraw has occured. Ensure that "
    "no new objects were instantiated by the pool if \"Enforce Pooling\" was at one point disabled during runtime.";

// Kept outside the class because probes are created from templates by type name, which leaves no
// way to hand them a counter. SetUp puts it back to 0.
int starts = 0;

class Probe : public Component {
public:
    void Start() override { ++starts; }
};
HOLLOWMERE_REGISTER_COMPONENT_AS(Probe, "PoolManagerProbe")

int reactions = 0;

// Follows the pool contract: subscribed while enabled.
class EnableSubscriber : public Component {
public:
    // Releasing a copy disables its components and acquiring it enables them again, so this pair
    // keeps one subscription for a copy in use and none for a free one.
    void OnEnable() override { EventHandler::AfterSceneLoadEvent.Subscribe(this, &EnableSubscriber::React); }
    void OnDisable() override { EventHandler::AfterSceneLoadEvent.Unsubscribe(this, &EnableSubscriber::React); }
    void React(const std::string&) { ++reactions; }
};
HOLLOWMERE_REGISTER_COMPONENT_AS(EnableSubscriber, "PoolContractEnableSubscriber")

// Breaks it: subscribes on every start and undoes it only when destroyed.
class StartSubscriber : public Component {
public:
    // The start step runs again each time a pooled copy is reused, so every reuse adds another
    // subscription on top of the earlier ones.
    void Start() override {
        EventHandler::AfterSceneLoadEvent.Subscribe(this, &StartSubscriber::React);
        ++subscriptions;
    }
    void OnDestroy() override {
        // One Unsubscribe removes one entry, so the count is unwound one by one until the global
        // event holds nothing of this object.
        for (; subscriptions > 0; --subscriptions)
            EventHandler::AfterSceneLoadEvent.Unsubscribe(this, &StartSubscriber::React);
    }
    void React(const std::string&) { ++reactions; }

private:
    int subscriptions = 0;
};
HOLLOWMERE_REGISTER_COMPONENT_AS(StartSubscriber, "PoolContractStartSubscriber")

struct Settings {
    // An exhausted pool or an unknown name gives null, and releasing an object its pool did not
    // make raises an error.
    bool enforce = false;
    // Names without a pool may be created from their template, and objects without a pool are
    // destroyed on release instead of being left alone.
    bool allowInstantiation = false;
    // Acquired copies leave their container and go back under it when released.
    bool detach = false;
};

class ObjectPoolManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        starts = 0;
        // One probe on the object and one on its child, so a freshly started copy adds 2 to the
        // counter.
        const std::string probe = R"("components": [{"type": "PoolManagerProbe"}], "children": [{"name": "Part",
            "components": [{"type": "PoolManagerProbe"}]}])";
        Content::RegisterTemplate("PopupTemplate", R"({"name": "PopupTemplate", )" + probe + "}");
        Content::RegisterTemplate("Enemy", R"({"name": "Enemy", )" + probe + "}");
        Content::RegisterTemplate("Loose", R"({"name": "Loose"})");
    }
    void TearDown() override {
        // Several tests pause the game; the scale is restored here so that a test that stops early
        // does not leave time standing still.
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }

    // Loads a scene whose "ObjectPoolManager" holds the given fields, and starts it.
    ObjectPoolManager& LoadManager(const std::string& fields) {
        Content::RegisterScene("PoolScene", R"({"objects": [{"name": "ObjectPoolManager", "position": [0, 0, 0],
            "components": [{"type": "ObjectPoolManager", )" +
                                                fields + "}]}]}");
        // EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("PoolScene")));
        // The pools are built in the manager's start step, which needs a frame.
        Tick();
        return ObjectPoolManager::Instance();
    }

    // By default the Popup pool holds one copy and the Enemy pool two. Tests choose Popup to run a
    // pool dry with a single acquire, and Enemy where a spare copy is needed.
    ObjectPoolManager& LoadManager(const Settings& s, int popups = 1) {
        return LoadManager(std::string(R"("m_enforcePooling": )") + (s.enforce ? "true" : "false") +
                           R"(, "m_allowInstantiation": )" + (s.allowInstantiation ? "true" : "false") +
                           R"(, "m_detach": )" + (s.detach ? "true" : "false") +
                           R"(, "m_poolLibrary": [{"name": "Popup", "template": "PopupTemplate", "maximum": )" +
                           std::to_string(popups) + R"(}, {"name": "Enemy", "template": "Enemy", "maximum": 2}])");
    }

    // Returns the message of a pool error, or an empty string if nothing was thrown. Exceptions of
    // other types pass through and fail the test.
    static std::string ThrownBy(const std::function<void()>& f) {
        try {
            f();
        } catch (const ObjectPoolException& e) {
            return e.what();
        }
        return {};
    }
};

}  // namespace

TEST_F(ObjectPoolManagerTest, InstanceWithoutTheManagerObjectLogsAndThrowsThePoolError) {
    LogCapture cap;
    EXPECT_EQ(ThrownBy([] { ObjectPoolManager::Instance(); }), kNoManager);
    GameObject::Create("ObjectPoolManager");
    EXPECT_EQ(ThrownBy([] { ObjectPoolManager::Instance(); }), kNoManager) << "an object without the component";
    EXPECT_EQ(cap.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, kNoManager));
}

// The manager is remembered between calls, so the reference must be noticed as dead after the
// destruction takes effect in Tick. The second manager is found without a frame having passed,
// before its start step.
TEST_F(ObjectPoolManagerTest, InstanceFindsTheManagerAgainAfterTheRememberedOneWasDestroyed) {
    ObjectPoolManager& first = LoadManager(Settings{});
    EXPECT_EQ(&ObjectPoolManager::Instance(), &first);
    engine::Destroy(&first.gameObject());
    Tick();
    EXPECT_EQ(ThrownBy([] { ObjectPoolManager::Instance(); }), kNoManager);
    GameObject* holder = GameObject::Create("ObjectPoolManager");
    auto* second = holder->AddComponent<ObjectPoolManager>();
    EXPECT_EQ(&ObjectPoolManager::Instance(), second);
}

// The library field is left out altogether; an empty list, as in the presets test, is a library
// with no pools.
TEST_F(ObjectPoolManagerTest, StartingWithoutAPoolLibraryLogsThePoolError) {
    LogCapture cap;
    LoadManager(R"("m_persistent": true)");
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Pool Library is null, something failed to initialize!"));
}

// The data lists Popup before Enemy, so finding Enemy at index 0 proves the sorting. Index 1 is
// then Popup with its three copies.
TEST_F(ObjectPoolManagerTest, StartBuildsThePoolsUnderTheManagerSortedByName) {
    ObjectPoolManager& manager = LoadManager(Settings{}, 3);
    const auto& pools = manager.PoolLibrary()->Pools();
    ASSERT_EQ(pools.size(), 2u);
    EXPECT_EQ(pools[0]->name, "Enemy");
    EXPECT_EQ(pools[1]->container->parent(), &manager.gameObject());
    EXPECT_EQ(pools[1]->copies.size(), 3u);
}

// Two presets are named by path and one is written inline. The missing one keeps its slot as null
// and is logged whether or not presets are used; merging skips it, which gives two pools and not
// three.
TEST_F(ObjectPoolManagerTest, PresetsAreMergedOnlyWhenUsed) {
    Content::RegisterResource("Data/Pools/Extra.json",
                              R"({"m_library": [{"name": "Extra", "template": "Loose", "maximum": 1}]})");
    for (const bool use : {true, false}) {
        Engine::Reset();
        LogCapture cap;
        ObjectPoolManager& manager =
            LoadManager(std::string(R"("m_usePreset": )") + (use ? "true" : "false") +
                        R"(, "m_poolLibrary": [], "m_presets": ["Data/Pools/Extra", "Data/Pools/Missing",
                                                    {"m_library": [{"name": "Inline", "template": "Loose", "maximum": 1}]}])");
        const auto* library = manager.PoolLibrary();
        EXPECT_EQ(library->Pools().size(), use ? 2u : 0u);
        EXPECT_EQ(library->FindPool(std::string_view("Extra")) != nullptr, use);
        EXPECT_EQ(library->FindPool(std::string_view("Inline")) != nullptr, use);
        EXPECT_EQ(manager.Presets().size(), 3u);
        EXPECT_EQ(manager.Presets()[1], nullptr);
        EXPECT_TRUE(cap.Contains(LogLevel::Error, "Object pool preset 'Data/Pools/Missing' not found"));
    }
}

// The Popup pool has one copy, so the second acquire finds it empty. Without enforcement a new
// object is made outside the pool, named after the template on the plain call and after the pool
// when a placement is given. With enforcement the answer is null either way.
TEST_F(ObjectPoolManagerTest, AnExhaustedPoolMakesCopiesOutsideItUnlessPoolingIsEnforced) {
    struct Case {
        bool enforce;
        bool explicitPlacement;
        const char* secondName;
    };
    for (const Case& c : {Case{false, false, "PopupTemplate(Clone)"}, Case{false, true, "Popup"}, Case{true, false, ""},
                          Case{true, true, ""}}) {
        Engine::Reset();
        ObjectPoolManager& manager = LoadManager(Settings{.enforce = c.enforce});
        auto acquire = [&]() -> GameObject* {
            return c.explicitPlacement ? manager.Acquire("Popup", {2, 3, 0}, {}) : manager.Acquire("Popup");
        };
        GameObject* first = acquire();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first, manager.PoolLibrary()->FindPool(std::string_view("Popup"))->copies[0].object.get());
        // Starts after the first acquire, so it judges the acquire from the exhausted pool alone.
        LogCapture cap;
        GameObject* second = acquire();
        EXPECT_EQ(cap.Count(LogLevel::Error), 0u) << "an exhausted pool is silent";
        if (c.enforce) {
            EXPECT_EQ(second, nullptr);
        } else {
            ASSERT_NE(second, nullptr);
            EXPECT_NE(second, first);
            EXPECT_EQ(second->name(), c.secondName);
        }
        EXPECT_EQ(manager.PoolLibrary()->FindPool(std::string_view("Popup"))->copies.size(), 1u)
            << "the pool never grows";
    }
}

// Two popups are pooled so that both calls draw on the pool. The manager is moved first, to tell
// its position from the origin.
TEST_F(ObjectPoolManagerTest, AcquirePlacesTheCopyAtTheManagerOrTheGivenPlacement) {
    ObjectPoolManager& manager = LoadManager(Settings{}, 2);
    manager.transform().SetPosition({10, 0, 0});
    EXPECT_EQ(manager.Acquire("Popup")->transform().position(), Vector3(10, 0, 0));
    GameObject* placed = manager.Acquire("Popup", {1, 2, 0}, {0, 0, 45});
    EXPECT_EQ(placed->transform().position(), Vector3(1, 2, 0));
    EXPECT_EQ(placed->transform().eulerAngles(), Vector3(0, 0, 45));
}

TEST_F(ObjectPoolManagerTest, DetachedCopiesLeaveTheirContainerKeepingTheirWorldPlacementWhenPlaced) {
    ObjectPoolManager& manager = LoadManager(Settings{.detach = true});
    GameObject* copy = manager.Acquire("Popup", {4, 5, 0}, {});
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->transform().position(), Vector3(4, 5, 0));
    manager.Release(copy);
    EXPECT_NE(copy->parent(), nullptr) << "released copies go back under their container";
}

// The template PopupTemplate belongs to the pool named Popup, so the search has to go by template
// and not by pool name.
TEST_F(ObjectPoolManagerTest, AcquireByTemplateUsesThePoolOfThatTemplate) {
    ObjectPoolManager& manager = LoadManager(Settings{});
    GameObject* enemy = manager.Acquire(ObjectTemplate("Enemy"), {1, 1, 0}, {});
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->name(), "Enemy");
    EXPECT_EQ(enemy, manager.PoolLibrary()->FindPool(ObjectTemplate("Enemy"))->copies[0].object.get());
    EXPECT_NE(manager.Acquire(ObjectTemplate("PopupTemplate")), nullptr);
}

// The same unknown name has three outcomes: an error with both switches off, null without an
// exception when pooling is enforced, and, with instantiation allowed, an object made from its
// template at the given place. Even then ../Loose is refused with the same error.
TEST_F(ObjectPoolManagerTest, NothingToAcquireRaisesThePoolErrorUnlessEnforcedOrInstantiationIsAllowed) {
    {
        ObjectPoolManager& manager = LoadManager(Settings{});
        LogCapture cap;
        EXPECT_EQ(ThrownBy([&] { manager.Acquire("Nowhere"); }), "Object could not be acquired or instantiated!");
        EXPECT_TRUE(cap.Contains(LogLevel::Error, "Object could not be acquired or instantiated!"));
        EXPECT_EQ(ThrownBy([&] { manager.Acquire(ObjectTemplate("Unpooled")); }),
                  "Object could not be acquired or instantiated!");
    }
    // Removes the earlier manager, so that the next block's Instance call finds its own.
    Engine::Reset();
    {
        ObjectPoolManager& manager = LoadManager(Settings{.enforce = true});
        EXPECT_EQ(manager.Acquire("Nowhere"), nullptr);
    }
    Engine::Reset();
    {
        ObjectPoolManager& manager = LoadManager(Settings{.allowInstantiation = true});
        GameObject* loose = manager.Acquire("Loose", {3, 0, 0}, {});
        ASSERT_NE(loose, nullptr);
        EXPECT_EQ(loose->transform().position(), Vector3(3, 0, 0));
        EXPECT_EQ(ThrownBy([&] { manager.Acquire("../Loose"); }), "Object could not be acquired or instantiated!");
    }
}

// Acquire runs the start step of the copy itself at once, and the child's follows in the next
// frame, which makes 2. Releasing also disables the components on the child, and acquiring again
// must enable them.
TEST_F(ObjectPoolManagerTest, ReleasedCopiesAreDeactivatedAndReusedWithTheirStartStepRunAgain) {
    ObjectPoolManager& manager = LoadManager(Settings{});
    GameObject* copy = manager.Acquire("Enemy");
    Tick();
    EXPECT_EQ(starts, 2) << "the copy at once, its child at the next frame's start pass";
    auto* childProbe = copy->GetChild(0)->GetComponent<Probe>();
    manager.Release(copy);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(childProbe->enabled());
    EXPECT_EQ(manager.Acquire("Enemy"), copy);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_TRUE(childProbe->enabled());
    // Three and not four: no frame has passed since the second acquire, so the child's start step
    // has not run again.
    EXPECT_EQ(starts, 3);
}

// The name with its (Clone) ending leads to the Popup pool, which does not know the object.
// Without enforcement it is switched off immediately and is gone after the next frame.
TEST_F(ObjectPoolManagerTest, ReleasingAPopupCloneTheListDidNotMakeFindsThePoolAndDestroysIt) {
    ObjectPoolManager& manager = LoadManager(Settings{});
    Ref<GameObject> stranger = GameObject::Create("Popup(Clone)");
    manager.Release(stranger);
    EXPECT_FALSE(stranger->activeSelf());
    Tick();
    EXPECT_FALSE(stranger);
}

// The error is raised before the object is touched, so it is still there and active a frame later.
TEST_F(ObjectPoolManagerTest, WithEnforcedPoolingReleasingAStrangerRaisesTheOverdrawErrorAndKeepsIt) {
    ObjectPoolManager& manager = LoadManager(Settings{.enforce = true});
    Ref<GameObject> stranger = GameObject::Create("Popup");
    LogCapture cap;
    EXPECT_EQ(ThrownBy([&] { manager.Release(stranger); }), kOverdraw);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, kOverdraw));
    Tick();
    ASSERT_TRUE(stranger);
    EXPECT_TRUE(stranger->activeSelf());
}

// No pool goes by this name. With the switch off, Release neither throws nor changes the object;
// with it on, the object is destroyed by the next frame.
TEST_F(ObjectPoolManagerTest, ReleasingAnObjectOfNoPoolDestroysItOnlyWhenInstantiationIsAllowed) {
    for (const bool allow : {false, true}) {
        Engine::Reset();
        ObjectPoolManager& manager = LoadManager(Settings{.allowInstantiation = allow});
        Ref<GameObject> loose = GameObject::Create("Loose");
        manager.Release(loose);
        Tick();
        EXPECT_EQ(static_cast<bool>(loose), !allow);
        if (loose) {
            EXPECT_TRUE(loose->activeSelf());
        }
    }
}

// The reference is dead but its entry is still in the pool. Release gives one warning and nothing
// else in the log, and drops the dead entry, so the pool goes from two copies to one.
TEST_F(ObjectPoolManagerTest, ReleasingADestroyedObjectWarnsAndPurgesDestroyedCopies) {
    ObjectPoolManager& manager = LoadManager(Settings{});
    auto pool = manager.PoolLibrary()->FindPool(std::string_view("Enemy"));
    Ref<GameObject> copy = pool->copies[0].object;
    DestroyImmediate(copy.get());
    LogCapture cap;
    manager.Release(copy);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "Объект из пула был уничтожен."));
    EXPECT_EQ(cap.Lines().size(), 1u);
    EXPECT_EQ(pool->copies.size(), 1u);
}

// Game time adds up as 50 * 0.02 = 1.0 s, nothing during the pause, then 0.9 s for 1.9 s in total,
// still short of the 2 s delay. The last ten frames bring it to 2.1 s and the copy is released.
TEST_F(ObjectPoolManagerTest, DelayedReleaseCountsGameTimeAndStandsStillWhilePaused) {
    ObjectPoolManager& manager = LoadManager(Settings{});
    GameObject* copy = manager.Acquire("Enemy");
    manager.Release(copy, 2);
    Tick(50, 0.02);
    Time::SetTimeScale(0);
    Tick(100, 0.1);
    EXPECT_TRUE(copy->activeSelf()) << "ten real seconds of pause count nothing";
    Time::SetTimeScale(1);
    Tick(45, 0.02);
    EXPECT_TRUE(copy->activeSelf());
    Tick(10, 0.02);
    EXPECT_FALSE(copy->activeSelf());
}

// Each delayed release adds its own entry, and each call here removes one. The second call
// therefore still answers true though the copy is already free, and the third finds nothing.
TEST_F(ObjectPoolManagerTest, ReleaseIfInQueueReleasesNowAndRemovesOneOfTwoEntries) {
    ObjectPoolManager& manager = LoadManager(Settings{});
    GameObject* copy = manager.Acquire("Enemy");
    GameObject* other = manager.Acquire("Enemy");
    EXPECT_FALSE(manager.ReleaseIfInQueueToRelease(copy));
    manager.Release(copy, 1);
    manager.Release(copy, 1);
    EXPECT_TRUE(manager.ReleaseIfInQueueToRelease(copy));
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(manager.ReleaseIfInQueueToRelease(copy));
    EXPECT_FALSE(manager.ReleaseIfInQueueToRelease(copy));

    manager.Release(other, 0.5f);
    manager.Release(other, 0.5f);
    // Frees the second enemy now but leaves its other entry waiting, so that entry comes due on a
    // copy that is already free.
    manager.ReleaseIfInQueueToRelease(other);
    EXPECT_EQ(manager.Acquire("Enemy"), copy);
    // 0.6 s, past the 0.5 s delay of the entry left over. One copy is in use by then, so a free
    // count of 1 shows the late release was not counted twice.
    Tick(30, 0.02);
    const auto pool = manager.PoolLibrary()->FindPool(std::string_view("Enemy"));
    EXPECT_EQ(pool->FreeCount(), 1u) << "the late entry released the free copy again, which stays free";
    EXPECT_FALSE(other->activeSelf());
}

// The delay is shorter than one frame, so the entry is due on the first of the three frames and
// fails on each. The error is logged inside the frame and does not escape Tick, and the entry
// stays queued because the release did not succeed.
TEST_F(ObjectPoolManagerTest, AFailedDelayedReleaseStaysQueuedAndIsTriedEveryFrame) {
    ObjectPoolManager& manager = LoadManager(Settings{.enforce = true});
    GameObject* stranger = GameObject::Create("Popup");
    manager.Release(stranger, 0.01f);
    LogCapture cap;
    Tick(3, 0.02);
    EXPECT_EQ(cap.Count(LogLevel::Error), 3u);
    EXPECT_EQ(ThrownBy([&] { manager.ReleaseIfInQueueToRelease(stranger); }), kOverdraw) << "still queued";
}

// Copies in use are destroyed along with the free ones. Pooling is enforced so that the final
// acquire answers null; without it a new object could come from outside the empty pool and hide
// the result.
TEST_F(ObjectPoolManagerTest, DisablingTheManagerDestroysEveryCopyAndLeavesThePoolsEmpty) {
    ObjectPoolManager& manager = LoadManager(Settings{.enforce = true});
    Ref<GameObject> acquired = manager.Acquire("Enemy");
    // The acquire took the first copy, so index 1 is the free one.
    Ref<GameObject> free = manager.PoolLibrary()->FindPool(std::string_view("Enemy"))->copies[1].object;
    manager.SetEnabled(false);
    Tick();
    EXPECT_FALSE(acquired);
    EXPECT_FALSE(free);
    manager.SetEnabled(true);
    EXPECT_EQ(manager.Acquire("Enemy"), nullptr) << "pools are not rebuilt";
}

// The detached copy has no parent and would not go down with the manager's hierarchy, so the
// manager must destroy it itself. The extra frames give anything still pointing at the old objects
// a chance to show.
TEST_F(ObjectPoolManagerTest, DestroyingTheManagerWithCopiesOutKeepsTheEngineSound) {
    ObjectPoolManager& manager = LoadManager(Settings{.detach = true});
    Ref<GameObject> detached = manager.Acquire("Enemy", {1, 0, 0}, {});
    manager.Acquire("Popup");
    engine::Destroy(&manager.gameObject());
    Tick(3);
    EXPECT_FALSE(detached) << "copies outside the manager's hierarchy go too";
}

// No frame passes between Add and the checks, so the copies must be made within the call. Adds
// sorts before Enemy and Popup. Removing an unknown name changes nothing, while removing Adds also
// destroys the copy that is in use.
TEST_F(ObjectPoolManagerTest, AddMakesItsCopiesAtOnceAndRemoveDestroysThem) {
    ObjectPoolManager& manager = LoadManager(Settings{.enforce = true});
    manager.Add(ObjectTemplate("Loose"), "Adds", 2);
    const auto pool = manager.PoolLibrary()->FindPool(std::string_view("Adds"));
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->copies.size(), 2u);
    EXPECT_EQ(manager.PoolLibrary()->Pools()[0]->name, "Adds") << "sorted again";
    Ref<GameObject> copy = manager.Acquire("Adds");
    ASSERT_TRUE(copy);
    manager.Remove("Unknown");
    EXPECT_EQ(manager.PoolLibrary()->Pools().size(), 3u);
    manager.Remove("Adds");
    Tick();
    EXPECT_FALSE(copy);
    EXPECT_EQ(manager.Acquire("Adds"), nullptr);
    EXPECT_EQ(manager.PoolLibrary()->Pools().size(), 2u);
}

// The object gets the plain (Clone) name although a pool exists for its template, and a missing
// template gives null instead of an exception. The 1 s delay ignores ten paused seconds and ends
// within the following 55 * 0.02 = 1.1 s.
TEST_F(ObjectPoolManagerTest, PlainCreationAndDelayedDestructionBypassThePools) {
    ObjectPoolManager& manager = LoadManager(Settings{});
    GameObject* made = manager.Instantiate(ObjectTemplate("Enemy"), {1, 1, 0}, {});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Enemy(Clone)");
    EXPECT_EQ(manager.Instantiate(std::string("Nowhere")), nullptr);
    Ref<GameObject> doomed = manager.Instantiate(std::string("Loose"));
    manager.Destroy(doomed.get(), 1);
    Time::SetTimeScale(0);
    Tick(100, 0.1);
    EXPECT_TRUE(doomed);
    Time::SetTimeScale(1);
    Tick(55, 0.02);
    EXPECT_FALSE(doomed);
}

// There are no expectations: the test passes if the frames after the reset run through. One copy
// had no parent and the other hung under a foreign object, so neither could be found through the
// manager's own hierarchy.
TEST_F(ObjectPoolManagerTest, AnEngineResetWithCopiesOutsideTheManagerLeavesNothingStale) {
    ObjectPoolManager& manager = LoadManager(Settings{.detach = true});
    manager.Acquire("Enemy", {1, 0, 0}, {});
    manager.Acquire("Popup")->SetParent(GameObject::Create("Canvas"));
    Engine::Reset();
    GameObject::Create("Other");
    Tick(3);
}

TEST_F(ObjectPoolManagerTest, TheShippedPersistentSceneHoldsAWorkingManager) {
    Content::SetRoot(testsupport::ContentDir());
    LogCapture cap;
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("PersistentScene")));
    Tick();
    ObjectPoolManager& manager = ObjectPoolManager::Instance();
    ASSERT_NE(manager.PoolLibrary(), nullptr);
    EXPECT_TRUE(manager.Persistent());
    EXPECT_FALSE(cap.Contains("Pool Library is null"));
    // A persistent manager is moved out of its loaded scene into the one that survives scene
    // changes.
    EXPECT_EQ(manager.gameObject().scene().name(), "DontDestroyOnLoad");
}

// The first component drops its subscription on release and takes a new one on the second acquire,
// so it reacts once. The second subscribes in both start steps and drops nothing between them, so
// a single event reaches it twice.
TEST_F(ObjectPoolManagerTest, ACopySubscribedWhileEnabledReactsOnceAfterItsSecondAcquire) {
    struct Case {
        const char* component;
        int reactions;
    };
    for (const Case& c : {Case{"PoolContractEnableSubscriber", 1}, Case{"PoolContractStartSubscriber", 2}}) {
        Engine::Reset();
        reactions = 0;
        // The event is global and may already have subscribers, so the last check compares with
        // this number and not with 0.
        const size_t before = EventHandler::AfterSceneLoadEvent.SubscriberCount();
        Content::RegisterTemplate(
            "Listener", std::string(R"({"name": "Listener", "components": [{"type": ")") + c.component + R"("}]})");
        ObjectPoolManager& manager =
            LoadManager(R"("m_poolLibrary": [{"name": "Listener", "template": "Listener", "maximum": 1}])");
        GameObject* copy = manager.Acquire("Listener");
        Tick();
        manager.Release(copy);
        // It must be the same copy: a new object would carry a single subscription and the count
        // would say nothing about reuse.
        ASSERT_EQ(manager.Acquire("Listener"), copy);
        Tick();
        EventHandler::CallAfterSceneLoadEvent("Scene1_Farm");
        EXPECT_EQ(reactions, c.reactions) << c.component;
        // Destroys the copy, which is when the second component gives back its subscriptions; the
        // count must then match the one taken at the start.
        Engine::Reset();
        EXPECT_EQ(EventHandler::AfterSceneLoadEvent.SubscriberCount(), before) << c.component;
    }
}

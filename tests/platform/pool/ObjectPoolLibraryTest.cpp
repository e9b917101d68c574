/*
 * Checks the life of pooled objects: a pool is defined, initialised into inactive copies under a
 * container, and its copies are then acquired, released, purged and finally shut down. The fixture
 * registers a template whose probes count their lifecycle calls in one shared set of counters,
 * which shows when scripts wake, start and are enabled. Destroy takes effect at a later Tick, so
 * many tests act in the gap between the two, when an object still exists but must no longer be
 * used.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/pool/ObjectPoolLibrary.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct ProbeCounts {
    int awake = 0, enable = 0, start = 0, disable = 0;
};
// Shared by all probes, since template-built components have no link to the running test. It
// outlives each test, so SetUp must clear it.
ProbeCounts counts;

class Probe : public Component {
public:
    void Awake() override { ++counts.awake; }
    void OnEnable() override { ++counts.enable; }
    void Start() override { ++counts.start; }
    void OnDisable() override { ++counts.disable; }
};
// The registered name is what the template's "type" entry refers to, so copies built from content
// carry probes.
HOLLOWMERE_REGISTER_COMPONENT_AS(Probe, "PoolLibraryProbe")

// Shuts its library down when disabled, as the pool manager does.
class ShutsDownOnDisable : public Component {
public:
    // Null until a test assigns it, and OnDisable does nothing until then.
    ObjectPoolLibrary* library = nullptr;
    void OnDisable() override {
        if (library) library->Shutdown();
    }
};

class ObjectPoolLibraryTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        counts = {};
        // One probe sits on the active root and one on the inactive child "Glow". Activating a
        // copy can therefore enable both scripts yet run OnEnable on the root's alone.
        Content::RegisterTemplate("Spark", R"({"name": "Spark", "components": [{"type": "PoolLibraryProbe"}],
            "children": [{"name": "Glow", "active": false, "components": [{"type": "PoolLibraryProbe"}]}]})");
        root = GameObject::Create("Root");
        library.SetRoot(root);
    }

    // Adds and initialises a pool in one step. AddPool appends, so back() is the pool just added.
    // Callers keep the returned reference while further pools are added or removed.
    ObjectPoolLibrary::Pool& MakePool(const std::string& name, int maximum, const std::string& templ = "Spark") {
        library.AddPool(name, ObjectTemplate(templ), maximum);
        ObjectPoolLibrary::Pool& pool = *library.Pools().back();
        library.Initialise(pool);
        return pool;
    }

    GameObject* root = nullptr;
    ObjectPoolLibrary library;
};

}  // namespace

TEST_F(ObjectPoolLibraryTest, FindsPoolsByNameIgnoringEveryCloneMark) {
    library.AddPool("Popup", ObjectTemplate("Spark"), 0);
    library.AddPool("Popup", ObjectTemplate("Other"), 0);
    struct Case {
        const char* asked;
        bool found;
    };
    // Each "(Clone)" is cut out wherever it stands, so "Pop(Clone)up(Clone)" becomes "Popup".
    // "Popup (Clone)" keeps its space and "popup" differs in case, so neither matches.
    for (const Case& c : {Case{"Popup", true}, Case{"Popup(Clone)", true}, Case{"Pop(Clone)up(Clone)", true},
                          Case{"popup", false}, Case{"Popup (Clone)", false}}) {
        // The string_view picks the lookup by name; the other overload looks up by template.
        const auto pool = library.FindPool(std::string_view(c.asked));
        EXPECT_EQ(pool != nullptr, c.found) << c.asked;
        if (pool) {
            EXPECT_EQ(pool->objectTemplate.name(), "Spark") << "the first pool of that name wins";
        }
    }
}

TEST_F(ObjectPoolLibraryTest, FindsThePoolOfATemplateFirstInNameOrderAfterSorting) {
    library.AddPool("Zed", ObjectTemplate("Spark"), 0);
    library.AddPool("Alpha", ObjectTemplate("Spark"), 0);
    library.AddPool("Mid", ObjectTemplate("Other"), 0);
    // Before sorting, the order of adding decides, and "Zed" was added first.
    EXPECT_EQ(library.FindPool(ObjectTemplate("Spark"))->name, "Zed");
    library.SortPools();
    EXPECT_EQ(library.Pools().front()->name, "Alpha");
    EXPECT_EQ(library.FindPool(ObjectTemplate("Spark"))->name, "Alpha");
    EXPECT_EQ(library.FindPool(ObjectTemplate("Missing")), nullptr);
}

TEST_F(ObjectPoolLibraryTest, InitialiseMakesInactiveFreeCopiesNamedAsThePoolUnderItsContainer) {
    ObjectPoolLibrary::Pool& pool = MakePool("Sparks", 3);
    ASSERT_TRUE(pool.container);
    EXPECT_EQ(pool.container->name(), "Sparks");
    EXPECT_EQ(pool.container->parent(), root);
    ASSERT_EQ(pool.copies.size(), 3u);
    for (const auto& copy : pool.copies) {
        EXPECT_EQ(copy.object->name(), "Sparks");
        EXPECT_FALSE(copy.object->activeSelf());
        EXPECT_EQ(copy.object->parent(), pool.container.get());
        EXPECT_FALSE(copy.acquired);
    }
    EXPECT_EQ(counts.awake, 0) << "copies wake when first acquired";
    library.Initialise(pool);
    EXPECT_EQ(pool.copies.size(), 3u) << "a pool is made once";
}

TEST_F(ObjectPoolLibraryTest, AcquireHandsOutCopiesInCreationOrderAndNeverGrows) {
    // Copies wait in creation order, so the first two calls give indexes 0 and 1 and the third
    // gives null rather than making another copy.
    ObjectPoolLibrary::Pool& pool = MakePool("Sparks", 2);
    GameObject* first = library.Acquire(pool, {1, 2, 0}, {0, 0, 90});
    GameObject* second = library.Acquire(pool, {}, {});
    EXPECT_EQ(first, pool.copies[0].object.get());
    EXPECT_EQ(second, pool.copies[1].object.get());
    EXPECT_EQ(library.Acquire(pool, {}, {}), nullptr);
    EXPECT_EQ(pool.copies.size(), 2u);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->transform().position(), Vector3(1, 2, 0));
    EXPECT_EQ(first->transform().eulerAngles(), Vector3(0, 0, 90));
    EXPECT_TRUE(pool.copies[0].acquired);
}

TEST_F(ObjectPoolLibraryTest, AcquireTakesTheFirstFreeCopyWhateverOrderTheyCameBackIn) {
    ObjectPoolLibrary::Pool& pool = MakePool("Sparks", 4);
    std::vector<GameObject*> out;
    for (int i = 0; i < 4; ++i) out.push_back(library.Acquire(pool, {}, {}));
    for (const int i : {3, 1, 2}) ASSERT_TRUE(library.Release(pool, out[i], {}, {}));
    // Copy 0 is still out, so the lowest free index is 1, although copy 3 came back first.
    EXPECT_EQ(library.Acquire(pool, {}, {}), out[1]);
    ASSERT_TRUE(library.Release(pool, out[0], {}, {}));
    // Copy 0 was released last but goes ahead of copies 2 and 3, which have been free for longer.
    EXPECT_EQ(library.Acquire(pool, {}, {}), out[0]);
    EXPECT_EQ(library.Acquire(pool, {}, {}), out[2]);
    EXPECT_EQ(library.Acquire(pool, {}, {}), out[3]);
    EXPECT_EQ(library.Acquire(pool, {}, {}), nullptr);
}

TEST_F(ObjectPoolLibraryTest, AFreeCopyPassedOverWhileDyingIsHandedOutOnceMovedClear) {
    ObjectPoolLibrary::Pool& pool = MakePool("Sparks", 2);
    GameObject* first = pool.copies[0].object.get();
    GameObject* doomed = GameObject::Create("Doomed");
    // The copy itself is not destroyed, but it now has a parent that is, so Acquire must pass over
    // it and give copy 1.
    first->SetParent(doomed);
    Destroy(doomed);
    EXPECT_EQ(library.Acquire(pool, {}, {}), pool.copies[1].object.get());
    // This has to come before Tick, or the copy would be destroyed along with "Doomed". Passing it
    // over must not have dropped it from the free copies for good.
    first->SetParent(pool.container.get());
    Tick();
    EXPECT_EQ(library.Acquire(pool, {}, {}), first) << "no longer going with its old parent";
}

TEST_F(ObjectPoolLibraryTest, CopiesAreFoundAgainAfterAPurgeMovesThem) {
    ObjectPoolLibrary::Pool& pool = MakePool("Sparks", 3);
    Destroy(pool.copies[0].object.get());
    Tick();
    // Copy 0 is already destroyed but still listed, so the acquired one is at index 1 and the free
    // one at index 2.
    GameObject* second = library.Acquire(pool, {}, {});
    GameObject* third = pool.copies[2].object.get();
    // The purge shifts these two to indexes 0 and 1. Release and Acquire must go by the new
    // places, or they would mark or hand out the wrong copy.
    library.PurgeDestroyed();
    ASSERT_EQ(pool.copies.size(), 2u);
    ASSERT_TRUE(library.Release(pool, second, {}, {}));
    EXPECT_EQ(pool.FreeCount(), 2u);
    EXPECT_EQ(library.Acquire(pool, {}, {}), second);
    EXPECT_EQ(library.Acquire(pool, {}, {}), third);
    EXPECT_EQ(library.Acquire(pool, {}, {}), nullptr);
}

TEST_F(ObjectPoolLibraryTest, AcquireRunsTheStartStepAgainEveryTime) {
    ObjectPoolLibrary::Pool& pool = MakePool("Sparks", 1);
    GameObject* copy = library.Acquire(pool, {}, {});
    EXPECT_EQ(counts.start, 1) << "started at once, not a second time by the engine";
    // Acquire runs Start itself, so the next frame must not run it again. A released copy gets a
    // fresh Start on its next Acquire, which takes the count to 2.
    Tick();
    EXPECT_EQ(counts.start, 1);
    ASSERT_TRUE(library.Release(pool, copy, {}, {}));
    EXPECT_EQ(library.Acquire(pool, {}, {}), copy);
    EXPECT_EQ(counts.start, 2);
    Tick();
    EXPECT_EQ(counts.start, 2);
}

TEST_F(ObjectPoolLibraryTest, ReleaseDeactivatesAndDisablesScriptsAndAcquireEnablesThemAgain) {
    ObjectPoolLibrary::Pool& pool = MakePool("Sparks", 1);
    GameObject* copy = library.Acquire(pool, {}, {});
    // With no parent, local and world placement agree, so the position given to Release becomes
    // the local position that the move back to the container must keep.
    copy->SetParent(nullptr);
    copy->transform().SetLocalPosition({5, 5, 0});
    ASSERT_TRUE(library.Release(pool, copy, {3, 4, 0}, {}));
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(pool.copies[0].acquired);
    EXPECT_EQ(copy->parent(), pool.container.get());
    EXPECT_EQ(copy->transform().localPosition(), Vector3(3, 4, 0))
        << "placed, then re-parented keeping local placement";
    // Passing true includes inactive objects, so the script on "Glow" is checked as well.
    for (Component* c : copy->GetComponentsInChildren<Component>(true)) EXPECT_FALSE(c->enabled());

    // A baseline is taken because the first Acquire already ran OnEnable once.
    const int enablesBefore = counts.enable;
    library.Acquire(pool, {}, {});
    for (Component* c : copy->GetComponentsInChildren<Component>(true))
        EXPECT_TRUE(c->enabled()) << "inactive child too";
    EXPECT_EQ(counts.enable, enablesBefore + 1) << "only the active root's script is enabled in the hierarchy";
}

TEST_F(ObjectPoolLibraryTest, AcquiredUnderAParentTheCopyStandsAtTheWorldPlaceAndFollowsTheParent) {
    ObjectPoolLibrary::Pool& pool = MakePool("Sparks", 1);
    GameObject* dragon = GameObject::Create("Dragon");
    dragon->transform().SetPosition({10, 0, 0});
    dragon->transform().SetEulerAngles({0, 0, 90});
    // World (10, 2, 0) lies at local (2, 0, 0) under a parent at x = 10 turned by 90 degrees. Had
    // the arguments been read as local, the copy would stand at (8, 10, 0).
    GameObject* copy = library.Acquire(pool, {10, 2, 0}, {0, 0, 180}, dragon);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), dragon);
    EXPECT_EQ(copy->transform().position(), Vector3(10, 2, 0)) << "world placement";
    EXPECT_NEAR(copy->transform().eulerAngles().z, 180, 1e-3);
    EXPECT_EQ(counts.start, 1) << "started once, already under its parent";
    // The parent moves by 2 along x, so the copy goes from x = 10 to 12 and keeps y = 2.
    dragon->transform().SetPosition({12, 0, 0});
    EXPECT_EQ(copy->transform().position(), Vector3(12, 2, 0));
    ASSERT_TRUE(library.Release(pool, copy, {}, {}));
    EXPECT_EQ(copy->parent(), pool.container.get()) << "back among the pool's copies";
}

TEST_F(ObjectPoolLibraryTest, AParentOnItsWayOutLeavesTheCopyWithThePool) {
    ObjectPoolLibrary::Pool& pool = MakePool("Sparks", 1);
    GameObject* dragon = GameObject::Create("Dragon");
    // The parent is only marked here and goes at the Tick below. A copy attached to it would go
    // too, and the pool would lose it.
    Destroy(dragon);
    GameObject* copy = library.Acquire(pool, {1, 1, 0}, {}, dragon);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), pool.container.get());
    Tick();
    EXPECT_TRUE(Ref<GameObject>(copy)) << "not taken down with the parent";
}

TEST_F(ObjectPoolLibraryTest, ReleaseRefusesObjectsThePoolDidNotMake) {
    ObjectPoolLibrary::Pool& pool = MakePool("Sparks", 1);
    // Bears the same name as the pool's copies, so only its identity can tell it apart.
    GameObject* stranger = GameObject::Create("Sparks");
    EXPECT_FALSE(library.Release(pool, stranger, {}, {}));
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_FALSE(library.Release(pool, nullptr, {}, {}));
}

TEST_F(ObjectPoolLibraryTest, ReleasingAFreeCopyAgainLeavesItFree) {
    ObjectPoolLibrary::Pool& pool = MakePool("Sparks", 1);
    GameObject* copy = library.Acquire(pool, {}, {});
    ASSERT_TRUE(library.Release(pool, copy, {}, {}));
    // A second release still reports success, but must not count the copy twice: FreeCount stays
    // 1.
    EXPECT_TRUE(library.Release(pool, copy, {}, {}));
    EXPECT_EQ(pool.FreeCount(), 1u);
    EXPECT_EQ(library.Acquire(pool, {}, {}), copy);
}

TEST_F(ObjectPoolLibraryTest, DestroyedCopiesAreSkippedAndPurged) {
    ObjectPoolLibrary::Pool& pool = MakePool("Sparks", 2);
    GameObject* doomed = pool.copies[0].object.get();
    Destroy(doomed);
    EXPECT_EQ(library.Acquire(pool, {}, {}), pool.copies[1].object.get())
        << "a copy awaiting destruction is not handed out";
    Tick();
    // Purging drops the entry of the destroyed object; the acquired copy keeps its own, so one is
    // left.
    library.PurgeDestroyed();
    EXPECT_EQ(pool.copies.size(), 1u);
}

TEST_F(ObjectPoolLibraryTest, ShutdownDestroysCopiesAndContainersAndRemoveDropsThePool) {
    ObjectPoolLibrary::Pool& kept = MakePool("Kept", 2);
    MakePool("Gone", 1);
    // A Ref turns false once its object is destroyed, so it can be tested after the Tick where a
    // raw pointer could not.
    Ref<GameObject> keptContainer = kept.container;
    Ref<GameObject> acquired = library.Acquire(kept, {}, {});
    // Taken out of the container, this copy is not destroyed through it, so Shutdown has to reach
    // it through the pool's list.
    acquired->SetParent(nullptr);
    Ref<GameObject> goneContainer = library.FindPool(std::string_view("Gone"))->container;

    EXPECT_TRUE(library.RemovePool("Gone"));
    EXPECT_FALSE(library.RemovePool("Gone"));
    EXPECT_EQ(library.Pools().size(), 1u);
    Tick();
    EXPECT_FALSE(goneContainer);
    EXPECT_TRUE(keptContainer);

    library.Shutdown();
    Tick();
    EXPECT_FALSE(keptContainer);
    EXPECT_FALSE(acquired) << "acquired copies go too";
    // Shutdown empties the pool but leaves its definition in the library, so the reference can
    // still be read.
    EXPECT_TRUE(kept.copies.empty());
}

TEST_F(ObjectPoolLibraryTest, ShutdownWhileTheRootIsBeingDestroyedLeavesTheEngineSound) {
    ObjectPoolLibrary::Pool& pool = MakePool("Sparks", 2);
    Ref<GameObject> free = pool.copies[1].object;
    library.Acquire(pool, {}, {});
    // Disabling this component while the root is torn down calls Shutdown, which then destroys a
    // container and copies that are already going with the root.
    root->AddComponent<ShutsDownOnDisable>()->library = &library;
    Destroy(root);
    Tick(3);
    EXPECT_FALSE(free);
    // Null counts as dying, so one check covers both a lost object and one on its way out.
    EXPECT_TRUE(ObjectPoolLibrary::IsDying(nullptr));
}

TEST_F(ObjectPoolLibraryTest, AChildOfAnObjectAwaitingDestructionCountsAsDying) {
    GameObject* child = GameObject::Create("Child");
    child->SetParent(root);
    // Dying is inherited from the ancestors: the same child changes its answer once the root is
    // marked, before any Tick.
    EXPECT_FALSE(ObjectPoolLibrary::IsDying(child));
    Destroy(root);
    EXPECT_TRUE(ObjectPoolLibrary::IsDying(child));
}

TEST_F(ObjectPoolLibraryTest, BadDefinitionsAreLoggedAndBounded) {
    LogCapture cap;
    ObjectPoolLibrary::Pool& negative = MakePool("Negative", -5);
    EXPECT_TRUE(negative.copies.empty());
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Pool 'Negative' asks for -5 copies; making 0"));
    // The count is cut to 4096 before copies are made. With no template found, none of them can be
    // built and the pool stays empty.
    ObjectPoolLibrary::Pool& huge = MakePool("Huge", 1'000'000, "Missing");
    EXPECT_TRUE(huge.copies.empty());
    EXPECT_TRUE(cap.Contains("making 4096"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Pool 'Huge': template 'Missing' not found"));
    // One error comes from the negative count and two from "Huge": its count and its template.
    EXPECT_EQ(cap.Count(LogLevel::Error), 3u) << "a missing template is reported once, not per copy";
}

TEST_F(ObjectPoolLibraryTest, ReadsPoolDefinitionsFromContent) {
    const nlohmann::json doc = nlohmann::json::parse(R"({"pools": [
        {"name": "A", "template": "Spark", "maximum": 2}, {"name": "B"}]})");
    LogCapture cap;
    // Entry "B" is logged and left out without stopping "A" from being added.
    library.AddPools(ConfigNode(&doc, nullptr, "test").List("pools"));
    ASSERT_EQ(library.Pools().size(), 1u);
    EXPECT_EQ(library.Pools()[0]->maximum, 2);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Pool definition 'B' names no template"));
}

/*
 * Checks the helpers that find components through the colliders at a point or under a box. SetUp
 * builds one small scene in which nearly everything overlaps the origin, so that the variants
 * differ in where they look from each collider (its own object, its ancestors, its active
 * descendants or its attached body) and in what they return for a miss. Results are turned into
 * labels before comparing. Their order is the creation order of the colliders, so rearranging
 * BuildScene changes the expected lists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/constants/HelperMethods.h"
#include "core/constants/Layers.h"
#include "platform/engine/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "support/EngineFixture.h"

using namespace BrindleMark;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Something a tool looks for; found through an interface, as the tools do.
class IMark {
public:
    virtual ~IMark() = default;
    virtual std::string Label() const = 0;
};

class Mark : public engine::Component, public IMark {
public:
    std::string label;
    std::string Label() const override { return label; }
};

using Labels = std::vector<std::string>;

// A null becomes "-", which makes empty slots of the array variants visible and keeps their
// position.
Labels LabelsOf(const std::vector<IMark*>& marks) {
    Labels out;
    for (const IMark* m : marks) out.push_back(m ? m->Label() : "-");
    return out;
}

class HelperMethodsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Physics settings are global, so values left by an earlier test are cleared before the
        // scene is built.
        engine::Physics2D::ResetSettings();
        BuildScene();
    }

    static GameObject* Collider(const std::string& name, Vector2 at, int layer, GameObject* parent = nullptr,
                                bool trigger = false) {
        GameObject* o = GameObject::Create(name);
        if (parent) o->SetParent(parent);
        o->SetLayer(layer);
        o->transform().SetPosition(at);
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        // A box of side 1 reaches 0.5 from its centre. Offsets of 0.1 therefore still cover the
        // origin, while "far" at x = 10 begins at 9.5.
        box->SetSize({1, 1});
        box->SetIsTrigger(trigger);
        return o;
    }

    static void Tag(GameObject* o, const std::string& label) { o->AddComponent<Mark>()->label = label; }

    // Around the origin, in creation order:
    //   tree    (layer 8)  marked itself
    //   bush    (layer 12) unmarked, with an active marked child and an inactive marked child
    //   fence   (layer 8)  a child collider of the marked object "yard" (no collider of its own)
    //   cow     (layer 17) a solid collider and a trigger collider on its child "sensor", body on cow
    //   rock    (layer 15) a collider with no body and a mark of its own
    // and "far" on layer 8 at (10, 0).
    void BuildScene() {
        Tag(Collider("tree", {0, 0}, Layers::Choppable), "tree");
        GameObject* bush = Collider("bush", {0.1f, 0}, Layers::Reapables);
        GameObject* berries = GameObject::Create("berries");
        berries->SetParent(bush);
        Tag(berries, "berries");
        GameObject* hidden = GameObject::Create("hidden");
        hidden->SetParent(bush);
        // Puts the inactive child ahead of "berries", so a search that failed to skip inactive
        // objects would come upon it first.
        hidden->SetSiblingIndex(0);
        Tag(hidden, "hidden");
        hidden->SetActive(false);
        GameObject* yard = GameObject::Create("yard");
        Tag(yard, "yard");
        Collider("fence", {-0.1f, 0}, Layers::Choppable, yard);
        GameObject* cow = Collider("cow", {0, 0.1f}, Layers::Hitable);
        // The body on the cow also takes in the collider of its child "sensor", which is what the
        // attached-body tests depend on.
        cow->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        Tag(cow, "cow");
        Collider("sensor", {0, 0.1f}, Layers::Hitable, cow, true);
        Tag(Collider("rock", {0, -0.1f}, Layers::PickaxeRespondent), "rock");
        Tag(Collider("far", {10, 0}, Layers::Choppable), "far");
    }
};

struct ListCase {
    const char* name;
    std::function<bool(std::vector<IMark*>&)> call;
    Labels expected;
};

}  // namespace

// The cursor variants look on the collider's object and then among its active descendants, so
// "fence" and "sensor" yield nothing there. The box variants also climb to ancestors: "fence"
// gives "yard", and "sensor" gives "cow" a second time, as duplicates are not removed.
TEST_F(HelperMethodsTest, ListVariantsFindTheComponentsTheirWay) {
    const Vector3 here{0, 0, 7};  // z plays no part
    const ListCase cases[] = {
        {"point, all layers: own object, else active descendants",
         [&](auto& out) { return HelperMethods::GetComponentAtCursorLocation(out, here); },
         {"tree", "berries", "cow", "rock"}},
        {"point on a mask",
         [&](auto& out) { return HelperMethods::GetComponentAtCursorLocation(out, here, Layers::ChoppableMask); },
         {"tree"}},
        {"point where the trigger's object has no mark of its own",
         [&](auto& out) { return HelperMethods::GetComponentAtCursorLocation(out, here, Layers::HitableMask); },
         {"cow"}},
        {"square on a mask",
         [&](auto& out) {
             // The plant mask takes in the layers of tree, bush and rock but not that of the cow.
             // The fence is on the tree's layer and still yields nothing, because its mark is on
             // the parent.
             return HelperMethods::GetComponentAtCursorBoxLocation(out, here, Layers::PlantSpawnMask, 0.3f);
         },
         {"tree", "berries", "rock"}},
        {"box: own object or ancestors, else active descendants",
         [&](auto& out) {
             // A mask of -1 has every bit set and so selects all layers.
             return HelperMethods::GetComponentAtBoxLocation(out, here, {0.5f, 0.5f}, 0, -1);
         },
         {"tree", "berries", "yard", "cow", "cow", "rock"}},
        {"box on a mask",
         [&](auto& out) {
             return HelperMethods::GetComponentAtBoxLocation(out, here, {0.5f, 0.5f}, 0, Layers::ChoppableMask);
         },
         {"tree", "yard"}},
        {"box reaching the far tree",
         [&](auto& out) {
             // Centred at x = 5 and 10 wide, the box spans 0 to 10 and so touches the tree and
             // fence at one end and "far" at the other.
             return HelperMethods::GetComponentAtBoxLocation(out, Vector3{5, 0, 0}, {10, 1}, 0, Layers::ChoppableMask);
         },
         {"tree", "yard", "far"}},
        {"nothing at the point",
         [&](auto& out) {
             return HelperMethods::GetComponentAtCursorLocation(out, Vector3{50, 50, 0});
         },
         {}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<IMark*> out{nullptr};  // a stale entry the call must drop
        const bool any = c.call(out);
        EXPECT_EQ(LabelsOf(out), c.expected);
        // The return value is true exactly when the list ends up with something in it.
        EXPECT_EQ(any, !c.expected.empty());
    }
}

// The result has the requested length whatever is found: surplus colliders are cut off and surplus
// slots stay null. A collider without a mark on its own object still uses up a slot, so a null
// does not mark the end of the results.
TEST_F(HelperMethodsTest, ArrayVariantsFillOneSlotPerColliderFound) {
    const Vector3 here{0, 0, 0};
    // All layers: tree, bush, fence, cow, sensor, rock in creation order; only own objects count.
    EXPECT_EQ(LabelsOf(HelperMethods::GetComponentAtBoxLocationNonAlloc<IMark>(8, here, {0.5f, 0.5f}, 0)),
              (Labels{"tree", "-", "-", "cow", "-", "rock", "-", "-"}));
    EXPECT_EQ(LabelsOf(HelperMethods::GetComponentAtBoxLocationNonAlloc<IMark>(3, here, {0.5f, 0.5f}, 0)),
              (Labels{"tree", "-", "-"}));
    // Two colliders match here, the tree and the unmarked fence; the third slot is padding.
    EXPECT_EQ(LabelsOf(HelperMethods::GetComponentAtBoxLocationNonAlloc<IMark>(3, here, {0.5f, 0.5f}, 0,
                                                                               Layers::ChoppableMask)),
              (Labels{"tree", "-", "-"}));
    EXPECT_EQ(LabelsOf(HelperMethods::GetComponentAtBoxLocationNonAlloc<IMark>(2, Vector3{50, 0, 0}, {1, 1}, 0)),
              (Labels{"-", "-"}));
    // Zero and negative counts give an empty array.
    EXPECT_TRUE(HelperMethods::GetComponentAtBoxLocationNonAlloc<IMark>(0, here, {1, 1}, 0).empty());
    EXPECT_TRUE(HelperMethods::GetComponentAtBoxLocationNonAlloc<IMark>(-4, here, {1, 1}, 0).empty());
}

// The tree is marked but has no body, so its slot stays empty. The last argument decides whether
// trigger colliders count: with true the sensor leads to the cow again, through the body they
// share.
TEST_F(HelperMethodsTest, BodyVariantsLookOnTheAttachedBody) {
    const Vector3 here{0, 0, 0};
    const int mask = Layers::HitableMask | Layers::ChoppableMask;
    // Slots: tree (no body), fence (no body), cow (its body), sensor (a trigger on the cow's body).
    EXPECT_EQ(LabelsOf(HelperMethods::GetComponentInAttachedRigidbodyAtBoxLocationNonAlloc<IMark>(5, here, {0.5f, 0.5f},
                                                                                                  0, mask, false)),
              (Labels{"-", "-", "cow", "-", "-"}));
    EXPECT_EQ(LabelsOf(HelperMethods::GetComponentInAttachedRigidbodyAtBoxLocationNonAlloc<IMark>(5, here, {0.5f, 0.5f},
                                                                                                  0, mask, true)),
              (Labels{"-", "-", "cow", "cow", "-"}));
    // The list variant leaves out the nulls, so positions no longer correspond to colliders.
    EXPECT_EQ(LabelsOf(HelperMethods::GetComponentInAttachedRigidbodyAtBoxLocationNonAllocReturnList<IMark>(
                  5, here, {0.5f, 0.5f}, 0, mask, false)),
              (Labels{"cow"}));
    EXPECT_EQ(LabelsOf(HelperMethods::GetComponentInAttachedRigidbodyAtBoxLocationNonAllocReturnList<IMark>(
                  5, here, {0.5f, 0.5f}, 0, mask, true)),
              (Labels{"cow", "cow"}));
    // Only the first n colliders are looked at, whatever they hold.
    EXPECT_TRUE(HelperMethods::GetComponentInAttachedRigidbodyAtBoxLocationNonAllocReturnList<IMark>(
                    2, here, {0.5f, 0.5f}, 0, mask, true)
                    .empty());
}

// The thin box is centred at (1.5, 1.5) and 4.5 long. Turned by 45 degrees it runs along the
// diagonal from about -0.09 to 3.09 in x and y, touching the tree, the fence and the post. Turned
// by -45 it follows x + y = 3, while the tree's corners reach a sum of 1 at most and the post's
// begin at 5.
TEST_F(HelperMethodsTest, ATurnedBoxFindsOnlyWhatItCovers) {
    Tag(Collider("post", {3, 3}, Layers::Choppable), "post");
    std::vector<IMark*> found;
    EXPECT_TRUE(HelperMethods::GetComponentAtBoxLocation(found, Vector3{1.5f, 1.5f, 0}, {4.5f, 0.2f}, 45,
                                                         Layers::ChoppableMask));
    EXPECT_EQ(LabelsOf(found), (Labels{"tree", "yard", "post"}));
    EXPECT_FALSE(HelperMethods::GetComponentAtBoxLocation(found, Vector3{1.5f, 1.5f, 0}, {4.5f, 0.2f}, -45,
                                                          Layers::ChoppableMask));
}

// The count sets the size of the result, so a request for 2 to the power of 30 slots is reduced to
// the limit of 1024 before the array is made. The shortened result comes back padded to that
// limit, along with an error in the log.
TEST_F(HelperMethodsTest, AnAbsurdCountIsCutAndLogged) {
    engine::LogCapture log;
    const auto found = HelperMethods::GetComponentAtBoxLocationNonAlloc<IMark>(1 << 30, Vector3{}, {1, 1}, 0);
    EXPECT_EQ(found.size(), static_cast<size_t>(HelperMethods::MaxCollidersPerQuery));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "at most 1024 are tested"));
}

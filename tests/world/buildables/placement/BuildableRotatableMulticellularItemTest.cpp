/*
 * Checks a sofa that covers several cells and has one child object for each facing. The facing
 * picks the visible variant, the enabled removal collider, the footprint and the offset of the
 * whole object. Turning a placed sofa must switch off the old variant and tell listeners, even
 * when the facing stays the same. Leaving and re-entering the scene must bring back each sofa with
 * its own facing and cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "../BuildablesFixture.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "world/buildables/placement/BuildableRotatableMulticellularItem.h"

using namespace engine;
using namespace buildablestest;

namespace {

// The sofa of the fixture's database: "SizeUpDown" 2 x 1, "SizeLeftRight" 1 x 3. Each variant
// child carries its own removal collider.
constexpr const char* kSofa = R"({"name": "T_Sofa", "components": [{"type": "GenerateGUID"},
  {"type": "BuildableRotatableMulticellularItem", "buildableType": "WoodenChair", "itemDefinition": "Sofa",
   "left": "Left", "right": "Right", "up": "Up", "down": "Down",
   "chopColliderLeft": "Left", "chopColliderRight": "Right", "chopColliderUp": "Up", "chopColliderDown": "Down"}],
  "children": [
    {"name": "Left", "components": [{"type": "BoxCollider2D"}]}, {"name": "Right", "components": [{"type": "BoxCollider2D"}]},
    {"name": "Up", "components": [{"type": "BoxCollider2D"}]}, {"name": "Down", "components": [{"type": "BoxCollider2D"}]}]})";

const char* const kVariants[] = {"Up", "Down", "Left", "Right"};

class RotatableMulticellularTest : public BuildablesTest {
protected:
    void SetUp() override {
        BuildablesTest::SetUp();
        Content::RegisterTemplate("T_Sofa", kSofa);
        EnterScene("Scene1_Farm");
    }

    // A cast of a null pointer gives null, so one check by the caller covers both a failed
    // placement and an object of the wrong class.
    static BuildableRotatableMulticellularItem* Sofa(BuildableItemBase* placed) {
        return dynamic_cast<BuildableRotatableMulticellularItem*>(placed);
    }
    static const GameObject* Child(const BuildableItemBase& b, const std::string& name) {
        for (const GameObject* child : b.gameObject().children())
            if (child->name() == name) return child;
        return nullptr;
    }
    // The name of the one active variant, empty when none is; "several" when more are.
    static std::string ActiveVariant(const BuildableRotatableMulticellularItem& sofa) {
        // The first active child sets the name and any further one turns it into "several", which
        // matches no expected variant. A forgotten old variant therefore fails the comparison
        // instead of being hidden by the first match.
        std::string active;
        for (const char* name : kVariants) {
            const GameObject* child = Child(sofa, name);
            if (!child || !child->activeSelf()) continue;
            active = active.empty() ? name : "several";
        }
        return active;
    }
    // Works like ActiveVariant but reads the colliders' own enabled flags. A missing child or
    // collider counts as not enabled.
    static std::string EnabledCollider(const BuildableRotatableMulticellularItem& sofa) {
        std::string enabled;
        for (const char* name : kVariants) {
            const GameObject* child = Child(sofa, name);
            const auto* collider = child ? child->GetComponent<BoxCollider2D>() : nullptr;
            if (!collider || !collider->enabled()) continue;
            enabled = enabled.empty() ? name : "several";
        }
        return enabled;
    }
    // Keeps the order of occupiedTiles, so comparing with an expected list checks the order as
    // well as the cells. Empty entries are skipped, which makes the list shorter than expected.
    static std::vector<std::pair<int, int>> Footprint(const BuildableItemBase& b) {
        std::vector<std::pair<int, int>> cells;
        for (const auto& cell : b.occupiedTiles)
            if (cell) cells.emplace_back(cell->gridX, cell->gridY);
        return cells;
    }
};

// Kept outside the fixture because the event is given a plain function, which has no object to
// count in. It keeps its value between tests, so a test resets it before subscribing.
int directionChanges = 0;
void CountDirectionChange() {
    ++directionChanges;
}

}  // namespace

TEST_F(RotatableMulticellularTest, EachFacingShowsItsVariantAndTakesTheFootprintAndOffsetOfItsOrientation) {
    struct Case {
        Direction facing;
        const char* variant;
        // Footprint cells relative to the anchor, column by column, bottom to top.
        std::vector<std::pair<int, int>> cells;
        // The offset centres the object on its footprint. One column at x = 10 spans 10 to 11 and
        // needs 0.5; two columns span 9 to 11 and are centred on 10 already.
        Vector3 offset;
    };
    // None is a valid facing with no variant and no collider; it takes the footprint and offset of
    // the up and down facings.
    const Case cases[] = {
        {Direction::Up, "Up", {{-1, 0}, {0, 0}}, {0, 0, 0}},
        {Direction::Down, "Down", {{-1, 0}, {0, 0}}, {0, 0, 0}},
        {Direction::Left, "Left", {{0, 0}, {0, 1}, {0, 2}}, {0.5f, 0, 0}},
        {Direction::Right, "Right", {{0, 0}, {0, 1}, {0, 2}}, {0.5f, 0, 0}},
        {Direction::None, "", {{-1, 0}, {0, 0}}, {0, 0, 0}},
    };
    int x = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(DirectionToString(c.facing));
        const int y = 5;
        auto* sofa = Sofa(PlaceAt("Sofa", x, y, c.facing));
        ASSERT_NE(sofa, nullptr);
        EXPECT_EQ(sofa->GetDirection(), c.facing);
        EXPECT_EQ(ActiveVariant(*sofa), c.variant);
        EXPECT_EQ(EnabledCollider(*sofa), c.variant);
        std::vector<std::pair<int, int>> expected;
        // For the Left case the anchor is (10, 5), which gives the cells (10, 5), (10, 6) and (10,
        // 7).
        for (const auto& [dx, dy] : c.cells) expected.emplace_back(x + dx, y + dy);
        EXPECT_EQ(Footprint(*sofa), expected);
        for (const auto& [cx, cy] : expected) {
            // The link must hold both ways: the sofa knows its cells, and each of those cells
            // lists the sofa.
            const auto& listed = Cell(cx, cy)->buildables;
            EXPECT_NE(std::find(listed.begin(), listed.end(), sofa), listed.end()) << cx << "," << cy;
        }
        const Vector3 world = sofa->transform().position();
        EXPECT_FLOAT_EQ(world.x, static_cast<float>(x) + c.offset.x);
        EXPECT_FLOAT_EQ(world.y, static_cast<float>(y) + c.offset.y);
        // Four columns are enough to keep the sofas apart, as the widest covers only its anchor
        // column and the one to the left.
        x += 4;
    }
}

TEST_F(RotatableMulticellularTest, ApplyingAFacingTurnsThePreviousVariantOffAndAlwaysTellsListeners) {
    auto* sofa = Sofa(PlaceAt("Sofa", 10, 10, Direction::Left));
    ASSERT_NE(sofa, nullptr);
    // Reset after the placement and just before subscribing, so that only the turns made below are
    // counted.
    directionChanges = 0;
    sofa->DirectionChanged.Subscribe(&CountDirectionChange);
    // None in the middle checks that the previous variant goes off even when no new one comes on.
    // The repeated Down at the end changes nothing visible and must still raise the event, making
    // five in all.
    const std::pair<Direction, const char*> steps[] = {
        {Direction::Right, "Right"}, {Direction::Up, "Up"},     {Direction::None, ""},
        {Direction::Down, "Down"},   {Direction::Down, "Down"},
    };
    int expectedChanges = 0;
    for (const auto& [facing, variant] : steps) {
        sofa->ApplyDirection(facing);
        ++expectedChanges;
        EXPECT_EQ(ActiveVariant(*sofa), variant) << DirectionToString(facing);
        EXPECT_EQ(EnabledCollider(*sofa), variant) << DirectionToString(facing);
        EXPECT_EQ(directionChanges, expectedChanges);
    }
    // Takes the same function pointer as Subscribe; from here on the sofa no longer touches the
    // shared counter.
    sofa->DirectionChanged.Unsubscribe(&CountDirectionChange);
}

TEST_F(RotatableMulticellularTest, ASecondVisitRebuildsEachSofaWithItsFacingVariantAndFootprint) {
    ASSERT_NE(PlaceAt("Sofa", 4, 4, Direction::Left), nullptr);
    ASSERT_NE(PlaceAt("Sofa", 12, 4, Direction::Down), nullptr);
    LeaveScene("Scene1_Farm");
    // The grid is renewed between the visits, so the footprints checked below must have been
    // claimed again by the rebuilt sofas.
    FreshGrid();
    EnterScene("Scene1_Farm");

    std::vector<BuildableRotatableMulticellularItem*> sofas;
    for (auto* b : FindObjectsOfType<BuildableRotatableMulticellularItem>()) sofas.push_back(b);
    ASSERT_EQ(sofas.size(), 2u);
    // The search promises no order, so the sofas are sorted by anchor column: the one at x = 4
    // comes first, the one at x = 12 second.
    std::sort(sofas.begin(), sofas.end(), [](auto* a, auto* b) { return a->position.x < b->position.x; });
    EXPECT_EQ(sofas[0]->GetDirection(), Direction::Left);
    EXPECT_EQ(ActiveVariant(*sofas[0]), "Left");
    EXPECT_EQ(Footprint(*sofas[0]), (std::vector<std::pair<int, int>>{{4, 4}, {4, 5}, {4, 6}}));
    EXPECT_EQ(sofas[1]->GetDirection(), Direction::Down);
    EXPECT_EQ(ActiveVariant(*sofas[1]), "Down");
    // The anchor is the right-hand cell of the pair, so a sofa placed at x = 12 covers 11 and 12.
    EXPECT_EQ(Footprint(*sofas[1]), (std::vector<std::pair<int, int>>{{11, 4}, {12, 4}}));
}

/*
 * Checks host objects, such as a table, that let small objects stand on them. Placing a small
 * object on a host's footprint makes it the host's child and may shift its sprite by an offset
 * looked up by the host's kind. While something stands there the host refuses removal and gives a
 * localized reason. The same rules are checked for a host that turns, and for a scene entered a
 * second time, where seating waits for the event sent after the data are restored.
 */
#include <gtest/gtest.h>

#include <string>

#include "../BuildablesFixture.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "player/movement/MovementInfo.h"
#include "world/buildables/placement/BuildableAllowsToPlaceOtherBuildables.h"
#include "world/buildables/placement/BuildableRotatableMulticellularWhichAllowsToPlaceOtherBuildables.h"
#include "world/buildables/placement/CanBeBuildOnOffset.h"

using namespace engine;
using namespace buildablestest;

namespace {

constexpr const char* kOtherObjectsText = "Something stands on it.";

// The table (2 x 2, cells x - 1 .. x, y .. y + 1) takes small objects on three of its cells; the
// bench (3 x 2) on none; the stool shifts its sprite child by the host kind's library entry.
constexpr const char* kTable = R"({"name": "T_Table", "components": [{"type": "GenerateGUID"},
  {"type": "BuildableAllowsToPlaceOtherBuildables", "buildableType": "WoodenTable", "itemDefinition": "Wooden Table",
   "allowedPositionsForOtherBuildables": [[-1, 0], [0, 0], [-1, 1]]}]})";
// With no allowed cells given, the bench shows that being seated and being allowed are separate
// matters: a stool on its footprint is still parented to it.
constexpr const char* kBench = R"({"name": "T_Bench", "components": [{"type": "GenerateGUID"},
  {"type": "BuildableAllowsToPlaceOtherBuildables", "buildableType": "DarkWoodBench", "itemDefinition": "Bench"}]})";
// The sprite child starts at y = 0.1 so that a test can tell an offset added to the template's
// position (0.1 + 0.25 = 0.35) from one that replaces it (0.25).
constexpr const char* kStool = R"({"name": "T_Stool", "components": [{"type": "GenerateGUID"},
  {"type": "BuildableItemBase", "buildableType": "Stool", "itemDefinition": "Stool"},
  {"type": "CanBeBuildOnOffset", "defaultOffsetLibrary": "Data/Test/SmallItemsOffsets", "transformToApplyOffsetTo": "Sprite"}],
  "children": [{"name": "Sprite", "position": [0, 0.1, 0], "components": [{"type": "SortingGroup"}]}]})";
// The sofa as a turning host: in its left and right facings it stands on one column of three cells.
constexpr const char* kSofaHost = R"({"name": "T_Sofa", "components": [{"type": "GenerateGUID"},
  {"type": "BuildableRotatableMulticellularWhichAllowsToPlaceOtherBuildables", "buildableType": "WoodenChair",
   "itemDefinition": "Sofa", "left": "Left", "right": "Right", "up": "Up", "down": "Down",
   "allowedPositionsForOtherBuildables": [[0, 0], [0, 1], [0, 2]]}],
  "children": [{"name": "Left"}, {"name": "Right"}, {"name": "Up"}, {"name": "Down"}]})";

// Registers the test templates, the offset library and the refusal text before entering the farm,
// so that placements in every test find them.
class HostTest : public BuildablesTest {
protected:
    void SetUp() override {
        BuildablesTest::SetUp();
        Content::RegisterTemplate("T_Table", kTable);
        Content::RegisterTemplate("T_Bench", kBench);
        Content::RegisterTemplate("T_Stool", kStool);
        Content::RegisterTemplate("T_Sofa", kSofaHost);
        // The table's kind is listed twice on purpose: the expected sprite position follows from
        // the first entry, so a lookup that took the last one would show up as a shift of 9. The
        // bench's kind is missing, which leads to the logged fallback.
        Content::RegisterResource("Data/Test/SmallItemsOffsets.json",
                                  R"({"offsets": [{"buildableType": "WoodenTable", "offset": [0.125, 0.25]},
                                                  {"buildableType": "WoodenTable", "offset": [9, 9]}]})");
        // The translated word is spliced in from the constant the tests compare with, so the two
        // cannot drift apart.
        Content::RegisterResource("LocalizationFile.json", std::string(R"({"defaultLanguage": 10, "allText": [
          {"ID": "Message_BuildableAllowsToPlaceOtherBuildables_otherBuildables", "enumID": 131,
           "translations": [{"language": 10, "word": ")") + kOtherObjectsText +
                                                               R"("}]}]})");
        EnterScene("Scene1_Farm");
    }

    // Looks through direct children only and returns null when there is no such child, so callers
    // check the result before using it.
    static const GameObject* SpriteOf(const BuildableItemBase& small) {
        for (const GameObject* child : small.gameObject().children())
            if (child->name() == "Sprite") return child;
        return nullptr;
    }
    // Chops the object and then lets one tick pass, so that callers look at the host only after
    // the removal has been carried through. The pointer must not be used after this call.
    static void Remove(BuildableItemBase& b) {
        b.Chop(0, MovementInfo{}, nullptr);
        Tick();
    }
};

}  // namespace

TEST_F(HostTest, SmallObjectsOnAHostTakeTheOffsetOfItsKindAndBecomeItsChildren) {
    struct Case {
        const char* host;
        int x, y;
        Vector3 spriteLocal;
        bool warned;
    };
    // On the table the sprite ends at (0 + 0.125, 0.1 + 0.25) = (0.125, 0.35). On the bench no
    // entry matches, so a warning is logged and the sprite stays at (0, 0.1).
    const Case cases[] = {
        {"Wooden Table", 6, 6, {0.125f, 0.35f, 0}, false},
        {"Bench", 14, 6, {0, 0.1f, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        BuildableItemBase* host = PlaceAt(c.host, c.x, c.y);
        ASSERT_NE(host, nullptr);
        // Capturing starts after the host is placed, so the warning checked below belongs to the
        // stool's placement.
        LogCapture log;
        BuildableItemBase* stool = PlaceAt("Stool", c.x, c.y);
        ASSERT_NE(stool, nullptr);
        EXPECT_EQ(stool->gameObject().parent(), &host->gameObject());
        // Only the sprite child is shifted. The stool itself stays at the centre of its cell,
        // (6.5, 6.5) on the table, even though it now has a parent.
        EXPECT_EQ(stool->transform().position(), (Vector3{c.x + 0.5f, c.y + 0.5f, 0}));
        const GameObject* sprite = SpriteOf(*stool);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->transform().localPosition(), c.spriteLocal);
        EXPECT_EQ(sprite->GetComponent<SortingGroup>()->sortingOrder(), 1);
        EXPECT_EQ(log.Contains("No offset for DarkWoodBench, default offset will be used"), c.warned);

        // An object without the offset component stays where the manager put it; placing it
        // re-seats the stool without moving it further.
        BuildableItemBase* chest = PlaceAt("Wooden Chest", c.x - 1, c.y);
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(chest->gameObject().parent(), manager->parentForBuildings());
        EXPECT_EQ(sprite->transform().localPosition(), c.spriteLocal);
        EXPECT_EQ(stool->transform().position(), (Vector3{c.x + 0.5f, c.y + 0.5f, 0}));
    }
}

TEST_F(HostTest, AHostIsRemovableOnlyWhileNothingStandsOnIt) {
    BuildableItemBase* placed = PlaceAt("Wooden Table", 6, 6);
    auto* table = dynamic_cast<BuildableAllowsToPlaceOtherBuildables*>(placed);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Position(), (Vector3IntSerializable{6, 6, 0}));
    // Offsets count from the host's anchor cell. {0, 1} lies within the 2 x 2 footprint but is not
    // in the template's list; {1, 0} and {-2, 0} lie outside it on either side.
    const std::pair<Vector2Int, bool> offsets[] = {{{-1, 0}, true}, {{0, 0}, true},  {{-1, 1}, true},
                                                   {{0, 1}, false}, {{1, 0}, false}, {{-2, 0}, false}};
    for (const auto& [offset, allowed] : offsets)
        EXPECT_EQ(table->AllowedToBuildOtherInTile(offset), allowed) << offset.x << "," << offset.y;

    EXPECT_TRUE(table->CanBeChopped());
    EXPECT_EQ(table->CantBeUsedByToolMessage(), "");
    // Cell (5, 7) is offset {-1, 1} from the anchor (6, 6), one of the three allowed cells.
    BuildableItemBase* stool = PlaceAt("Stool", 5, 7);
    ASSERT_NE(stool, nullptr);
    EXPECT_FALSE(table->CanBeChopped());
    EXPECT_EQ(table->CantBeUsedByToolMessage(), kOtherObjectsText);

    Remove(*stool);
    EXPECT_TRUE(table->CanBeChopped());
    EXPECT_EQ(table->CantBeUsedByToolMessage(), "");
    // Nothing stands on the table here, so the refusal comes from the flag alone. It is cleared
    // again because the table is removed for real further down.
    table->buildedAtCompilationTimeAndWontBeSaved = true;
    EXPECT_FALSE(table->CanBeChopped());
    table->buildedAtCompilationTimeAndWontBeSaved = false;

    // A removed host stops listening: a later placement must not reach it.
    const size_t listeners = manager->ItemBuilded.SubscriberCount();
    Remove(*table);
    EXPECT_EQ(manager->ItemBuilded.SubscriberCount(), listeners - 1);
    EXPECT_NE(PlaceAt("Stool", 6, 6), nullptr);
}

// Seating parents whatever stands on the footprint, allowed cell or not; removing the host then
// would take that object (and its item) with it.
TEST_F(HostTest, AHostWithoutAllowedCellsRefusesRemovalWhileAnObjectStandsOnItsFootprint) {
    BuildableItemBase* bench = PlaceAt("Bench", 14, 6);
    ASSERT_NE(bench, nullptr);
    EXPECT_TRUE(bench->CanBeChopped());
    BuildableItemBase* stool = PlaceAt("Stool", 13, 7);
    ASSERT_NE(stool, nullptr);
    // The assertion is the premise of the test: without the parenting, a refusal would say nothing
    // about seated objects.
    ASSERT_EQ(stool->gameObject().parent(), &bench->gameObject());
    EXPECT_FALSE(bench->CanBeChopped());
    EXPECT_EQ(bench->CantBeUsedByToolMessage(), kOtherObjectsText);
}

TEST_F(HostTest, ASecondVisitSeatsTheSmallObjectsOnceTheSceneDataAreRestored) {
    ASSERT_NE(PlaceAt("Wooden Table", 6, 6), nullptr);
    ASSERT_NE(PlaceAt("Stool", 6, 6), nullptr);
    LeaveScene("Scene1_Farm");
    FreshGrid();
    EnterScene("Scene1_Farm");

    auto tables = FindObjectsOfType<BuildableAllowsToPlaceOtherBuildables>();
    ASSERT_EQ(tables.size(), 1u);
    BuildableItemBase* stool = nullptr;
    for (auto* b : FindObjectsOfType<BuildableItemBase>())
        if (b->type == BuildableItemType::Stool) stool = b;
    ASSERT_NE(stool, nullptr);
    // The table already refuses removal before the event is sent, so the check does not depend on
    // the stool having been seated.
    EXPECT_FALSE(tables[0]->CanBeChopped());

    // Sent by hand here to set off the seating. Parent and sprite offset are checked only after
    // it, and the offset must be applied to the rebuilt stool exactly once.
    EventHandler::CallAfterSceneLoadAndDataRestored();
    EXPECT_EQ(stool->gameObject().parent(), &tables[0]->gameObject());
    EXPECT_EQ(SpriteOf(*stool)->transform().localPosition(), (Vector3{0.125f, 0.35f, 0}));
    EXPECT_EQ(stool->transform().position(), (Vector3{6.5f, 6.5f, 0}));
}

TEST_F(HostTest, ATurningHostKeepsItsAllowedCellsInEveryFacingAndSeatsWhatStandsOnIt) {
    auto* sofa = dynamic_cast<BuildableRotatableMulticellularWhichAllowsToPlaceOtherBuildables*>(
        PlaceAt("Sofa", 10, 12, Direction::Left));
    ASSERT_NE(sofa, nullptr);
    // The allowed cells do not turn with the host. Facing Up, the sofa stands on {-1, 0} and {0,
    // 0}, yet {0, 2} stays allowed and {-1, 0} stays refused, because the answer comes from the
    // template's list and not from the footprint.
    for (const Direction facing : {Direction::Left, Direction::Up, Direction::Right}) {
        sofa->ApplyDirection(facing);
        EXPECT_TRUE(sofa->AllowedToBuildOtherInTile({0, 2}));
        EXPECT_FALSE(sofa->AllowedToBuildOtherInTile({-1, 0}));
    }
    // Returns to the facing the sofa was placed with, in which it stands on (10, 12) to (10, 14);
    // the stool below goes on the middle one.
    sofa->ApplyDirection(Direction::Left);
    EXPECT_TRUE(sofa->CanBeChopped());
    BuildableItemBase* stool = PlaceAt("Stool", 10, 13);
    ASSERT_NE(stool, nullptr);
    EXPECT_EQ(stool->gameObject().parent(), &sofa->gameObject());
    EXPECT_FALSE(sofa->CanBeChopped());
    EXPECT_EQ(sofa->CantBeUsedByToolMessage(), kOtherObjectsText);
    Remove(*stool);
    EXPECT_TRUE(sofa->CanBeChopped());
}

TEST_F(HostTest, ATurningHostTakesItsSubSaverSoItsStateRidesInItsRecord) {
    // Registered again under the same name, so the sofa placed below is built with a saver
    // component next to the host. The allowed cells are left out because nothing is put on it
    // here.
    Content::RegisterTemplate("T_Sofa", R"({"name": "T_Sofa", "components": [{"type": "GenerateGUID"},
      {"type": "BuildableRotatableMulticellularWhichAllowsToPlaceOtherBuildables", "buildableType": "WoodenChair",
       "itemDefinition": "Sofa", "left": "Left", "right": "Right", "up": "Up", "down": "Down"},
      {"type": "LightInfoSaver"}],
      "children": [{"name": "Left"}, {"name": "Right"}, {"name": "Up"}, {"name": "Down"}]})");
    auto* sofa = dynamic_cast<BuildableRotatableMulticellularWhichAllowsToPlaceOtherBuildables*>(
        PlaceAt("Sofa", 10, 12, Direction::Left));
    ASSERT_NE(sofa, nullptr);
    // The host has to find the saver by itself, since the template names it nowhere among the
    // host's own fields.
    EXPECT_NE(sofa->saver.get(), nullptr);
    EXPECT_NE(sofa->GetDataToSaveString(), "") << "the saver's text goes into the record";
}

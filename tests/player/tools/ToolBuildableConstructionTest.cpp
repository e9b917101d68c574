/*
 * Checks where a buildable may be placed and what happens when it is. Validation works out the
 * cells the item would cover and tests them for digging, furniture permission, colliders,
 * supporting objects and the item's own restriction. Building then relies on that validation,
 * takes the item from the bag and only afterwards creates the object. The fixture drives both
 * steps as the player would, with the item in hand and the cursor on a cell. Placed objects stay
 * in the scene for the rest of a test, so later checks can depend on earlier builds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/constants/Layers.h"
#include "player/Player.h"
#include "player/tools/ToolBuildableConstruction.h"
#include "tests/player/tools/FarmToolFixture.h"
#include "world/buildables/BuildableItemBase.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/grid/GridPropertyDetails.h"

using BrindleMark::UI::CursorValidityErrorEnum;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Replaces the farm items. A lamp names the Table category as one it may be used together with,
// while the bench names none, which separates what may stand on a table from what may not. Sizes
// are in cells, width first, and each template name must match one registered by the fixture.
const char* kBuildItems = R"({
  "categories": [
    {"id": 1, "name": "Buildable"},
    {"id": 2, "name": "BuildableRotatable", "parents": ["Buildable"]},
    {"id": 3, "name": "BuildableRotatableMulticellular", "parents": ["Buildable"]},
    {"id": 4, "name": "Tools"},
    {"id": 5, "name": "CanBeBuildOn"},
    {"id": 6, "name": "Table", "parents": ["Buildable"]},
    {"id": 7, "name": "Lamp", "parents": ["Buildable", "CanBeBuildOn"]}
  ],
  "items": [
    {"id": 1, "name": "Bench", "category": "Buildable",
     "attributes": {"Tool": {"Asset": "ToolConstruction"}, "ItemUseGridRadius": {"Int": 2}, "Size": {"IntPair": [2, 1]},
                    "BuildableItem": {"Template": "T_Bench"}}},
    {"id": 2, "name": "Table", "category": "Table",
     "attributes": {"Tool": {"Asset": "ToolConstruction"}, "ItemUseGridRadius": {"Int": 2}, "Size": {"IntPair": [2, 2]},
                    "BuildableItem": {"Template": "T_Table"}}},
    {"id": 3, "name": "Lamp", "category": "Lamp",
     "attributes": {"Tool": {"Asset": "ToolConstruction"}, "ItemUseGridRadius": {"Int": 2}, "Size": {"IntPair": [1, 1]},
                    "BuildableItem": {"Template": "T_Lamp"}, "CategoriesWhichCanBeUsedTogether": {"CategoryList": ["Table"]}}},
    {"id": 4, "name": "Long Lamp", "category": "Lamp",
     "attributes": {"Tool": {"Asset": "ToolConstruction"}, "ItemUseGridRadius": {"Int": 2}, "Size": {"IntPair": [2, 1]},
                    "BuildableItem": {"Template": "T_LongLamp"}, "CategoriesWhichCanBeUsedTogether": {"CategoryList": ["Table"]}}},
    {"id": 5, "name": "Trough", "category": "Buildable",
     "attributes": {"Tool": {"Asset": "ToolConstruction"}, "ItemUseGridRadius": {"Int": 2}, "Size": {"IntPair": [1, 1]},
                    "BuildableItem": {"Template": "T_Trough"}, "BuildableRestriction": {"Asset": "OnlyInCoop"}}}
  ]
})";

// The extra text is pasted in right after the last property, so it must start with its own comma
// or be empty. The item name has to exist in the table above, since the template refers back to
// it.
std::string BuildableTemplate(const std::string& name, const std::string& kind, const std::string& item,
                              const std::string& component = "BuildableItemBase", const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "GenerateGUID"}, {"type": ")" + component +
           R"(", "buildableType": ")" + kind + R"(", "itemDefinition": ")" + item + R"(", "itemPurpose": "Other")" +
           extra + "}]}";
}

// The player at (5.5, 5.5) holds buildables on the cursor scene's 10 x 10 grid, every cell free
// for furniture; a 2 x 2 table lets a lamp stand on its bottom row only.
class ToolBuildableConstructionTest : public farmtooltest::FarmToolTest {
protected:
    const char* Items() const override { return kBuildItems; }
    void RegisterContent() override {
        FarmToolTest::RegisterContent();
        // The collision mask 4352 holds layers 8 and 12, and the trigger mask 256 holds layer 8
        // only; the collider test below turns on that difference.
        engine::Content::RegisterResource("Data/Tools/ToolConstruction.json", R"({"type": "ToolBuildableConstruction",
            "useToolAnimationPause": 0.1, "afterUseToolAnimationPause": 0.1, "consumeAmountEnergyOnUseTool": 1,
            "checkCollisionsForToolLayerMask": 4352, "checkTriggersForToolLayerMask": 256})");
        engine::Content::RegisterResource("Data/BuildableRestrictions/OnlyInCoop.json",
                                          R"({"type": "BuildableRestrictionAllowOnlyInSpecificBuildings",
            "allowInBuildings": ["Coop"]})");
        engine::Content::RegisterTemplate("T_Bench", BuildableTemplate("T_Bench", "StoneBench", "Bench"));
        // Offsets are counted from the table's anchor cell. A 2 x 2 table anchored at (4, 4)
        // covers columns 3 and 4 and rows 4 and 5, so (-1, 0) and (0, 0) are its two bottom cells.
        engine::Content::RegisterTemplate(
            "T_Table", BuildableTemplate("T_Table", "DarkWoodTable", "Table", "BuildableAllowsToPlaceOtherBuildables",
                                         R"(, "allowedPositionsForOtherBuildables": [[-1, 0], [0, 0]])"));
        engine::Content::RegisterTemplate("T_Lamp", BuildableTemplate("T_Lamp", "TrashLamp", "Lamp"));
        engine::Content::RegisterTemplate("T_LongLamp",
                                          BuildableTemplate("T_LongLamp", "LampWithDarkWoodenBase", "Long Lamp"));
        engine::Content::RegisterTemplate("T_Trough", BuildableTemplate("T_Trough", "TrashBench", "Trough"));
    }
    void SetUp() override {
        FarmToolTest::SetUp();
        tool = Asset<ToolBuildableConstruction>("ToolConstruction");
        ASSERT_TRUE(tool);
        buildables = BuildableItemManager::Instance();
        ASSERT_TRUE(buildables);
        // The manager needs the scene's cursor before anything is validated or built through it.
        buildables->SetCursorManager(manager, manager);
        // Every cell starts as authored furniture ground, so a test has to take the permission
        // away to see a refusal.
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) CellAt(x, y)->InitCanPlaceFurniture(true);
    }
    static engine::InvItemInfo Info(const std::string& name) {
        return engine::InvRegistry::CreateItemInfo(*engine::InvRegistry::GetItemDefinition(std::string_view(name)), 1);
    }
    // As the cursor does: the item in hand, the cursor on the cell.
    Tool::Validity ValidateAt(const std::string& name, int x, int y) {
        // The item is put in hand and the cursor moved before the frame runs, so the scene has
        // settled on both by the time the tool is asked.
        Hold(name);
        PointAtCell(x, y);
        Tick();
        return tool->Validate({}, CellAt(x, y), Info(name));
    }
    // Through the tool, as the player builds: the item goes into the bag, the cursor to the cell.
    BuildableItemBase* Build(const std::string& name, int x, int y) {
        // The item goes into the bag before the validation, so a refused build returns null with
        // the item still there.
        Give(name, 1);
        if (!ValidateAt(name, x, y).first) return nullptr;
        // The tool returns no object, so the new one is found by comparing the objects before and
        // after; null means the number did not grow.
        const size_t before = engine::FindObjectsOfType<BuildableItemBase>().size();
        tool->DoAfterUseToolAnimation(CellAt(x, y), Info(name), {1, 0, 0});
        const auto after = engine::FindObjectsOfType<BuildableItemBase>();
        return after.size() > before ? after.back() : nullptr;
    }

    // Static because the handler is a plain function, and not reset by SetUp, so the test that
    // uses it sets it to zero itself.
    static inline int built = 0;
    static void CountBuilt(const engine::InvItemDefinition&) { ++built; }
    std::shared_ptr<ToolBuildableConstruction> tool;
    BuildableItemManager* buildables = nullptr;
};

}  // namespace

// The gap is 0.08 for one cell and 0.14 for two or three, shared by both sides. A box as wide as
// the footprint would touch whatever stands flush in the next cell.
TEST(ToolBuildableConstructionBoxes, TheColliderBoxLeavesAMarginInsideTheFootprint) {
    EXPECT_FLOAT_EQ(ToolBuildableConstruction::BoxSide(1), 0.92f);
    EXPECT_FLOAT_EQ(ToolBuildableConstruction::BoxSide(2), 1.86f);
    EXPECT_FLOAT_EQ(ToolBuildableConstruction::BoxSide(3), 2.86f);
}

TEST_F(ToolBuildableConstructionTest, AFootprintIsBuiltOnlyOnFreeUndugCellsOfTheFurnitureArea) {
    ASSERT_TRUE(ValidateAt("Bench", 6, 6).first);
    // A copy, because each later validation fills the tool's own list again. Its entries still
    // lead to the grid's cells, so changing them changes the ground.
    const Tool::Cells footprint = tool->allOccupiedGridTiles;
    ASSERT_EQ(footprint.size(), 2u);
    const struct {
        const char* name;
        std::function<void(GridPropertyDetails&)> arrange;
        CursorValidityErrorEnum error;
    } cases[] = {
        {"one cell dug", [](GridPropertyDetails& c) { c.daysSinceDug = 0; }, CursorValidityErrorEnum::None},
        {"one cell outside the authored furniture area", [](GridPropertyDetails& c) { c.InitCanPlaceFurniture(false); },
         CursorValidityErrorEnum::ThisPlaceCannotBeUsedForConstruction},
        {"one cell blocked since", [](GridPropertyDetails& c) { c.canPlaceFurniture = false; },
         CursorValidityErrorEnum::None},
    };
    for (const auto& c : cases) {
        // The second cell is altered, not the first, to show that the whole footprint is tested.
        GridPropertyDetails& second = *footprint[1];
        c.arrange(second);
        EXPECT_EQ(ValidateAt("Bench", 6, 6), Tool::Validity(false, c.error)) << c.name;
        // Undo both kinds of change so that the cases stay independent. Setting the authored
        // permission also brings back the current one, as the valid result after the loop shows.
        second.daysSinceDug = -1;
        second.InitCanPlaceFurniture(true);
    }
    EXPECT_TRUE(ValidateAt("Bench", 6, 6).first);
    // A two-cell bench reaches to the left of the cursor's cell, so at column 0 it would need
    // column -1.
    EXPECT_EQ(ValidateAt("Bench", 0, 6), Tool::Validity(false, CursorValidityErrorEnum::None))
        << "the footprint runs off the grid";
    EXPECT_EQ(tool->Validate({}, nullptr, Info("Bench")), Tool::Validity(false, CursorValidityErrorEnum::None));
}

TEST_F(ToolBuildableConstructionTest, ASolidColliderOnTheMaskBlocksWithItsNameAndAStrayTriggerDoesNot) {
    // Layer 12 is in the collision mask but not in the trigger mask, and a trigger is held against
    // the latter.
    Obstacle("Sensor", 6, 6, 12, true);
    EXPECT_TRUE(ValidateAt("Bench", 6, 6).first) << "a trigger off the trigger mask";
    // Layer 0 is bit 1, which 4352 does not contain.
    Obstacle("Post", 6, 6, 0, false);
    EXPECT_TRUE(ValidateAt("Bench", 6, 6).first) << "a collider off the collision mask";
    // The sensor and the post are still on the same cell, so the log must name the rock and leave
    // the sensor out.
    Obstacle("Rock", 6, 6, BrindleMark::Layers::Choppable, false);
    LogCapture log;
    EXPECT_EQ(ValidateAt("Bench", 6, 6), Tool::Validity(false, CursorValidityErrorEnum::TileOccupatedByOtherItem));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Can't build because of: Rock"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Can't build because of: Sensor"));
}

TEST_F(ToolBuildableConstructionTest, ALampStandsOnATableWhereTheTableAcceptsItAndOnOneObjectOnly) {
    BuildableItemBase* table = Build("Table", 4, 4);
    ASSERT_TRUE(table);
    // Later cells are counted from the table's own position, so the test does not rely on where
    // the cursor stood.
    const Vector3IntSerializable anchor = table->position;
    Obstacle("Rock", anchor.x, anchor.y, BrindleMark::Layers::Choppable, false);  // the collider test is skipped
    {
        LogCapture log;
        EXPECT_TRUE(ValidateAt("Lamp", anchor.x, anchor.y).first);
        EXPECT_FALSE(log.Contains(LogLevel::Info, "Can't build because of: "));
    }
    // Offset (-1, 0), the other cell of the table's bottom row.
    EXPECT_TRUE(ValidateAt("Lamp", anchor.x - 1, anchor.y).first);
    // Offset (0, 1) is not among the allowed positions, although the table covers that cell.
    EXPECT_EQ(ValidateAt("Lamp", anchor.x, anchor.y + 1), Tool::Validity(false, CursorValidityErrorEnum::None))
        << "the table refuses its top row";
    EXPECT_EQ(ValidateAt("Bench", anchor.x, anchor.y), Tool::Validity(false, CursorValidityErrorEnum::None))
        << "a bench is not made to stand on tables";

    // Two tables side by side, cells 3..4 and 5..6 of row 2: the long lamp over 4..5 would
    // stand on both.
    ASSERT_TRUE(Build("Table", 4, 2));
    ASSERT_TRUE(Build("Table", 6, 2));
    // Column 4 is the right end of the first table and column 5 the left end of the second. Each
    // table would accept its cell, so the refusal comes from there being two of them.
    EXPECT_FALSE(ValidateAt("Long Lamp", 5, 2).first);
    // Here the lamp covers columns 3 and 4, offsets -1 and 0 of the first table.
    EXPECT_TRUE(ValidateAt("Long Lamp", 4, 2).first) << "over one table's bottom row";
}

TEST_F(ToolBuildableConstructionTest, AnItemsRestrictionRefusesWithItsErrorOnFreeGround) {
    // The ground itself is free and undug, so the error can only come from the restriction, which
    // admits a coop.
    EXPECT_EQ(ValidateAt("Trough", 6, 6), Tool::Validity(false, CursorValidityErrorEnum::NotAllowedInThisLocation));
}

TEST_F(ToolBuildableConstructionTest, TheItemIsTakenBeforeTheObjectIsPlacedAndNothingIsBuiltWithoutIt) {
    built = 0;
    // Subscribed around this single build, so the count of one belongs to it alone.
    buildables->ItemBuilded.Subscribe(&CountBuilt);
    BuildableItemBase* bench = Build("Bench", 6, 6);
    buildables->ItemBuilded.Unsubscribe(&CountBuilt);
    ASSERT_TRUE(bench);
    EXPECT_EQ(built, 1);
    // Nothing left in the bag shows that the item was used up, and it prepares the second half of
    // the test.
    EXPECT_EQ(InBag("Bench"), 0);
    EXPECT_EQ(energyEvents, std::vector<int32_t>{1});
    EXPECT_EQ(Played("OnBuildableBuild"), 0) << "the fixture lists no such sound";

    // The bag is empty now: a second use places nothing.
    PointAtCell(4, 4);
    Tick();
    // Validation still accepts the cell with an empty bag, so what stops the second use is the
    // failed attempt to take the item.
    ASSERT_TRUE(tool->Validate({}, CellAt(4, 4), Info("Bench")).first);
    const size_t before = engine::FindObjectsOfType<BuildableItemBase>().size();
    LogCapture log;
    tool->DoAfterUseToolAnimation(CellAt(4, 4), Info("Bench"), {1, 0, 0});
    // Taking the item comes first, so a failure there leaves no object behind.
    EXPECT_EQ(engine::FindObjectsOfType<BuildableItemBase>().size(), before);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can unequip item"));
    // Still the single entry from the first build: a use that places nothing costs no energy.
    EXPECT_EQ(energyEvents, std::vector<int32_t>{1});
}

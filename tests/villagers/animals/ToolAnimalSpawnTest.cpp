/*
 * Tests the tool that places an animal, from the check of the cell under the cursor to the record
 * it leaves behind. ValidateAt holds an item, points at a cell and advances a frame before asking
 * for a verdict, which is a flag paired with an error code. DoAfterUseToolAnimation is called
 * directly for the second half, which takes the item from the bag and creates an AnimalEntry. The
 * fixture shares one building state and one animal manager between these steps, so a test changes
 * the verdict by adding records, altering cells or moving the player outdoors.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/constants/Layers.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "tests/player/tools/FarmToolFixture.h"
#include "tests/villagers/animals/AnimalsTestKinds.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalEntry.h"
#include "villagers/animals/AnimalsManager.h"
#include "villagers/animals/ToolAnimalSpawn.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/buildables/BuildableItemType.h"

using BrindleMark::UI::CursorValidityErrorEnum;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// The three hens differ by what they lack: "Hen Picture" has no "AnimalEntry", so it can make no
// animal, and "Field Hen" has no "AllowInBuilding", so it belongs outdoors.
const char* kAnimalItems = R"({
  "categories": [{"id": 1, "name": "Animal"}, {"id": 2, "name": "Tools"}],
  "items": [
    {"id": 1, "name": "Test Hen", "category": "Animal",
     "attributes": {"Tool": {"Asset": "ToolAnimalSpawn"}, "ItemUseGridRadius": {"Int": 2}, "AnimalEntry": {"Template": "T_HenEntry"},
                    "AnimalProbabilityToSpawnFemale": {"Float": 0.5}, "AllowInBuilding": {"Enum": "Coop"},
                    "Size": {"IntPair": [1, 1]}}},
    {"id": 2, "name": "Hen Picture", "category": "Animal",
     "attributes": {"Tool": {"Asset": "ToolAnimalSpawn"}, "AllowInBuilding": {"Enum": "Coop"},
                    "Size": {"IntPair": [1, 1]}}},
    {"id": 3, "name": "Field Hen", "category": "Animal",
     "attributes": {"Tool": {"Asset": "ToolAnimalSpawn"}, "ItemUseGridRadius": {"Int": 2}, "AnimalEntry": {"Template": "T_HenEntry"},
                    "AnimalProbabilityToSpawnFemale": {"Float": 0.5}, "Size": {"IntPair": [1, 1]}}},
    {"id": 4, "name": "Bucket", "category": "Tools", "attributes": {}},
    {"id": 5, "name": "Fiber", "category": "Tools", "attributes": {}},
    {"id": 6, "name": "Stone", "category": "Tools", "attributes": {}}
  ]
})";

// The player inside a coop on the cursor scene's grid, every cell free for furniture; the
// placing tool's solid mask is the Choppable layer and its trigger mask layer 12.
class ToolAnimalSpawnTest : public farmtooltest::FarmToolTest {
protected:
    const char* Items() const override { return kAnimalItems; }
    void RegisterContent() override {
        FarmToolTest::RegisterContent();
        testsupport::RegisterTestHen();
        // The mask 4352 is 256 + 4096, layers 8 and 12, while 4096 is layer 12 alone. A trigger on
        // layer 12 therefore counts as an obstacle and one on layer 8 does not.
        engine::Content::RegisterResource("Data/Tools/ToolAnimalSpawn.json", R"({"type": "ToolAnimalSpawn",
            "useToolAnimationPause": 0.1, "afterUseToolAnimationPause": 0.1,
            "checkCollisionsForToolLayerMask": 4352, "checkTriggersForToolLayerMask": 4096})");
    }
    void SetUp() override {
        FarmToolTest::SetUp();
        tool = Asset<ToolAnimalSpawn>("ToolAnimalSpawn");
        ASSERT_TRUE(tool);
        BuildableItemManager::Instance()->SetCursorManager(manager, manager);
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) CellAt(x, y)->InitCanPlaceFurniture(true);
        scenes = engine::GameObject::Create("Scenes")->AddComponent<SceneControllerManager>();
        scenes->SetCurrentlyPlayerInBuilding(static_cast<int>(BuildableItemType::Coop));
        animals = engine::GameObject::Create("AnimalsManager")->AddComponent<AnimalsManager>();
    }
    static engine::InvItemInfo Info(const std::string& name) {
        return engine::InvRegistry::CreateItemInfo(*engine::InvRegistry::GetItemDefinition(std::string_view(name)), 1);
    }
    Tool::Validity ValidateAt(const std::string& name, int x, int y) {
        Hold(name);
        PointAtCell(x, y);
        Tick();
        return tool->Validate({}, CellAt(x, y), Info(name));
    }
    // Records without bodies, as the coop's animals the player has not met yet.
    void Records(int count) {
        // A bare AnimalEntry is enough to fill a place, since the limit is on records and needs no
        // species data.
        for (int i = 0; i < count; ++i) engine::GameObject::Create("Entry")->AddComponent<AnimalEntry>();
    }
    static int Messages(const LogCapture& log) {
        int count = 0;
        for (const auto& line : log.Lines()) count += line.text.find("Message: ") != std::string::npos;
        return count;
    }

    std::shared_ptr<ToolAnimalSpawn> tool;
    SceneControllerManager* scenes = nullptr;
    AnimalsManager* animals = nullptr;
};

}  // namespace

TEST_F(ToolAnimalSpawnTest, TheTenthAnimalIsPlacedAndTheEleventhRefusedWithAMessageAtMostEvery15Seconds) {
    // Nine records leave one place free, and the record added next brings the count to ten, where
    // the refusal starts.
    Records(9);
    EXPECT_TRUE(ValidateAt("Test Hen", 6, 6).first) << "the tenth fits";
    Records(1);
    LogCapture log;
    const Tool::Validity full(false, CursorValidityErrorEnum::TooManyAnimalsInTheBuilding);
    EXPECT_EQ(ValidateAt("Test Hen", 6, 6), full);
    EXPECT_EQ(ValidateAt("Test Hen", 6, 6), full);
    EXPECT_EQ(Messages(log), 1) << "one message, however often the cursor asks";
    // The pause runs from the first message. After 14 seconds it still holds; another 1.5 make at
    // least 15.5, so the next refusal speaks again. The frames that ValidateAt advances add a
    // little to both sums, so 14 leaves room below 15.
    Tick(1, 14.0);
    EXPECT_EQ(ValidateAt("Test Hen", 6, 6), full);
    EXPECT_EQ(Messages(log), 1);
    Tick(1, 1.5);
    EXPECT_EQ(ValidateAt("Test Hen", 6, 6), full);
    EXPECT_EQ(Messages(log), 2) << "again once 15 seconds have passed";
}

TEST_F(ToolAnimalSpawnTest, DugCellsCellsWithoutFurnitureAndTheWrongPlaceAreRefused) {
    // The two cells are refused for different reasons: (3, 3) is dug but still free for furniture,
    // (4, 4) is closed to furniture but was not dug here. The location checks use (6, 6), where
    // neither was changed.
    CellAt(3, 3)->daysSinceDug = 0;
    CellAt(4, 4)->InitCanPlaceFurniture(false);
    EXPECT_EQ(ValidateAt("Test Hen", 3, 3), Tool::Validity(false, CursorValidityErrorEnum::NotAllowedInThisTile));
    EXPECT_EQ(ValidateAt("Test Hen", 4, 4), Tool::Validity(false, CursorValidityErrorEnum::NotAllowedInThisTile));
    EXPECT_EQ(ValidateAt("Field Hen", 6, 6), Tool::Validity(false, CursorValidityErrorEnum::NotAllowedInThisLocation))
        << "an animal whose item names no building is refused inside one";
    scenes->SetCurrentlyPlayerInBuilding(SceneControllerManager::kNotInBuilding);
    EXPECT_EQ(ValidateAt("Test Hen", 6, 6), Tool::Validity(false, CursorValidityErrorEnum::NotAllowedInThisLocation))
        << "a coop animal outdoors";
    EXPECT_TRUE(ValidateAt("Field Hen", 6, 6).first);
    EXPECT_EQ(tool->Validate({}, nullptr, Info("Test Hen")), Tool::Validity(false, CursorValidityErrorEnum::None));
}

TEST_F(ToolAnimalSpawnTest, ASolidColliderBlocksAndATriggerOffTheTriggerMaskDoesNot) {
    // Both obstacles are triggers in the same cell and differ in layer, so the layer decides.
    // Sensor stays in place when Straw is added, and the log must name Straw alone.
    Obstacle("Sensor", 6, 6, BrindleMark::Layers::Choppable, true);
    EXPECT_TRUE(ValidateAt("Test Hen", 6, 6).first);
    Obstacle("Straw", 6, 6, 12, true);
    LogCapture log;
    EXPECT_EQ(ValidateAt("Test Hen", 6, 6),
              Tool::Validity(false, CursorValidityErrorEnum::TileOccupatedByOtherItemCantPutAnimal));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Can't build because of: Straw"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Can't build because of: Sensor"));
}

TEST_F(ToolAnimalSpawnTest, PlacingTakesTheItemAndMakesTheRecordAtTheCursorsCell) {
    Give("Test Hen", 1);
    ASSERT_TRUE(ValidateAt("Test Hen", 6, 6).first);
    tool->DoAfterUseToolAnimation(CellAt(6, 6), Info("Test Hen"), {1, 0, 0});
    EXPECT_EQ(InBag("Test Hen"), 0);
    const auto records = animals->GetAllAnimalEntries();
    ASSERT_EQ(records.size(), 1u);
    // The item's chance of a female is 0.5, so a first animal left to chance would fail this check
    // about half the time.
    EXPECT_EQ(records[0]->record.sex, Sex::Female) << "the first animal is female";
    EXPECT_EQ(Animal::GetGridPosition(records[0]->record.position), engine::Vector3Int(6, 6, 0));
}

TEST_F(ToolAnimalSpawnTest, AnItemThatCanMakeNoAnimalOrCannotBeTakenMakesNothing) {
    Give("Hen Picture", 1);
    {
        LogCapture log;
        // The item is in the bag but has no record template, so the tool must find that out before
        // it takes the item.
        tool->DoAfterUseToolAnimation(CellAt(6, 6), Info("Hen Picture"), {1, 0, 0});
        EXPECT_TRUE(log.Contains(LogLevel::Error, "makes no animal"));
    }
    EXPECT_EQ(InBag("Hen Picture"), 1) << "the item stays";
    EXPECT_TRUE(animals->GetAllAnimalEntries().empty());

    LogCapture log;
    // "Test Hen" was never put in the bag here, so taking it fails. The record must come after the
    // taking, or this call would leave an animal behind.
    tool->DoAfterUseToolAnimation(CellAt(6, 6), Info("Test Hen"), {1, 0, 0});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can unequip item"));
    EXPECT_TRUE(animals->GetAllAnimalEntries().empty()) << "no free animal without the item";
}

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BuildablesFixture.h"
#include "core/types/Direction.h"
#include "platform/engine/Log.h"
#include "world/buildables/BuildableItemType.h"

using namespace engine;
using namespace buildablestest;

TEST(BuildableItemTypeTest, MembersKeepTheirSavedNamesAndNumbers) {
    const std::pair<const char*, int> spotChecks[] = {
        {"Tent", 0},
        {"Coop", 300},
        {"Building_Hothouse", 330},
        {"SleepingBag", 1},
        {"WoodenBed", 111},
        {"LampWithDarkWoodenBase", 115},
        {"TrashBench", 130},
        {"PinkBed", 178},
        {"WoodenChest", 2},
        {"LockedChest", 29},
        {"AnimalTrough", 201},
        {"OrangeSeeds", 73},
        {"Wardrobe", 10},
        {"FurnitureWorkbench", 13},
        {"WoodenFence", 1001},
        {"WoodenDoor", 1010},
        {"StoneRoad", 2001},
        {"PrologueComputerChair", 3050},
        {"WoodenTable", 4001},
        {"ChristmasTree", 5100},
        {"Cheesemaker", 6005},
        {"Blender", 7002},
        {"Count", 7003},
        {"None", 99999},
    };
    for (const auto& [name, number] : spotChecks) {
        const auto byName = TryParseBuildableItemType(name);
        ASSERT_TRUE(byName.has_value()) << name;
        EXPECT_EQ(static_cast<int>(*byName), number) << name;
        EXPECT_EQ(BuildableItemTypeToString(*byName), name);
        EXPECT_EQ(TryParseBuildableItemType(std::to_string(number)), byName);
    }
    // Every member from 0 to None round-trips, and no two share a name or a number.
    std::set<std::string> names;
    std::set<int> numbers;
    for (int n = 0; n <= 99999; ++n) {
        const auto type = static_cast<BuildableItemType>(n);
        if (!IsBuildableItemTypeMember(type)) continue;
        names.insert(std::string(BuildableItemTypeToString(type)));
        numbers.insert(n);
        EXPECT_EQ(TryParseBuildableItemType(BuildableItemTypeToString(type)), type);
    }
    EXPECT_EQ(names.size(), 103u);
    EXPECT_EQ(numbers.size(), 103u);
    for (const char* bad : {"", "tent", "Tent ", "12345", "+2", "Chest"})
        EXPECT_FALSE(TryParseBuildableItemType(bad).has_value()) << bad;

    EXPECT_EQ(static_cast<int>(BuildableItemPurpose::GrowableItem), 4);
    EXPECT_EQ(TryParseBuildableItemPurpose("BuildableCanBeChangedDependingOnNeighbours"),
              BuildableItemPurpose::BuildableCanBeChangedDependingOnNeighbours);
}

TEST(DirectionTest, ReadByNameOrNumber) {
    const std::pair<const char*, std::optional<Direction>> cases[] = {
        {"2", Direction::Right}, {"-1", Direction::Down},     {"-2", Direction::Left},   {"1", Direction::Up},
        {"0", Direction::None},  {"right", Direction::Right}, {"Left", Direction::Left}, {"3", std::nullopt},
        {"", std::nullopt},      {"2 ", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(TryParseDirection(text), expected) << '"' << text << '"';
}

TEST_F(BuildablesTest, NameJoinsSceneKindAndAnchorCell) {
    EnterScene("Scene1_Farm");
    const std::pair<Vector3IntSerializable, const char*> cases[] = {
        {{0, 0, 0}, "Scene1_Farm | Tent | 0 0 0"},
        {{12, 5, 0}, "Scene1_Farm | Tent | 12 5 0"},
        {{-3, -12, 0}, "Scene1_Farm | Tent | -3 -12 0"},
    };
    for (const auto& [cell, name] : cases) {
        GameObject* o = GameObject::Create("tent");
        auto* tent = o->AddComponent<BuildableItemBase>();
        tent->type = BuildableItemType::Tent;
        tent->position = cell;
        EXPECT_EQ(tent->GetName(), name);
    }
}

TEST_F(BuildablesTest, FixturesCannotBeChoppedAndAuthoredFieldsAreRead) {
    Content::RegisterTemplate("T_Fixture", R"({"name": "T_Fixture", "components": [{"type": "BuildableItemBase",
        "buildableType": 1010, "itemPurpose": "Building", "itemDefinition": "Wooden Fence",
        "buildedAtCompilationTimeAndWontBeSaved": true, "position": [4, -2, 0]}]})");
    auto* fixture = Instantiate("T_Fixture")->GetComponent<BuildableItemBase>();
    EXPECT_EQ(fixture->type, BuildableItemType::WoodenDoor);
    EXPECT_EQ(fixture->itemPurpose, BuildableItemPurpose::Building);
    EXPECT_EQ(fixture->position, Vector3IntSerializable(4, -2, 0));
    EXPECT_EQ(fixture->soundOnChopping, SoundName::ChopObject);
    ASSERT_NE(fixture->GetUnderlyingItemDefenition(), nullptr);
    EXPECT_EQ(fixture->GetUnderlyingItemDefenition()->name(), "Wooden Fence");
    EXPECT_FALSE(fixture->CanBeChopped());
    EXPECT_EQ(fixture->GetDataToSaveString(), "");

    LogCapture log;
    Content::RegisterTemplate("T_Broken", R"({"name": "T_Broken", "components": [{"type": "BuildableItemBase",
        "buildableType": "Castle", "itemDefinition": "Nothing"}]})");
    auto* broken = Instantiate("T_Broken")->GetComponent<BuildableItemBase>();
    EXPECT_EQ(broken->type, BuildableItemType::None);
    EXPECT_EQ(broken->GetUnderlyingItemDefenition(), nullptr);
    EXPECT_TRUE(log.Contains("\"Castle\" names no buildable type"));
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dungeongen/DungeonGenerationGate.h"
#include "platform/dungeongen/DungeonLayoutGenerator.h"
#include "platform/dungeongen/RandomPrefabProp.h"
#include "platform/engine/Random.h"
#include "platform/render/Grid.h"
#include "platform/render/Tilemap.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Gate : public DungeonGenerationGate {
public:
    bool MayPlaceProps() const override { return open; }
    bool open = true;
};

class DungeonLayoutGeneratorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterResource("Data/Levels/Sample", R"({"mainPathLength": 4, "branchCount": 2, "branchLength": 1,
            "start": [{"template": "Room", "size": [6, 6]}], "main": [{"template": "Room", "size": [6, 6]}],
            "end": [{"template": "Room", "size": [6, 6]}]})");
        Content::RegisterTemplate("Room", R"({"name": "Room", "components": [{"type": "Grid"}],
            "children": [{"name": "Floor", "components": [{"type": "Tilemap"}]},
                         {"name": "Spot", "components": [{"type": "RandomPrefabProp", "chanceOfSpawning": 0.5,
                          "props": [{"template": "Slime"}, {"template": "Rock", "mainPathWeight": 2}]}]}]})");
        Content::RegisterTemplate("Slime", R"({"name": "Slime"})");
        Content::RegisterTemplate("Rock", R"({"name": "Rock"})");
        generator = GameObject::Create("Dungeon")->AddComponent<DungeonLayoutGenerator>();
        generator->SetFlow("Sample");
        generator->SetGate(&gate);
    }

    // What one generation leaves: rooms with their positions and picks, in layout order.
    std::vector<std::string> Picture() const {
        std::vector<std::string> lines;
        for (const GeneratedRoom& room : generator->Rooms()) {
            std::string line = room.placement.templateName + "@" + std::to_string(room.placement.cell.x) + "," +
                               std::to_string(room.placement.cell.y);
            GameObject* spot = room.object->FindChild("Spot");
            for (GameObject* made : spot->children()) line += "+" + made->name();
            lines.push_back(line);
        }
        return lines;
    }

    Gate gate;
    DungeonLayoutGenerator* generator = nullptr;
};

}  // namespace

TEST_F(DungeonLayoutGeneratorTest, OneSeedAndOneGlobalStreamGiveTheSameLevelAndProps) {
    generator->seed = 77;
    Random::InitState(5);
    ASSERT_TRUE(generator->Generate());
    const std::vector<std::string> first = Picture();
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(generator->Stats().seed, 77);
    EXPECT_EQ(generator->Stats().mainPathRooms, 4);
    EXPECT_EQ(generator->Stats().TotalRooms(), 6);

    generator->seed = 78;
    ASSERT_TRUE(generator->Generate());
    const std::vector<std::string> other = Picture();
    generator->seed = 77;
    Random::InitState(5);
    ASSERT_TRUE(generator->Generate());
    EXPECT_EQ(Picture(), first);
    EXPECT_NE(other, first);
    EXPECT_EQ(GameObject::Find("Dungeon")->childCount(), 6u) << "the last layout is removed first";
}

TEST_F(DungeonLayoutGeneratorTest, CompleteReachesSubscribersOnceInTheirOrderWithRoomsInPlace) {
    std::vector<std::string> heard;
    generator->SubscribeStatus([&](DungeonLayoutGenerator& g, GenerationStatus s) {
        if (s == GenerationStatus::Complete) heard.push_back("first:" + std::to_string(g.Rooms().size()));
    });
    const int second = generator->SubscribeStatus([&](DungeonLayoutGenerator&, GenerationStatus s) {
        if (s == GenerationStatus::Complete) heard.push_back("second");
    });
    generator->Generate();
    EXPECT_EQ(heard, (std::vector<std::string>{"first:6", "second"}));
    generator->UnsubscribeStatus(second);
    heard.clear();
    generator->Generate();
    EXPECT_EQ(heard, (std::vector<std::string>{"first:6"}));

    generator->SetFlow("Missing");
    EXPECT_FALSE(generator->Generate());
    EXPECT_EQ(generator->Status(), GenerationStatus::Failed);
    EXPECT_TRUE(generator->Rooms().empty());
}

TEST_F(DungeonLayoutGeneratorTest, PropsFollowTheGateTheVetoAndTheChanceOfSpawning) {
    auto propsPlaced = [&] {
        int count = 0;
        for (const GeneratedRoom& room : generator->Rooms()) count += room.object->FindChild("Spot")->childCount();
        return count;
    };
    generator->Generate();
    const int some = propsPlaced();
    EXPECT_GT(some, 0);
    EXPECT_LT(some, 6) << "a chance of 0.5 leaves some spots empty";

    gate.open = false;
    generator->Generate();
    EXPECT_EQ(propsPlaced(), 0) << "no props while the gate is shut";
    gate.open = true;

    Content::RegisterTemplate("Room", R"({"name": "Room", "components": [{"type": "Grid"}],
        "children": [{"name": "Spot", "components": [{"type": "RandomPrefabProp", "props": [{"template": "Rock"}]}]}]})");
    generator->Generate();
    EXPECT_EQ(propsPlaced(), 6) << "the default chance of 1 always spawns";
    for (const GeneratedRoom& room : generator->Rooms())
        EXPECT_EQ(room.object->FindChild("Spot")->GetChild(0)->transform().localPosition(), Vector3{});
}

TEST(PropTableTest, PicksByWeightWhereAvailableAndAnEmptyTableGivesNone) {
    PropTable empty;
    SeededRandom random(1);
    EXPECT_EQ(empty.FirstTemplate(), "");
    EXPECT_EQ(empty.Pick(true, 0.5f, random), "");

    PropTable table;
    table.entries = {{"Deep", 1, 1, 0.8f, 1}, {"Main", 1, 0, 0, 1}};
    EXPECT_EQ(table.FirstTemplate(), "Deep");
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(table.Pick(true, 0.2f, random), "Main") << "the deep entry is out of reach at 0.2";
        EXPECT_EQ(table.Pick(false, 0.9f, random), "Deep") << "the main entry weighs nothing off the path";
    }
}

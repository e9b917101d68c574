#include <gtest/gtest.h>

#include "dungeon/levels/MergeDungeonTilemaps.h"
#include "platform/render/Grid.h"
#include "platform/render/TileAssets.h"
#include "platform/render/Tilemap.h"
#include "support/EngineFixture.h"

using namespace engine;
using BrindleMark::Dungeon::MergeDungeonTilemaps;

namespace {

class MergeDungeonTilemapsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterResource("Sprites/Ground", R"({"sprites": [{"name": "a", "rect": [0, 0, 16, 16]}]})");
        for (const char* name : {"A", "B"})
            Content::RegisterResource(std::string("Tiles/") + name, R"({"type": "Tile", "sprite": "Ground/a"})");
        a = TileAssets::Load("A");
        b = TileAssets::Load("B");
        GameObject* level = GameObject::Create("LevelGrid");
        level->AddComponent<Grid>();
        target = AddMap(level, "Floor");
        merge = GameObject::Create("Merge")->AddComponent<MergeDungeonTilemaps>();
        merge->mainGrid = level;
    }
    static Tilemap* AddMap(GameObject* grid, const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->SetParent(grid, false);
        return object->AddComponent<Tilemap>();
    }
    static Tilemap* Room(const std::string& name, Vector3 at) {
        GameObject* room = GameObject::Create(name);
        room->AddComponent<Grid>();
        room->transform().SetPosition(at);
        return AddMap(room, "Floor");
    }

    TilePtr a, b;
    Tilemap* target = nullptr;
    MergeDungeonTilemaps* merge = nullptr;
};

}  // namespace

TEST_F(MergeDungeonTilemapsTest, RoomsMoveByTheirRoundedPositionAndTheLaterRoomWins) {
    target->SetTile({50, 50, 0}, a);
    Tilemap* first = Room("First", {2.5f, 0, 0});
    first->SetTile({0, 0, 0}, a);
    first->SetTile({2, 0, 0}, a);
    first->SetTile({3, 0, 0}, a);
    Matrix4x4 flipped;
    flipped(0, 0) = -1;
    first->SetTransformMatrix({0, 0, 0}, flipped);
    Tilemap* second = Room("Second", {3.5f, 0, 0});
    second->SetTile({0, 0, 0}, b);
    second->SetSize({3, 1, 1});  // its cell (1, 0) is empty and must erase nothing

    merge->MergeTilesByName();
    EXPECT_FALSE(target->HasTile({50, 50, 0})) << "the level grid's tilemap starts empty";
    EXPECT_EQ(target->GetTile({2, 0, 0}), a) << "2.5 rounds to 2";
    EXPECT_EQ(target->GetTransformMatrix({2, 0, 0}), flipped);
    EXPECT_EQ(target->GetTile({4, 0, 0}), b) << "3.5 rounds to 4, and the later room wins";
    EXPECT_EQ(target->GetTile({5, 0, 0}), a);
    EXPECT_EQ(target->tileCount(), 3u);
    EXPECT_EQ(GameObject::Find("First")->FindChild("Floor"), nullptr) << "room tilemaps are removed";
    EXPECT_EQ(GameObject::Find("Second")->FindChild("Floor"), nullptr);
}

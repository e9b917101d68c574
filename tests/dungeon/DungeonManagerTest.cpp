#include <gtest/gtest.h>

#include <vector>

#include "dungeon/DungeonManager.h"
#include "support/EngineFixture.h"

using BrindleMark::Dungeon::DungeonManager;

namespace {

std::vector<int32_t> announced;
void Announce(int32_t level) {
    // Raised after the level is stored.
    announced.push_back(level * 100 + DungeonManager::Instance()->DungeonLevelSerialNumber());
}

class DungeonManagerTest : public testsupport::EngineTest {};

}  // namespace

TEST_F(DungeonManagerTest, SettingTheLevelAnnouncesItAndTheSerialNumberCountsFromOne) {
    auto* dungeon = engine::GameObject::Create("DungeonManager")->AddComponent<DungeonManager>();
    ASSERT_EQ(DungeonManager::Instance(), dungeon);
    EXPECT_FALSE(dungeon->IsInDungeon());
    EXPECT_EQ(dungeon->DungeonLevelSerialNumber(), 1);
    announced.clear();
    dungeon->DungeonLevelChanged.Subscribe(&Announce);
    for (int32_t level : {0, 3, 3}) dungeon->SetDungeonLevel(level);
    dungeon->DungeonLevelChanged.Unsubscribe(&Announce);
    EXPECT_EQ(announced, (std::vector<int32_t>{1, 304, 304}));
    EXPECT_EQ(dungeon->DungeonLevel(), 3);
}

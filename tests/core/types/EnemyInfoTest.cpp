#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/types/EnemyInfo.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvRegistry.h"
#include "support/EngineFixture.h"
#include "world/items/ItemsTestSupport.h"

using namespace engine;
using BrindleMark::NPC::Enemies::EnemyInfo;

namespace {

class EnemyInfoTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        InvRegistry::Reset();
    }
    static EnemyInfo Read(const std::string& text) {
        const nlohmann::json document = nlohmann::json::parse(text);
        return EnemyInfo::FromConfig(ConfigNode(&document, nullptr, "test"), "test");
    }
};

TEST_F(EnemyInfoTest, AFreshAssetCarriesTheDefaults) {
    const EnemyInfo info = Read("{}");
    EXPECT_EQ(info.type, EnemyType::Slime);
    EXPECT_EQ(info.exp, 1);
    EXPECT_EQ(info.damage, 0);
    EXPECT_EQ(info.maxHealth, 0);
    EXPECT_FLOAT_EQ(info.separationFromOtherCharactersThreshold, 0.3f);
    EXPECT_FLOAT_EQ(info.wanderDistanceMultiplier, 3);
    EXPECT_FLOAT_EQ(info.wanderDistanceToChangeTarget, 0.01f);
    EXPECT_FLOAT_EQ(info.distToPlayerToAttackActivation, 3.5f);
    EXPECT_FLOAT_EQ(info.distToPlayerToAttackActivationHysteresisOffset, 1.5f);
    EXPECT_FLOAT_EQ(info.distToAttack, 1.1f);
    EXPECT_FLOAT_EQ(info.attackCooldown, 1);
    EXPECT_FLOAT_EQ(info.attackWalkSpeed, 1.5f);
    EXPECT_FLOAT_EQ(info.timeToIdle, 4);
    EXPECT_EQ(info.GetHitSound(), SoundName::None) << "an empty list plays nothing";
    EXPECT_EQ(info.GetDeathSound(), SoundName::None);
    EXPECT_EQ(info.GetAttackSound(), SoundName::None);
    EXPECT_TRUE(info.GetLoot().empty());
}

TEST_F(EnemyInfoTest, TypesAndSoundsReadByNameOrNumberAndUnknownOnesAreLogged) {
    LogCapture log;
    const EnemyInfo nibbler = Read(R"({"type": "nibbler", "getHitSounds": ["PlopAttack", "NoSuchSound", 3803]})");
    EXPECT_EQ(nibbler.type, EnemyType::Nibbler);
    EXPECT_EQ(nibbler.getHitSounds, (std::vector<SoundName>{SoundName::PlopAttack, SoundName::SquishDeath1}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"NoSuchSound\" is no sound"));
    EXPECT_EQ(Read(R"({"type": 100005})").type, EnemyType::BossBug);
    EXPECT_EQ(Read(R"({"type": "Dragon"})").type, EnemyType::Slime);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Dragon\" is no enemy type"));
}

TEST_F(EnemyInfoTest, LootComesOnePairPerRowInRowOrderWithinEachRowsRange) {
    itemstest::RegisterItemContent();
    const EnemyInfo info = Read(R"({"loot": [
        {"itemDefenition": "Wood", "minAmount": 2, "maxAmount": 4, "probabilityToYieldEachItem": 1},
        {"itemDefenition": "Stone", "minAmount": 0, "maxAmount": 0}]})");
    for (int draw = 0; draw < 20; ++draw) {
        const EnemyInfo::Loot loot = info.GetLoot();
        ASSERT_EQ(loot.size(), 2u);
        EXPECT_EQ(loot[0].first, InvRegistry::GetItemDefinition("Wood"));
        EXPECT_GE(loot[0].second, 2);
        EXPECT_LE(loot[0].second, 4);
        EXPECT_EQ(loot[1].first, InvRegistry::GetItemDefinition("Stone"));
        EXPECT_EQ(loot[1].second, 0) << "a row may yield nothing";
    }
}

TEST_F(EnemyInfoTest, AnAssetIsLoadedOnceUnderDataEnemies) {
    Content::RegisterResource("Data/Enemies/Bat", R"({"type": "Wasp", "exp": 9})");
    const auto first = EnemyInfo::Load("Bat");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type, EnemyType::Wasp);
    EXPECT_EQ(first->exp, 9);
    EXPECT_EQ(first->name, "Bat");
    EXPECT_EQ(EnemyInfo::Load("Bat"), first);
    LogCapture log;
    EXPECT_EQ(EnemyInfo::Load("Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "EnemyInfo: no enemy kind \"Nothing\""));
}

}  // namespace

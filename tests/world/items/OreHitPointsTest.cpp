/*
 * Checks that an ore object takes its hit points from the vein record of the item it holds, and
 * what it does when that item has no such record.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "support/EngineFixture.h"
#include "world/items/ItemsTestSupport.h"
#include "world/items/OreHitPoints.h"

using namespace engine;

namespace {

class OreHitPointsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        itemstest::RegisterItemContent();
    }
    void TearDown() override {
        EngineTest::TearDown();
        InvRegistry::Reset();
    }
};

TEST_F(OreHitPointsTest, AnOreTakesItsHitPointsFromItsItemBeforeItsFirstFrame) {
    GameObject* ore = Instantiate("SceneItemPickaxeMiddle");
    // The item arrives after the object is created but before its first tick, so a component that
    // read it on creation would find nothing.
    ore->GetComponent<InvItemObject>()->SetItemInfo(InvRegistry::CreateItemInfo("Stone", 1));
    Tick();
    EXPECT_EQ(ore->GetComponent<OreHitPoints>()->hitPoints, 3);

    LogCapture cap;
    GameObject* pebble = Instantiate("SceneItemPickaxeSmall");
    pebble->GetComponent<InvItemObject>()->SetItemInfo(InvRegistry::CreateItemInfo("Pebble", 1));
    Tick();
    // Pebble has no vein record, so the points stay at 0 and the gap is logged.
    EXPECT_EQ(pebble->GetComponent<OreHitPoints>()->hitPoints, 0);
    EXPECT_TRUE(cap.Contains("no \"OreVeinInfo\""));
}

}  // namespace

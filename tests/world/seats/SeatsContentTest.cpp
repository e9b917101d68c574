#include <gtest/gtest.h>

#include "core/utils/TriggerSensor.h"
#include "platform/engine/Log.h"
#include "world/buildables/BuildablesFixture.h"
#include "world/buildables/placement/BuildableRotatableMulticellularItem.h"
#include "world/seats/PlayerSittingMultipleSeatsItemInteractable.h"
#include "world/seats/PlayerSittingOnChairInteractable.h"

using namespace engine;

namespace {

class SeatsContentTest : public buildablestest::BundledContentBuildablesTest {};

bool MentionsAny(const LogCapture& cap, std::initializer_list<const char*> names) {
    for (const LogLine& line : cap.Lines())
        for (const char* name : names)
            if (line.level != LogLevel::Info && line.text.find(name) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST_F(SeatsContentTest, TheFarmsChairAndBenchAreReadyToSitOn) {
    LogCapture cap;
    EnterScene("Scene1_Farm");
    Tick();
    EXPECT_FALSE(MentionsAny(cap, {"FarmChair", "FarmBench", "WoodenChair", "Bench"}));

    PlayerSittingOnChairInteractable* chair = nullptr;
    for (auto* c : FindObjectsOfType<PlayerSittingOnChairInteractable>())
        if (c->gameObject().name() == "FarmChair") chair = c;
    ASSERT_NE(chair, nullptr);
    EXPECT_TRUE(chair->iconInteractable && chair->playerTriggerSensor && chair->sittingPivotDown);
    EXPECT_EQ(chair->RotationDirection(), Direction::Down);

    auto* bench = FindObjectOfType<PlayerSittingMultipleSeatsItemInteractable>();
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(bench->buildable->GetDirection(), Direction::Down) << "an authored bench takes its authored facing";
    EXPECT_EQ(bench->seatDownPivots.size(), 3u);
    ASSERT_EQ(bench->triggerSensorsFor4Directions.size(), 4u);
    EXPECT_TRUE(bench->triggerSensorsFor4Directions[3]->gameObject().activeSelf());
    EXPECT_FALSE(bench->triggerSensorsFor4Directions[2]->gameObject().activeSelf());
}

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "support/EngineFixture.h"
#include "world/time/GameTimeLogger.h"
#include "world/time/TimeTestSupport.h"

using namespace engine;
using timetest::At;

namespace {
class GameTimeLoggerTest : public testsupport::EngineTest {};
}  // namespace

TEST_F(GameTimeLoggerTest, EveryNewHourIsLoggedWithDateTimeAndDayName) {
    GameObject::Create("Log")->AddComponent<GameTimeLogger>();
    LogCapture log;
    TimeInfo t = At(Season::Spring, 30, 23, 59, 59);
    t.UpdateGameSecond();
    for (int i = 0; i < 3'600; ++i) t.UpdateGameSecond();
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "Time: Summer 1, 00:00, Wed");
    EXPECT_EQ(log.Lines()[1].text, "Time: Summer 1, 01:00, Wed");
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
}

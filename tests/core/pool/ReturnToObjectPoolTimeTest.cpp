/*
 * Lets a pooled object put itself back after 0.5 s of game time and checks when it disappears,
 * first over two rounds of borrowing and then with the delay changed in between. SetUp registers
 * the template before the scene whose pool refers to it.
 */
#include <gtest/gtest.h>

#include "core/pool/ObjectPoolManager.h"
#include "core/pool/ReturnToObjectPoolTime.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ReturnToObjectPoolTimeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterTemplate(
            "Flash", R"({"name": "Flash", "components": [{"type": "ReturnToObjectPoolTime", "time": 0.5}]})");
        Content::RegisterScene("PoolScene", R"({"objects": [{"name": "ObjectPoolManager", "components": [
            {"type": "ObjectPoolManager", "m_poolLibrary": [{"name": "Flash", "template": "Flash", "maximum": 1}]}]}]})");
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("PoolScene")));
        Tick();
    }
    void TearDown() override {
        // The time scale is global, so it is put back to 1 for whatever runs next.
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(ReturnToObjectPoolTimeTest, EveryAcquiredCopyReturnsAfterItsTimeOfGameTime) {
    for (int round = 0; round < 2; ++round) {
        GameObject* flash = ObjectPoolManager::Instance().Acquire("Flash");
        ASSERT_NE(flash, nullptr) << "round " << round;
        Time::SetTimeScale(0);
        Tick(20, 0.1);
        Time::SetTimeScale(1);
        // The 2 s ticked at scale 0 do not count: 20 frames make 0.4 s, still active, and 6 more
        // make 0.52 s, past the 0.5 s limit.
        Tick(20, 0.02);
        EXPECT_TRUE(flash->activeSelf()) << "round " << round;
        Tick(6, 0.02);
        EXPECT_FALSE(flash->activeSelf()) << "round " << round;
    }
}

TEST_F(ReturnToObjectPoolTimeTest, TheWaitIsMadeOnceAndKeepsItsFirstLength) {
    GameObject* flash = ObjectPoolManager::Instance().Acquire("Flash");
    auto* timer = flash->GetComponent<BrindleMark::Utils::ReturnToObjectPoolTime>();
    Tick(30, 0.02);
    ASSERT_FALSE(flash->activeSelf());
    timer->time = 5;
    ObjectPoolManager::Instance().Acquire("Flash");
    // 30 frames are 0.6 s, enough for the first wait of 0.5 s but far short of the new value 5.
    Tick(30, 0.02);
    EXPECT_FALSE(flash->activeSelf());
}

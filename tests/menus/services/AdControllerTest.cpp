#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "menus/services/AdController.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

using BrindleMark::Ad::AdController;

namespace {

int outcomes = 0;
void Outcome() {
    ++outcomes;
}

class AdControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ads = engine::GameObject::Create("Ads")->AddComponent<AdController>();
        Tick();  // subscribes before its first update
        outcomes = 0;
    }
    AdController* ads = nullptr;
};

}  // namespace

TEST_F(AdControllerTest, TheFirstCheckPassesAndTheNextOnlyMoreThan150SecondsLater) {
    EventHandler::CallAfterSceneLoadAndDataRestoredAndSceneUnloaded();
    const float stamp = ads->TimeLastAd();
    EXPECT_NEAR(stamp, engine::Time::realtimeSinceStartup(), 1e-4f) << "the initial stamp lies far in the past";
    const struct {
        double after;
        bool passes;
    } cases[] = {{100, false}, {150.0, false}, {150.1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        Tick(1, stamp + c.after - engine::Time::realtimeSinceStartup());
        EventHandler::CallAfterSceneLoadAndDataRestoredAndSceneUnloaded();
        EXPECT_EQ(ads->TimeLastAd() != stamp, c.passes);
    }
}

TEST_F(AdControllerTest, NothingLoadedShowsNoRewardedVideoAndRaisesNoOutcome) {
    ads->IncentivizedUserWatchedSuccessfully.Subscribe(&Outcome);
    ads->IncentivizedFail.Subscribe(&Outcome);
    EXPECT_FALSE(ads->IncentivizedLoaded());
    ads->ShowIncentivized();
    Tick(3);
    EXPECT_EQ(outcomes, 0);
    ads->CallIncentivizedFail();
    EXPECT_EQ(outcomes, 1) << "the relays reach their subscribers";
}

TEST_F(AdControllerTest, AVideoTheNetworkReportsReadyIsShownOnceAndItsOutcomeComesFromTheNetwork) {
    ads->IncentivizedUserWatchedSuccessfully.Subscribe(&Outcome);
    ads->SetIncentivizedLoaded(true);
    EXPECT_TRUE(ads->IncentivizedLoaded());
    ads->ShowIncentivized();
    EXPECT_FALSE(ads->IncentivizedLoaded()) << "a video plays once";
    EXPECT_EQ(outcomes, 0) << "showing raises no outcome by itself";
    ads->CallIncentivizedUserWatchedSuccessfully();
    EXPECT_EQ(outcomes, 1);
    ads->IncentivizedUserWatchedSuccessfully.Unsubscribe(&Outcome);
}

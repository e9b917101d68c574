/*
 * Tests the reeling phase, from a bob at rest in the water to a failure or a catch. The fixture
 * skips the throw by creating the bob directly and starting the phase through the handler, then
 * turns the reel button on or off and runs frames. Whether a fish is on the hook decides how the
 * attempt ends once the bob is brought in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvRegistry.h"
#include "player/fishing/FishingBob.h"
#include "player/fishing/FishingHandler.h"
#include "player/fishing/FishingProcessHandler.h"
#include "player/water/Fish.h"
#include "player/water/FishInfo.h"
#include "tests/player/fishing/FishingFixture.h"

namespace {

using BrindleMark::Water::Fish;
using BrindleMark::Water::FishInfo;

// The attempt past its throw: a bob resting two units east of the player in a pond that ends one
// unit east of the player, and the reeling phase running.
class FishingProcessHandlerTest : public fishingtest::FishingSceneTest {
protected:
    void SetUp() override {
        FishingSceneTest::SetUp();
        Pond({2, 0}, 2);
        process = ui->AddComponent<FishingProcessHandler>();
        process->reelingSpeed = 2;
        process->minDistanceToBob = 0.3f;
        // The handler must know the reeling phase before StartFishing is called below.
        handler->fishingProcessHandler = process;
        Open(Direction::Right, false);
        // Casting and reeling use the same button, so the dial is switched off to leave the
        // presses in these tests to the reeling.
        power->SetEnabled(false);
        bob = handler->CreateAndInitialiseBob({2, 0});
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the bob
        // without checking it again.
        ASSERT_NE(bob, nullptr);
        bob->Stop();
        handler->StartFishing();
        Tick();
    }
    Fish* Biter() {
        auto kind = std::make_shared<FishInfo>();
        kind->itemDefinition = engine::InvRegistry::GetItemDefinition(std::string_view("Carp"));
        // Equal bounds leave nothing to chance: the fish is 30 long and bites for 5, however the
        // values are drawn.
        kind->minLength = kind->maxLength = kind->meanLength = 30;
        kind->minTimeBiting = kind->maxTimeBiting = 5;
        Fish* fish = engine::GameObject::Create("Fish")->AddComponent<Fish>();
        fish->Init(nullptr, 0, kind);
        return fish;
    }
    void Reel(bool on) { engine::InputMapper::Get().SetButton("Reel/CastPower", on); }
    int Carps() const {
        return player->playerInventory->GetItemAmount(
            *engine::InvRegistry::GetItemDefinition(std::string_view("Carp")));
    }
    GameMode Mode() const { return player->GetInputCategories()->CurrentGameMode(); }

    FishingProcessHandler* process = nullptr;
    FishingBob* bob = nullptr;
};

TEST_F(FishingProcessHandlerTest, RestingLeavesTheBobWhereItIs) {
    Reel(false);
    Tick(100);
    // Checked through the handler first, because the raw pointer kept by the fixture would not
    // show that the bob had been destroyed.
    ASSERT_TRUE(handler->Bob());
    EXPECT_NEAR(bob->transform().position().x, 2, 1e-4f);
    EXPECT_TRUE(process->PlayerInReelingProcess());
    EXPECT_FALSE(process->Reeling());
    EXPECT_EQ(Mode(), GameMode::Fishing);
}

TEST_F(FishingProcessHandlerTest, ABobReeledOutOfTheWaterWithoutAFishEndsInFailure) {
    Reel(true);
    // A few frames only, so the bob has moved but is still there to be measured. The pond's edge
    // at x = 1 is reached during the longer run below.
    Tick(5);
    EXPECT_TRUE(process->Reeling());
    EXPECT_LT(bob->transform().position().x, 2) << "reeling pulls the bob towards the player";
    Tick(100);
    EXPECT_EQ(handler->Bob(), nullptr);
    EXPECT_FALSE(process->PlayerInReelingProcess());
    EXPECT_EQ(Mode(), GameMode::Default);
    EXPECT_EQ(Carps(), 0);
}

TEST_F(FishingProcessHandlerTest, ReelingHooksABiterAndBringsItIn) {
    // The fish has to be biting before the reel is pressed; reeling then turns the bite into a
    // hooked fish within two frames.
    bob->FishStartedBiting(Biter());
    Reel(true);
    Tick(2);
    EXPECT_TRUE(bob->FishOnHook());
    // Long enough for both the way in and the presentation of the catch, as the mode returns to
    // default only after the latter.
    Tick(200);
    EXPECT_EQ(handler->Bob(), nullptr);
    EXPECT_EQ(Carps(), 1);
    EXPECT_EQ(Mode(), GameMode::Default) << "after the catch's presentation";
}

}  // namespace

/*
 * Checks sitting down, turning on the seat and standing up through the player's sitting behaviour.
 * StartSitting takes one optional place per side, switches the game mode, turns the collider off,
 * empties the hand and moves the player to a place. Standing up, whether by StopSitting, Cancel or
 * a forced sleep, returns to the Default mode and raises StopedSitting, which the fixture counts.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/events/EventHandler.h"
#include "platform/inventory/InventoryFramework.h"
#include "platform/physics/BoxCollider2D.h"
#include "player/input/InputCategories.h"
#include "player/sitting/PlayerSittingBehaviour.h"
#include "support/PlayerScene.h"

using namespace engine;

namespace {

using Pivot = std::optional<Vector3>;

class PlayerSittingBehaviourTest : public testsupport::PlayerSceneTest {
protected:
    void SetUp() override {
        // Registers the Hoe that the forced sleep test creates by name.
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(R"({"items": [{"id": 1, "name": "Hoe", "stack": 1}]})",
                                                         "sitting test items"));
        PlayerSceneTest::SetUp();
        seat = player->sittingBehaviour.get();
        ASSERT_NE(seat, nullptr);
        // The counter is static because the event calls a plain function. It therefore outlives a
        // test and has to be zeroed here.
        stoodUp = 0;
        seat->StopedSitting.Subscribe(&StoodUp);
        // The place the player must return to after standing up.
        player->transform().SetPosition({1, 1, 0});
    }
    void TearDown() override {
        PlayerSceneTest::TearDown();
        InvRegistry::Reset();
    }
    GameMode Mode() const { return player->GetInputCategories()->CurrentGameMode(); }
    static void StoodUp() { ++stoodUp; }

    PlayerSittingBehaviour* seat = nullptr;
    static inline int stoodUp = 0;
};

}  // namespace

TEST_F(PlayerSittingBehaviourTest, ASeatTurnsTheCharacterOnlyTowardsTheSidesItOffers) {
    // The first argument is the place for left and the last the one for down; an empty one marks a
    // side the seat does not offer.
    const Vector3 left{4, 5, 0}, down{5, 4, 0};
    ASSERT_TRUE(seat->StartSitting(left, std::nullopt, std::nullopt, down));
    EXPECT_EQ(Mode(), GameMode::PlayerSitOnChair);
    EXPECT_FALSE(player->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_EQ(player->transform().position(), down) << "down wins over left";
    // The order matters: Left moves the player away first, so Up then shows that a side without a
    // place falls back to Down instead of keeping the last facing.
    const struct {
        Direction pressed;
        Direction facing;
        Vector3 at;
    } cases[] = {{Direction::Left, Direction::Left, left},
                 {Direction::Up, Direction::Down, down},
                 {Direction::Right, Direction::Down, down},
                 {Direction::None, Direction::Down, down}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pressed));
        EXPECT_EQ(seat->SetDirection(c.pressed), c.facing);
        EXPECT_EQ(player->transform().position(), c.at);
    }
    // The refusal must leave the first sitting intact, because StopSitting below still has to
    // return the player to (1, 1, 0).
    EXPECT_FALSE(seat->StartSitting(left, std::nullopt, std::nullopt, down)) << "already seated";
    seat->StopSitting();
    EXPECT_EQ(Mode(), GameMode::Default);
    EXPECT_EQ(player->transform().position(), Vector3(1, 1, 0));
    EXPECT_TRUE(player->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_EQ(stoodUp, 1);
}

TEST_F(PlayerSittingBehaviourTest, TheSittingInputTurnsByTheSticksAndCancelStandsUp) {
    ASSERT_TRUE(seat->StartSitting(Vector3{4, 5, 0}, std::nullopt, Vector3{5, 6, 0}, std::nullopt));
    InputMapper::Get().SetAxis("Move Horizontal", -1);
    Tick();
    EXPECT_EQ(player->movementInfo.direction, Direction::Left);
    EXPECT_TRUE(player->movementInfo.sitOnChair);
    EXPECT_FLOAT_EQ(player->movementInfo.xInput, 0) << "the body stays on the seat";
    EXPECT_FALSE(player->movementInfo.isRunning);
    // The stick is released first, so the standing up comes from Cancel alone.
    InputMapper::Get().SetAxis("Move Horizontal", 0);
    Tap("Cancel");
    EXPECT_EQ(Mode(), GameMode::Default);
    EXPECT_FALSE(player->movementInfo.sitOnChair);
    EXPECT_EQ(stoodUp, 1);
}

TEST_F(PlayerSittingBehaviourTest, AForcedSleepStandsTheSeatedPlayerUpWithTheItemBackInHand) {
    const InvItemInfo hoe(InvRegistry::CreateItem(*InvRegistry::GetItemDefinition("Hoe")), 1);
    player->SetSelectedInInventoryItem(hoe);
    // Without an item in hand at the start, the empty hand on the seat would prove nothing.
    ASSERT_FALSE(player->CurrentItemInfo().IsNone());
    ASSERT_TRUE(seat->StartSitting(std::nullopt, Vector3{3, 3, 0}, std::nullopt, std::nullopt));
    EXPECT_TRUE(player->CurrentItemInfo().IsNone()) << "the hand is emptied on the seat";
    EventHandler::CallPlayerForcedToSleep();
    EXPECT_EQ(Mode(), GameMode::Default);
    EXPECT_EQ(stoodUp, 1);
    ASSERT_FALSE(player->CurrentItemInfo().IsNone());
    // Compares the item itself, so an equal but newly created Hoe would not do.
    EXPECT_EQ(player->CurrentItemInfo().Item(), hoe.Item());
    // The event can also arrive while the player stands; the count stays at 1 because nobody is
    // seated.
    EventHandler::CallPlayerForcedToSleep();
    EXPECT_EQ(stoodUp, 1) << "a standing player is left alone";
}

TEST_F(PlayerSittingBehaviourTest, ASeatWithoutPlacesRefusesAndChangesNothing) {
    // The refusal has to come before any change, so mode, position and collider are all as SetUp
    // left them.
    EXPECT_FALSE(seat->StartSitting(std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    EXPECT_EQ(Mode(), GameMode::Default);
    EXPECT_EQ(player->transform().position(), Vector3(1, 1, 0));
    EXPECT_TRUE(player->GetComponent<BoxCollider2D>()->enabled());
}

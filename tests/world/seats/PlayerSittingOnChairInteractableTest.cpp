#include <gtest/gtest.h>

#include "platform/engine/Content.h"
#include "platform/render/SortingGroup.h"
#include "support/ModePlayer.h"
#include "world/seats/PlayerSittingInteractable.h"
#include "world/seats/PlayerSittingOnChairInteractable.h"
#include "world/seats/SeatsFixture.h"

using namespace engine;

namespace {

constexpr GameMode kSitOnChair = GameMode::PlayerSitOnChair;

class ChairTest : public interactablestest::InteractablesTest {
protected:
    PlayerSittingOnChairInteractable* MakeChair(const std::string& facing) {
        Content::RegisterTemplate("T_Chair", seatstest::SeatTemplate("PlayerSittingOnChairInteractable",
                                                                     R"("rotationDirection": ")" + facing + "\""));
        auto* chair = Instantiate("T_Chair")->GetComponent<PlayerSittingOnChairInteractable>();
        chair->SatOnChair.Subscribe(this, &ChairTest::CountSat);
        Tick();
        return chair;
    }
    void CountSat() { ++sat; }
    Vector3 PlayerAt() const { return player->transform().position(); }
    PlayerSittingBehaviour& Sitting() const { return *player->sittingBehaviour; }

    int sat = 0;
};

Vector3 PivotOf(const Component& seat, const std::string& name) {
    return seat.gameObject().FindChild(name)->transform().position();
}

}  // namespace

TEST_F(ChairTest, TheChairSeatsThePlayerOnTheSideItFacesAndStandingUpRestoresEverything) {
    const struct {
        const char* facing;
        Direction direction;
        const char* pivot;
    } cases[] = {{"Left", Direction::Left, "PivotLeft"},
                 {"Right", Direction::Right, "PivotRight"},
                 {"Up", Direction::Up, "PivotUp"},
                 {"Down", Direction::Down, "PivotDown"}};
    interactablestest::UseController(ControllerType::Joystick);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.facing);
        sat = 0;
        PlayerSittingOnChairInteractable* chair = MakeChair(c.facing);
        auto* order = chair->GetComponent<SortingGroup>();
        GameObject* icon = chair->gameObject().FindChild("Icon");
        WalkTo({0.2f, 0.1f, 0});
        const Vector3 stoodAt = PlayerAt();
        const size_t rumbles = InputMapper::Get().vibrationRequests().size();

        chair->Interact();
        EXPECT_EQ(sat, 1);
        EXPECT_EQ(PlayerAt(), PivotOf(*chair, c.pivot));
        EXPECT_EQ(Sitting().facing(), c.direction);
        EXPECT_EQ(testsupport::CurrentGameMode(), kSitOnChair);
        EXPECT_EQ(order->sortingOrder(), -1);
        EXPECT_FALSE(icon->activeSelf());
        EXPECT_EQ(InputMapper::Get().vibrationRequests().size() - rumbles, 2u);

        const Direction other = c.direction == Direction::Left ? Direction::Right : Direction::Left;
        EXPECT_EQ(Sitting().SetDirection(other), c.direction) << "a chair offers only its own side";
        EXPECT_EQ(PlayerAt(), PivotOf(*chair, c.pivot));
        chair->Interact();
        EXPECT_EQ(sat, 1) << "interacting while seated is refused";

        Sitting().StopSitting();
        EXPECT_EQ(PlayerAt(), stoodAt);
        EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::Default);
        EXPECT_EQ(order->sortingOrder(), 0);
        EXPECT_TRUE(icon->activeSelf());
        EXPECT_EQ(Sitting().StopedSitting.SubscriberCount(), 0u);

        WalkAway();
        Destroy(&chair->gameObject());
        Tick();
    }
}

TEST_F(ChairTest, AChairTurnedToNoFacingKeepsThePlayerWhereItStood) {
    PlayerSittingOnChairInteractable* chair = MakeChair("Down");
    chair->SetRotationDirection(Direction::Left);
    EXPECT_EQ(chair->RotationDirection(), Direction::Left);

    chair->SetRotationDirection(Direction::None);
    WalkTo({0.2f, 0.1f, 0});
    const Vector3 stoodAt = PlayerAt();
    chair->Interact();
    EXPECT_EQ(PlayerAt(), stoodAt) << "no pivot: never an unrelated place";
    Sitting().StopSitting();
    EXPECT_EQ(PlayerAt(), stoodAt);
}

TEST_F(ChairTest, AFourSidedSeatStartsOnItsDownSideAndTurnsToEverySide) {
    Content::RegisterTemplate("T_Seat", seatstest::SeatTemplate("PlayerSittingInteractable", ""));
    auto* seat = Instantiate("T_Seat")->GetComponent<PlayerSittingInteractable>();
    Tick();
    seat->Interact();
    EXPECT_NE(testsupport::CurrentGameMode(), kSitOnChair) << "out of the trigger nothing happens";

    WalkTo({0.2f, 0.1f, 0});
    seat->Interact();
    EXPECT_EQ(PlayerAt(), PivotOf(*seat, "PivotDown"));
    EXPECT_EQ(Sitting().facing(), Direction::Down);
    EXPECT_EQ(Sitting().SetDirection(Direction::Left), Direction::Left);
    EXPECT_EQ(PlayerAt(), PivotOf(*seat, "PivotLeft"));
    EXPECT_EQ(Sitting().SetDirection(Direction::Up), Direction::Up);
    EXPECT_EQ(PlayerAt(), PivotOf(*seat, "PivotUp"));
    Sitting().StopSitting();
    EXPECT_EQ(seat->GetComponent<SortingGroup>()->sortingOrder(), 0);
}

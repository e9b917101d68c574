#include <gtest/gtest.h>

#include "platform/engine/Content.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SortingGroup.h"
#include "world/buildables/placement/BuildableRotatableMulticellularItem.h"
#include "world/seats/PlayerSittingMultipleSeatsItemInteractable.h"
#include "world/seats/SeatsFixture.h"

using namespace engine;
using seatstest::Child;

namespace {

std::string Area(float width, float height) {
    return R"({"type": "BoxCollider2D", "isTrigger": true, "size": [)" + std::to_string(width) + ", " +
           std::to_string(height) + R"(]}, {"type": "TriggerSensor"})";
}

// A bench at the origin, three places along its front for each facing. Each side's trigger
// area lies a unit away on that side.
std::string BenchTemplate() {
    return R"({"name": "Bench", "components": [{"type": "SortingGroup"},
        {"type": "BuildableRotatableMulticellularItem", "buildableType": "DarkWoodBench"},
        {"type": "PlayerSittingMultipleSeatsItemInteractable", "iconInteractable": "Icon",
         "seatDownPivots": ["D0", "D1", "D2"], "seatUpPivots": ["U0", "U1", "U2"],
         "seatLeftPivots": ["L0"], "seatRightPivots": ["R0"],
         "triggerSensorsFor4Directions": ["SensorLeft", "SensorRight", "SensorUp", "SensorDown"],
         "interactableTriggers": ["ClickLeft", "ClickRight", "ClickUp", "ClickDown"],
         "sitIconPositions": ["IconLeft", "IconRight", "IconUp", "IconDown"]}],
      "children": [)" +
           seatstest::kIcon + "," + Child("D0", -1, 0) + "," + Child("D1", 0, 0) + "," + Child("D2", 1, 0) + "," +
           Child("U0", -1, 0.2f) + "," + Child("U1", 0, 0.2f) + "," + Child("U2", 1, 0.2f) + "," +
           Child("L0", -0.2f, 0) + "," + Child("R0", 0.2f, 0) + "," + Child("SensorLeft", -3, 0, Area(1, 3)) + "," +
           Child("SensorRight", 3, 0, Area(1, 3)) + "," + Child("SensorUp", 0, 3, Area(3, 1)) + "," +
           Child("SensorDown", 0, -1, Area(3, 1)) + "," +
           Child("ClickLeft", -1, 0, R"({"type": "BoxCollider2D", "isTrigger": true})") + "," +
           Child("ClickRight", 1, 0, R"({"type": "BoxCollider2D", "isTrigger": true})") + "," +
           Child("ClickUp", 0, 1, R"({"type": "BoxCollider2D", "isTrigger": true})") + "," +
           Child("ClickDown", 0, -1, R"({"type": "BoxCollider2D", "isTrigger": true})") + "," +
           Child("IconLeft", -1, 1) + "," + Child("IconRight", 1, 1) + "," + Child("IconUp", 0, 2) + "," +
           Child("IconDown", 0, 1) + "]}";
}

class BenchTest : public interactablestest::InteractablesTest {
protected:
    void SetUp() override {
        InteractablesTest::SetUp();
        Content::RegisterTemplate("T_Bench", BenchTemplate());
        GameObject* object = Instantiate("T_Bench");
        bench = object->GetComponent<PlayerSittingMultipleSeatsItemInteractable>();
        buildable = object->GetComponent<BuildableRotatableMulticellularItem>();
        bench->SatOnChair.Subscribe(this, &BenchTest::CountSat);
        Tick();
    }
    void CountSat() { ++sat; }
    Vector3 At(const std::string& child) const { return bench->gameObject().FindChild(child)->transform().position(); }
    Vector3 PlayerAt() const { return player->transform().position(); }
    PlayerSittingBehaviour& Sitting() const { return *player->sittingBehaviour; }
    bool SensorLive(const std::string& name) const { return bench->gameObject().FindChild(name)->activeSelf(); }
    int Order() const { return bench->GetComponent<SortingGroup>()->sortingOrder(); }

    PlayerSittingMultipleSeatsItemInteractable* bench = nullptr;
    BuildableRotatableMulticellularItem* buildable = nullptr;
    int sat = 0;
};

}  // namespace

TEST_F(BenchTest, NoAreaReactsUntilTheBenchHasAFacingThenOnlyThatSidesDoes) {
    for (const char* sensor : {"SensorLeft", "SensorRight", "SensorUp", "SensorDown"}) EXPECT_FALSE(SensorLive(sensor));
    WalkTo({0, -1, 0});
    EXPECT_FALSE(bench->inTrigger);

    buildable->ApplyDirection(Direction::Left);
    buildable->ApplyDirection(Direction::Up);
    EXPECT_TRUE(SensorLive("SensorUp"));
    EXPECT_FALSE(SensorLive("SensorLeft"));
    EXPECT_FALSE(SensorLive("SensorDown"));
    EXPECT_TRUE(bench->gameObject().FindChild("ClickUp")->GetComponent<Collider2D>()->enabled());
    EXPECT_FALSE(bench->gameObject().FindChild("ClickLeft")->GetComponent<Collider2D>()->enabled());
    EXPECT_EQ(bench->iconInteractable->transform().position(), At("IconUp"));

    WalkAway();
    WalkTo({0, -1, 0});
    EXPECT_FALSE(bench->inTrigger) << "the down side's area is off";
    WalkTo({0, 3, 0});
    EXPECT_TRUE(bench->inTrigger);
    EXPECT_TRUE(bench->iconInteractable->activeSelf());
    EXPECT_EQ(Register().Get(), bench);
}

TEST_F(BenchTest, ThePlayerTakesTheNearestPlaceTheEarlierOfEquallyNearOnes) {
    buildable->ApplyDirection(Direction::Down);
    const struct {
        float x;
        const char* place;
    } cases[] = {{0.6f, "D2"}, {0.5f, "D1"}, {-0.5f, "D0"}, {-1.4f, "D0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        WalkTo({c.x, -1, 0});
        ASSERT_TRUE(bench->inTrigger);
        const Vector3 stoodAt = PlayerAt();
        bench->Interact();
        EXPECT_EQ(PlayerAt(), At(c.place));
        EXPECT_EQ(Sitting().facing(), Direction::Down);
        EXPECT_EQ(Order(), -1);
        EXPECT_FALSE(bench->iconInteractable->activeSelf());
        Sitting().StopSitting();
        EXPECT_EQ(PlayerAt(), stoodAt);
        EXPECT_EQ(Order(), 0);
        EXPECT_TRUE(bench->iconInteractable->activeSelf());
    }
    EXPECT_EQ(sat, 4);
}

TEST_F(BenchTest, FacingUpTheBenchKeepsItsOrderAndASecondSitIsRefused) {
    buildable->ApplyDirection(Direction::Up);
    bench->GetComponent<SortingGroup>()->SetSortingOrder(5);
    WalkTo({0.1f, 3, 0});
    bench->Interact();
    EXPECT_EQ(PlayerAt(), At("U1"));
    EXPECT_EQ(Sitting().facing(), Direction::Up);
    EXPECT_EQ(Order(), 5);
    bench->Interact();
    EXPECT_EQ(sat, 1) << "StartSitting refuses while seated";
    Sitting().StopSitting();
    EXPECT_EQ(Order(), 0);
    EXPECT_EQ(Sitting().StopedSitting.SubscriberCount(), 0u);

    buildable->ApplyDirection(Direction::None);
    for (const char* sensor : {"SensorLeft", "SensorRight", "SensorUp", "SensorDown"}) EXPECT_FALSE(SensorLive(sensor));
    bench->inTrigger = true;
    bench->Interact();
    EXPECT_EQ(sat, 1) << "a bench without a facing offers no place";
}

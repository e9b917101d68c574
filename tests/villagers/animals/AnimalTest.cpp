/*
 * Drives a complete cow body through its states: waking and sleeping, walking, eating, going
 * through the door, being hit and dying. Each test spawns the cow with Body(), then forces a
 * state, moves the stopped clock or lands a hit, and runs as many frames as the reaction needs.
 * Direct calls such as ChangeStateTo and GetHit take effect at once, while reactions to the clock
 * wait for the animal's turn in the scheduler, which takes up to 20 frames. Products and drops are
 * collected from a static event into a global list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/types/IHitter.h"
#include "platform/engine/Random.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemObject.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/physics/Collider2D.h"
#include "tests/villagers/animals/AnimalBodyFixture.h"
#include "villagers/animals/AnimalDeathState.h"
#include "villagers/animals/AnimalEatState.h"
#include "villagers/animals/AnimalForceGoInDirectionState.h"
#include "villagers/animals/AnimalHitable.h"
#include "villagers/animals/AnimalIdleState.h"
#include "villagers/animals/AnimalKickback.h"
#include "villagers/animals/AnimalSleepState.h"
#include "villagers/animals/AnimalWalkState.h"
#include "world/buildables/kinds/AnimalTroughBuildableItem.h"
#include "world/grid/GridPropertyDetails.h"

using engine::Vector3;
using engine::Vector3Int;

namespace {

// One product event as it arrived: the item's name and the amount it announced.
struct Produced {
    std::string item;
    int32_t amount;
};
std::vector<Produced> g_produced;
// An event without a definition is still recorded, as "?", so it shows up in the counts instead of
// crashing the handler.
void OnProduced(engine::InvItemDefinition* definition, int32_t amount) {
    g_produced.push_back({definition ? definition->name() : "?", amount});
}

// Not reset by the fixture; a test that subscribes the counter sets it to zero itself.
int g_aliveHits = 0;
void CountAliveHit() {
    ++g_aliveHits;
}

// A hitter reduced to what the kickback needs: a fixed strength and the point to be pushed away
// from.
class Hitter : public IHitter {
public:
    explicit Hitter(Vector3 at) : at_(at) {}
    float GetKickbackPower() const override { return 2.0f; }
    Vector3 HitterPosition() const override { return at_; }

private:
    Vector3 at_;
};

class AnimalBodyStatesTest : public animalbodytest::AnimalBodyTest {
protected:
    void SetUp() override {
        AnimalBodyTest::SetUp();
        // The list is global and may still hold the events of the test before, so it is emptied
        // before listening starts.
        g_produced.clear();
        EventHandler::AnimalProducedItems.Subscribe(&OnProduced);
    }
    void TearDown() override {
        // Listening stops before the scene is torn down, so nothing that happens there can reach
        // the list.
        EventHandler::AnimalProducedItems.Unsubscribe(&OnProduced);
        AnimalBodyTest::TearDown();
    }

    // Names the current state by comparing its address with the state components the animal holds,
    // which gives readable failures. "door" is the forced walk in one direction.
    static std::string StateOf(const Animal& animal) {
        const AnimalState* state = animal.state();
        if (!state) return "none";
        if (state == animal.idleState.get()) return "idle";
        if (state == animal.walkState.get()) return "walk";
        if (state == animal.eatState.get()) return "eat";
        if (state == animal.sleepState.get()) return "sleep";
        if (state == animal.deathState.get()) return "death";
        if (state == animal.animalForceGoInDirectionState.get()) return "door";
        return "other";
    }
    // A trough authored with the scene at the cell, holding fibres, the test kind's food.
    AnimalTroughBuildableItem* Trough(int x, int y, int fibres) {
        engine::GameObject* object = engine::GameObject::Create("Trough");
        auto* inventory = object->AddComponent<engine::InvInventory>();
        // The collection has to exist before fibres are added, as it is what holds them.
        inventory->AddItemCollection("Main");
        auto* trough = object->AddComponent<AnimalTroughBuildableItem>();
        trough->troughInventory = inventory;
        trough->buildedAtCompilationTime = true;
        trough->position = Vector3IntSerializable(x, y, 0);
        // An empty trough is made by leaving the item out, not by adding an amount of zero.
        if (fibres > 0) inventory->AddItem(*engine::InvRegistry::GetItemDefinition(std::string_view("Fiber")), fibres);
        return trough;
    }
    int Fibres(const AnimalTroughBuildableItem& trough) const {
        return trough.troughInventory->GetItemAmount(
            *engine::InvRegistry::GetItemDefinition(std::string_view("Fiber")));
    }
    // Enough frames for every scheduler phase to run once.
    static void OneSchedulerRound() { Tick(21); }
    // A frame is 0.02 s, so 0.9 s are 45 frames. The added half rounds to the nearest frame;
    // without it a quotient just below 45 would be cut to 44.
    static void Seconds(double seconds) { Tick(static_cast<int>(seconds / 0.02 + 0.5)); }
};

}  // namespace

TEST_F(AnimalBodyStatesTest, TheFirstStateFollowsTheHourAndTheSideOfTheDoor) {
    struct Case {
        int hour;
        bool inside;
        const char* state;
    };
    // Sleep is tested on both sides of midnight and of the door, and the waking hours 6 and 21
    // outdoors, where the first state is a walk. Indoors by day the first state is random and has
    // a test of its own.
    const Case cases[] = {
        {23, true, "sleep"}, {5, true, "sleep"}, {3, false, "sleep"}, {6, false, "walk"}, {21, false, "walk"},
    };
    for (const Case& c : cases) {
        // The hour is set before the body exists, because the first state is chosen while it
        // starts.
        SetClock(c.hour, 0);
        const Animal* cow = Body({2, 2, 0}, c.inside);
        ASSERT_NE(cow, nullptr) << c.hour;
        EXPECT_EQ(StateOf(*cow), c.state) << c.hour << (c.inside ? " inside" : " outside");
        EXPECT_EQ(cow->health, 6);
        // The body goes at once, so the cows of successive cases never stand in the scene
        // together.
        engine::DestroyImmediate(&cow->gameObject());
    }
}

TEST_F(AnimalBodyStatesTest, InsideHalfOfTheAnimalsStartIdleAndTheOthersWalk) {
    int idle = 0;
    for (int i = 0; i < 40; ++i) {
        // A different but fixed seed for each cow gives varied choices and the same split in each
        // run.
        engine::Random::InitState(static_cast<uint32_t>(i + 1));
        const Animal* cow = Body({2, 2, 0});
        idle += StateOf(*cow) == "idle";
        engine::DestroyImmediate(&cow->gameObject());
    }
    // About 20 of 40 are expected; 9 to 31 pass, which rules out a fixed choice without demanding
    // an exact half.
    EXPECT_GT(idle, 8);
    EXPECT_LT(idle, 32);
}

TEST_F(AnimalBodyStatesTest, ABodyStartedAt23IsAsleepAndWakesIdleAt6) {
    SetClock(23, 0);
    Animal* cow = Body({2, 2, 0});
    EXPECT_EQ(StateOf(*cow), "sleep");
    SetClock(5, 59);
    // Moving the clock changes nothing by itself: the state is looked at again when the scheduler
    // reaches the animal, so a full round is run before each check.
    OneSchedulerRound();
    EXPECT_EQ(StateOf(*cow), "sleep") << "05:59 is still sleeping time";
    SetClock(6, 0);
    OneSchedulerRound();
    EXPECT_EQ(StateOf(*cow), "idle");
}

TEST_F(AnimalBodyStatesTest, TheSchedulerRunsAnAnimalEvery17To20Frames) {
    Animal* cow = Body({2, 2, 0});
    const auto& record = cow->behaviorRecord();
    ASSERT_TRUE(record);
    // The interval in the test's name is the sum of both numbers: 10 + 7 = 17 frames at least and
    // 10 + 10 = 20 at most. OneSchedulerRound runs 21 to be past the longest.
    EXPECT_EQ(record->frequency, 10);
    EXPECT_GE(record->phase, 7);
    EXPECT_LE(record->phase, 10);
}

// Dying is a state of its own: the animal counts as dead at once, but the drops and the removal
// follow a second later.
TEST_F(AnimalBodyStatesTest, AKillingHitDropsEachDeathItemASecondLaterAndRemovesBodyAndRecord) {
    Animal* cow = Body({2, 2, 0});
    const Hitter hitter({0, 2.5f, 0});
    // The cast is needed because GetHit takes a pointer to a non-const hitter. The return value is
    // the damage done, 4 of 6 points, which leaves the cow alive with 2.
    EXPECT_EQ(cow->GetHit(4, const_cast<Hitter*>(&hitter)), 4);
    EXPECT_FALSE(cow->IsDead());
    cow->GetHit(2, const_cast<Hitter*>(&hitter));
    EXPECT_TRUE(cow->IsDead());
    EXPECT_EQ(StateOf(*cow), "death");
    Seconds(0.9);
    EXPECT_TRUE(g_produced.empty()) << "nothing drops before a second has passed";
    // Together with the 0.9 s above this makes 1.1 s, just past the delay.
    Seconds(0.2);
    ASSERT_EQ(g_produced.size(), 2u) << "one event per death item";
    EXPECT_EQ(g_produced[0].item, "Fiber");
    EXPECT_EQ(g_produced[0].amount, 2) << "the event carries the entry's whole amount";
    EXPECT_EQ(g_produced[1].item, "Stone");
    // One more frame, so that the objects are counted after the removal has been carried out.
    Tick();
    // Two fibres and one stone lie on the ground as three objects, although only two events were
    // raised.
    EXPECT_EQ(engine::FindObjectsOfType<engine::InvItemObject>().size(), 3u) << "every unit drops alone";
    EXPECT_TRUE(engine::FindObjectsOfType<Animal>().empty());
    EXPECT_TRUE(engine::FindObjectsOfType<AnimalEntry>().empty());
}

TEST_F(AnimalBodyStatesTest, HittingADeadAnimalAgainDropsNothingMore) {
    Animal* cow = Body({2, 2, 0});
    // The first hit takes all 6 points; the hit and the chop after it meet an animal that is
    // already dying. No hitter is given, which a hit has to accept.
    cow->GetHit(6, nullptr);
    cow->GetHit(6, nullptr);
    cow->Chop(6, movement, nullptr);
    Seconds(1.2);
    // Three deaths would have raised six events, two for each.
    EXPECT_EQ(g_produced.size(), 2u) << "one dying, not three";
}

TEST_F(AnimalBodyStatesTest, AHitThatLeavesTheAnimalAliveRestartsTheKickbackAwayFromTheHitter) {
    Animal* cow = Body({2, 2, 0});
    g_aliveHits = 0;
    cow->AnimalGotHitButNotDead.Subscribe(&CountAliveHit);
    // The hitter stands one unit to the left at the same height as the cow, whose centre is (2.5,
    // 2.5), so the push goes along x.
    const Hitter hitter({1.5f, 2.5f, 0});
    const float startX = cow->transform().position().x;
    cow->GetHit(1, const_cast<Hitter*>(&hitter));
    // The handle is copied, because the second hit puts a new routine into the same field.
    const engine::RoutineHandle first = cow->animalKickback->kickbackCr;
    // Three frames are 0.06 s of a 0.3 s kick, so the first one is still running when the second
    // hit lands.
    Tick(3);
    cow->GetHit(1, const_cast<Hitter*>(&hitter));
    EXPECT_FALSE(first.IsRunning()) << "the second hit stops the first kick";
    EXPECT_TRUE(cow->animalKickback->IsRunning());
    Seconds(0.5);
    EXPECT_FALSE(cow->animalKickback->IsRunning()) << "a kick lasts 0.3 s";
    EXPECT_GT(cow->transform().position().x, startX) << "pushed away from the hitter on its left";
    EXPECT_EQ(g_aliveHits, 2);
    // 6 points less two hits of 1.
    EXPECT_EQ(cow->health, 4);
    cow->AnimalGotHitButNotDead.Unsubscribe(&CountAliveHit);
}

// The collider that gets hit sits on a child object and passes the hit on to the animal above it.
TEST_F(AnimalBodyStatesTest, AHitReachesTheAnimalThroughItsHitCollider) {
    Animal* cow = Body({2, 2, 0});
    auto* hitable = cow->GetComponentInChildren<AnimalHitable>();
    ASSERT_NE(hitable, nullptr);
    EXPECT_EQ(hitable->GetHit(2, nullptr), 2);
    EXPECT_EQ(cow->health, 4);
    // Whoever asks for the object that was hit gets the cow, not the child that carries the
    // collider.
    EXPECT_EQ(&hitable->GetGameObject(), &cow->gameObject());
    EXPECT_FALSE(hitable->IsDead());
}

TEST_F(AnimalBodyStatesTest, AnAnimalAtAStandingTroughWithFoodEatsOneUnitAndAHitSendsItWalking) {
    AnimalTroughBuildableItem* trough = Trough(6, 6, 3);
    Animal* cow = Body({2, 2, 0});
    // The trough is set before the state is entered, since entering looks for it and eats straight
    // away.
    cow->eatState->animalTrough = trough;
    cow->ChangeStateTo(cow->eatState.get());
    EXPECT_EQ(StateOf(*cow), "eat");
    // No frame has run since the change of state, so the unit is taken on entry: 3 fibres become
    // 2.
    EXPECT_EQ(Fibres(*trough), 2) << "one unit eaten";
    EXPECT_TRUE(entry->record.haveEaten);
    ASSERT_TRUE(entry->record.timeLastMeal.has_value());
    EXPECT_EQ(entry->record.timeLastMeal->gameHour, 10);
    cow->GetHit(1, nullptr);
    EXPECT_EQ(StateOf(*cow), "walk") << "a hit that does not kill leaves eating";
}

// Each entry into the walk state chooses anew whether a hungry animal heads for food.
TEST_F(AnimalBodyStatesTest, AHungryAnimalInsideWalksToATroughWithFoodAboutHalfOfTheTime) {
    AnimalTroughBuildableItem* trough = Trough(6, 6, 100);
    int toTrough = 0;
    for (int i = 0; i < 40; ++i) {
        engine::Random::InitState(static_cast<uint32_t>(100 + i));
        Animal* cow = Body({2, 2, 0});
        // The walk is entered explicitly, because a cow started indoors by day may be idle.
        cow->ChangeStateTo(cow->walkState.get());
        // Both must hold: the walk is meant for eating, and the eating state already knows which
        // trough it is.
        toTrough += cow->walkState->isGoingToEat && cow->eatState->animalTrough.get() == trough;
        engine::DestroyImmediate(&cow->gameObject());
    }
    EXPECT_GT(toTrough, 8);
    EXPECT_LT(toTrough, 32);

    Animal* fed = Body({2, 2, 0});
    // The entry member belongs to the cow just made, so this marks that one as fed.
    entry->record.haveEaten = true;
    // Twenty walks, because a single one would also miss the trough half of the time by chance.
    for (int i = 0; i < 20; ++i) {
        fed->ChangeStateTo(fed->walkState.get());
        EXPECT_FALSE(fed->walkState->isGoingToEat) << "a fed animal never walks to a trough";
    }
}

TEST_F(AnimalBodyStatesTest, AnEatingAnimalWithoutATroughOrFoodWalksAtOnce) {
    Animal* cow = Body({2, 2, 0});
    // No trough has been set, so entering the eating state leads on to the walk within the same
    // call.
    cow->ChangeStateTo(cow->eatState.get());
    EXPECT_EQ(StateOf(*cow), "walk");
}

// The same zone is entered twice, one minute apart, so only the hour can make the difference.
TEST_F(AnimalBodyStatesTest, TheOutdoorDoorZoneSendsTheAnimalInOnlyFrom20) {
    Animal* cow = Body({6, 3, 0}, false);
    SetClock(19, 59);
    cow->TransitionTo(false);
    EXPECT_NE(StateOf(*cow), "door") << "19:59 is still daytime";
    SetClock(20, 0);
    cow->TransitionTo(false);
    EXPECT_EQ(StateOf(*cow), "door");
    // The collider is off so that walls and other bodies cannot stop the animal on its way to the
    // door.
    EXPECT_FALSE(cow->animalCollider2D->enabled()) << "the forced walk passes through everything";
}

TEST_F(AnimalBodyStatesTest, TheInteriorExitLetsTheAnimalOutOnlyFrom7) {
    // The cow stands on the interior exit tile that the fixture gives the species.
    Animal* cow = Body({4, 1, 0});
    SetClock(6, 59);
    cow->TransitionTo(true);
    Tick();
    EXPECT_TRUE(engine::IsAlive(cow)) << "06:59 is still going-inside time";
    EXPECT_TRUE(entry->record.inBuilding);
    SetClock(7, 0);
    cow->TransitionTo(true);
    // A frame passes before the search, so that the removed body is no longer found.
    Tick();
    EXPECT_TRUE(engine::FindObjectsOfType<Animal>().empty()) << "the body is gone";
    // Leaving means losing the indoor body while the entry lives on, with its side of the door
    // switched.
    EXPECT_FALSE(entry->record.inBuilding) << "the record stays, outdoors";
}

TEST_F(AnimalBodyStatesTest, AWalkOnAPathStepsAtTheKindsMinimumSpeedAndEndsOnTheLastCell) {
    Animal* cow = Body({2, 2, 0});
    AnimalWalkState& walk = *cow->walkState;
    cow->ChangeStateTo(&walk);
    // Entering the walk may have planned a path of its own; it is replaced by a single step to the
    // neighbouring cell.
    walk.npcMovementStepStack->clear();
    walk.npcMovementStepStack->push_back({SceneName::Building_Coop, 0, 0, 0, {3, 2}});
    // Counts the frames until the cow stands in the target cell with no step left and no movement
    // under way. It gives up with -1 after 199 frames, so a stuck walk fails instead of hanging.
    const int frames = [&] {
        for (int i = 1; i < 200; ++i) {
            Tick();
            if (!walk.npcIsMoving && walk.npcMovementStepStack->empty() &&
                Animal::GetGridPosition(cow->transform().position()) == Vector3Int{3, 2, 0})
                return i;
        }
        return -1;
    }();
    ASSERT_GT(frames, 0);
    // One unit at 0.5 units a second takes 2 s, or 100 frames; the tolerance allows 10 frames
    // either way.
    EXPECT_NEAR(frames * 0.02, 1.0 / 0.5, 0.2) << "one cell at 0.5 units a second";
    EXPECT_FLOAT_EQ(cow->transform().position().x, 3.5f) << "it stops on the cell's centre";
    // Arriving does not change the state; the next scheduled turn finds the path used up and ends
    // the walk.
    OneSchedulerRound();
    EXPECT_EQ(StateOf(*cow), "idle") << "a used-up path ends the walk";
}

TEST_F(AnimalBodyStatesTest, AKindWhoseMinimumSpeedExceedsItsMaximumJumpsFromCellToCell) {
    // The speeds are swapped before the body is made, so it starts with them.
    info->minSpeed = 2.0f;
    info->maxSpeed = 1.0f;
    Animal* cow = Body({2, 2, 0});
    AnimalWalkState& walk = *cow->walkState;
    cow->ChangeStateTo(&walk);
    walk.npcMovementStepStack->clear();
    walk.npcMovementStepStack->push_back({SceneName::Building_Coop, 0, 0, 0, {3, 2}});
    // Two frames are 0.04 s. Even at 2 units a second that is 0.08 of a unit, so reaching 3.5 from
    // 2.5 takes a jump.
    Tick(2);
    EXPECT_FLOAT_EQ(cow->transform().position().x, 3.5f);
}

// A trough's cell is normally an obstacle, and the walk opens it for its own use. Leaving the walk
// has to close it again, whether or not the animal got there.
TEST_F(AnimalBodyStatesTest, ATroughCellOpenedForAHungryWalkClosesWhenTheWalkEndsEarly) {
    Animal* cow = Body({2, 2, 0});
    // The details are held by pointer, so the changes made by the walk show up in the same object.
    auto cell = gridManager->GetGridPropertyDetails(6, 6);
    cell->canPlaceFurniture = false;
    cell->isNPCObstacle = true;
    AnimalWalkState& walk = *cow->walkState;
    cow->ChangeStateTo(&walk);
    walk.ChangeGridPropertiesWhenAnimalGoesToEat({6, 6, 0}, true);
    EXPECT_TRUE(cell->canPlaceFurniture);
    EXPECT_FALSE(cell->isNPCObstacle);
    cow->GetHit(6, nullptr);  // the walk ends before the trough is reached
    EXPECT_FALSE(cell->canPlaceFurniture);
    EXPECT_TRUE(cell->isNPCObstacle);

    auto other = gridManager->GetGridPropertyDetails(7, 7);
    other->canPlaceFurniture = true;
    other->isNPCObstacle = false;
    // The cell looks open already, but not by this walk's doing; a request to close it must leave
    // both flags alone.
    walk.ChangeGridPropertiesWhenAnimalGoesToEat({7, 7, 0}, false);
    EXPECT_TRUE(other->canPlaceFurniture) << "a cell the walk did not open is left alone";
}

TEST_F(AnimalBodyStatesTest, TheBucketsRequestReachesTheRecord) {
    // Fibre serves as the bucket product, because it is an item this scene's registry knows.
    info->producibleItemOnClick = {1, 1, "Fiber"};
    info->daysToProduceItemOnClick = 1;
    info->wrongSexMessage = "AnimalInfo_Cow_BullsWontProduceMilk";
    Animal* cow = Body({2, 2, 0});
    // The sex is changed on the record after spawning and still counts, so it is read when the
    // bucket asks and not when the body starts.
    entry->record.sex = Sex::Male;
    cow->ProduceItemOnClick();
    EXPECT_TRUE(g_produced.empty()) << "a bull gives no milk";
    entry->record.sex = Sex::Female;
    // An empty date lies far more than the one-day wait in the past, so the cow is ready.
    entry->record.lastHarvestDate = ::TimeInfo{};
    // An empty answer means no refusal; the event checked next shows that the product was really
    // given.
    EXPECT_TRUE(cow->ProduceItemOnClick().empty());
    ASSERT_EQ(g_produced.size(), 1u);
    EXPECT_EQ(g_produced[0].item, "Fiber");
}

/*
 * Drives a crafting machine through the steps of a player: walk up, hold an item, interact, let
 * time pass, collect. The tests build their machine with Make, which instantiates a template over
 * the small database below, and mostly move the clock with Minutes, which raises the minute and
 * hour events the machine has to react to. Results are read from the machine's state and fuel, the
 * amounts in the bag, the message log and the handlers that record raised events. Restored
 * machines are set up through SetState instead of being played to that point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/messages/MessagesQueue.h"
#include "core/text/TextCatalogManager.h"
#include "items/crafting/CraftingTransformerBuildableInteractable.h"
#include "items/crafting/PlayerSkillLevelChecker.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/inventory/InventoryFramework.h"
#include "player/stats/CharacterStats.h"
#include "support/TestPaths.h"
#include "world/interactables/InteractablesFixture.h"
#include "world/time/TimeManager.h"

using namespace engine;
using Machine = CraftingTransformerBuildableInteractable;
using State = Machine::CraftingState;
using BrindleMark::TextCatalog::Manager;

namespace {

// Wood lights the fire; one corn gives popcorn in 60 minutes, two milk give cheese in 300; a
// pebble is no ingredient; a "Mystery" output has no crafting time.
constexpr const char* kDatabase = R"({
  "categories": [{"id": 1, "name": "Pickupable"}],
  "items": [
    {"id": 10, "name": "Wood", "category": "Pickupable", "stack": 20},
    {"id": 11, "name": "Corn", "category": "Pickupable", "stack": 20},
    {"id": 12, "name": "Popcorn", "category": "Pickupable", "stack": 20, "attributes": {"MinutesToCraft": {"Int": 60}}},
    {"id": 13, "name": "Milk", "category": "Pickupable", "stack": 20},
    {"id": 14, "name": "Cheese", "category": "Pickupable", "stack": 20, "attributes": {"MinutesToCraft": {"Int": 300}}},
    {"id": 15, "name": "Pebble", "category": "Pickupable", "stack": 20},
    {"id": 16, "name": "Bean", "category": "Pickupable", "stack": 20},
    {"id": 17, "name": "Mystery", "category": "Pickupable", "stack": 20}
  ],
  "recipes": [
    {"id": 1, "name": "Popcorn", "ingredients": [{"item": "Corn", "amount": 1}], "output": [{"item": "Popcorn", "amount": 2}]},
    {"id": 2, "name": "Cheese", "ingredients": [{"item": "Milk", "amount": 2}], "output": [{"item": "Cheese", "amount": 1}]},
    {"id": 3, "name": "Mystery", "ingredients": [{"item": "Bean", "amount": 1}], "output": [{"item": "Mystery", "amount": 1}]}
  ]
})";

// Sets every test at 08:00 with a stopped clock, its own item database and a message log on the
// player. The expected hours in the tests are all counted from that start.
class MachineTest : public interactablestest::InteractablesTest {
protected:
    void SetUp() override {
        InteractablesTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
        InvEventBus::Clear();
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(kDatabase, "machines"));
        // A fixed seed keeps anything drawn from Random the same from run to run.
        Random::InitState(7);
        clock = GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        // Stopped, so that the frames run by Tick do not move the time behind a test's back; the
        // night test starts the clock again.
        clock->StopTimeFromStoryScript();
        clock->TimeInfo().gameHour = 8;
        log = player->gameObject().AddComponent<BrindleMark::MessagesQueue>();
        player->messageQueue = log;
        inventory = player->GetComponent<InvInventory>();
        EventHandler::GetCookedProduct.Subscribe(&OnCooked);
        // The list is static and outlives the fixture object, so entries of an earlier test have
        // to go.
        cooked().clear();
    }
    void TearDown() override {
        // EventHandler is static too: without this the handler would stay subscribed after the
        // test and be added once more by the next SetUp.
        EventHandler::GetCookedProduct.Unsubscribe(&OnCooked);
        InvEventBus::Clear();
        InvRegistry::Reset();
        InteractablesTest::TearDown();
    }

    // Lives in a static function because OnCooked is a static handler and has no fixture object to
    // store into.
    static std::vector<std::string>& cooked() {
        static std::vector<std::string> list;
        return list;
    }
    static void OnCooked(InvItemDefinition* definition, int32_t amount) {
        cooked().push_back(definition->name() + " x" + std::to_string(amount));
    }

    // Builds a machine at the origin whose crafter knows all three recipes. The fields string goes
    // into the machine's own component as JSON members, while extra, when not empty, is a whole
    // further component placed after the crafter. StateChanged is subscribed only after the first
    // Tick, so states holds nothing from the machine's start-up.
    Machine* Make(const std::string& fields, const std::string& extra = "") {
        Content::RegisterTemplate("T_Fire",
                                  interactablestest::InteractableTemplate(
                                      "CraftingTransformerBuildableInteractable",
                                      R"({"type": "InvCrafter", "recipes": ["Popcorn", "Cheese", "Mystery"]})" +
                                          (extra.empty() ? "" : ", " + extra),
                                      fields));
        GameObject* object = Instantiate("T_Fire", Vector3{0, 0, 0});
        Tick();
        machine = object->GetComponent<Machine>();
        machine->StateChanged.Subscribe(Self(), &MachineTest::OnState);
        return machine;
    }
    // Lit at 08:00, this fire burns until 10:00 unless the product needs longer.
    Machine* MakeFire() { return Make(R"("fuel": "Wood", "fuelWorksHours": 2)"); }

public:
    // The handlers are public because the test bodies are in classes derived from this one, and
    // C++ does not let a derived class form &MachineTest::Count for a protected member.
    void OnState(State s) { states.push_back(s); }
    void OnNeedFuel(bool value) { needFuelRaised.push_back(value); }
    void Count() { ++counted; }
    void CountOut() { ++countedOut; }

protected:
    // Inside a TEST_F body, this has the type of the generated test class; Self gives back a
    // MachineTest pointer that matches the class of the handlers passed along with it.
    MachineTest* Self() { return this; }

    // Puts n of the item in the bag and in the player's hand.
    void Hold(const char* name, int32_t n) {
        // Adds to what the bag already holds, so a repeated Hold accumulates; a count of zero adds
        // nothing and only picks up what is there.
        if (n > 0) inventory->AddItem(*InvRegistry::GetItemDefinition(name), n);
        InvItemInfo inHand;
        for (const InvItemInfo& info : inventory->AllItemInfos())
            if (info.Item()->name() == name) inHand = info;
        // The hand is emptied first, so an item that is not in the bag leaves the player holding
        // nothing instead of the previous item.
        player->ClearItemInfo();
        if (!inHand.IsNone()) player->SetSelectedInInventoryItem(inHand);
    }
    void HoldNothing() { player->ClearItemInfo(); }
    int32_t Amount(const char* name) const { return inventory->GetItemAmount(*InvRegistry::GetItemDefinition(name)); }
    // Steps one minute at a time, because a single jump would skip the events between. The minute
    // event comes before the hour event, which is raised only when the minute reaches 0: from
    // 08:00, Minutes(61) raises 61 minute events and one hour event, at 09:00.
    void Minutes(int n) {
        for (int i = 0; i < n; ++i) {
            clock->TimeInfo().FastforwardMinutes(1);
            EventHandler::CallAdvanceGameMinuteEvent(clock->TimeInfo());
            if (clock->TimeInfo().gameMinute == 0) EventHandler::CallAdvanceGameHourEvent(clock->TimeInfo());
        }
    }
    // Gives an empty string when nothing has been written yet.
    std::string Last() const { return log->lastWrittenMessage().value_or(""); }

    TimeManager* clock = nullptr;
    BrindleMark::MessagesQueue* log = nullptr;
    InvInventory* inventory = nullptr;
    Machine* machine = nullptr;
    std::vector<State> states;
    std::vector<bool> needFuelRaised;
    int counted = 0;
    int countedOut = 0;
};

TEST_F(MachineTest, LitLoadedCraftedAndCollectedAlongTheWayAPlayerGoes) {
    MakeFire();
    EXPECT_TRUE(machine->NeedFuel());
    WalkTo({0, 0, 0});
    Hold("Wood", 3);
    machine->Interact();
    EXPECT_EQ(Amount("Wood"), 2);
    EXPECT_FALSE(machine->NeedFuel());
    ASSERT_TRUE(machine->FuelExpireTime().has_value());
    EXPECT_EQ(machine->FuelExpireTime()->gameHour, 10);
    EXPECT_EQ(machine->State(), State::PreparingToCraft) << "lit, not loaded";

    Hold("Corn", 2);
    machine->Interact();
    EXPECT_EQ(Amount("Corn"), 1) << "one ingredient unit, as the recipe asks";
    EXPECT_EQ(machine->State(), State::InCrafting);
    EXPECT_EQ(machine->ItemAmountToCraft().amount, 2);

    machine->Interact();
    EXPECT_EQ(Amount("Corn"), 1) << "nothing goes in while crafting";

    // Corn put in at 08:00 is ready at 09:00. The 60th minute lands exactly on that moment and the
    // machine is still crafting; at 09:01 it is finished.
    Minutes(60);
    EXPECT_EQ(machine->State(), State::InCrafting) << "the ready moment itself does not finish";
    Minutes(1);
    EXPECT_EQ(machine->State(), State::CraftedItem);

    HoldNothing();
    machine->Interact();
    EXPECT_EQ(machine->State(), State::PreparingToCraft);
    EXPECT_FALSE(machine->HasItemForProduction());
    // The recipe gives two, but the bag may end up with more, so only the lower bound is fixed.
    // The cooked event must then carry exactly the amount that arrived in the bag.
    EXPECT_GE(Amount("Popcorn"), 2);
    EXPECT_EQ(cooked(), (std::vector<std::string>{"Popcorn x" + std::to_string(Amount("Popcorn"))}));
}

TEST_F(MachineTest, FuelLastingLessThanTheProductIsExtendedToItsReadyMomentAndRunsOutAtTheNextHourTick) {
    MakeFire();
    WalkTo({0, 0, 0});
    Hold("Wood", 1);
    machine->Interact();
    Hold("Milk", 2);
    machine->Interact();
    ASSERT_EQ(machine->State(), State::InCrafting);
    // Two hours of fuel alone would end at 10:00, before the cheese is ready at 13:00, so loading
    // the milk moves the expiry to the later time.
    EXPECT_EQ(machine->FuelExpireTime()->gameHour, 13) << "08:00 + 300 minutes";
    Minutes(301);
    EXPECT_EQ(machine->State(), State::CraftedItem);
    EXPECT_FALSE(machine->NeedFuel()) << "13:01: the hour tick has not come yet";
    // The hour tick at 13:00 falls on the expiry itself and leaves the fire burning; these 59
    // minutes lead from 13:01 to the tick at 14:00, which puts it out.
    Minutes(59);
    EXPECT_TRUE(machine->NeedFuel());
}

TEST_F(MachineTest, AMachineOnEndlessFuelNeverAsksForFuelAndStartsWithTheIngredient) {
    Make(R"("infinityFuel": true)");
    machine->NeedFuelStateChanged.Subscribe(Self(), &MachineTest::OnNeedFuel);
    WalkTo({0, 0, 0});
    Hold("Wood", 1);
    machine->Interact();
    EXPECT_EQ(Amount("Wood"), 1) << "no fuel taken";
    EXPECT_FALSE(machine->NeedFuel());
    Hold("Corn", 1);
    machine->Interact();
    EXPECT_EQ(machine->State(), State::InCrafting);
    Minutes(24 * 60);
    EXPECT_FALSE(machine->NeedFuel());
    // Raising the event with false is allowed; what must not happen in a whole day is a single
    // true.
    EXPECT_EQ(std::count(needFuelRaised.begin(), needFuelRaised.end(), true), 0);
}

// Each row needs two wood to light the fire, and only one condition is wrong at a time. An empty
// message means the refusal is silent. In all rows the held amount must stay as it was and nothing
// may be loaded.
TEST_F(MachineTest, EveryRefusalSaysWhyAndTakesNothing) {
    struct Case {
        const char* name;
        const char* held;
        int32_t amount;
        bool inReach;
        bool lit;
        std::string message;
    };
    const Case cases[] = {
        {"from afar", "Wood", 3, false, false,
         Manager::GetText(BrindleMark::WordIDs::Message_CraftingTransformer_TooFar)},
        {"too little fuel", "Wood", 1, true, false,
         Manager::GetText(std::string_view("Message_Fire_NeedMoreFuelToWork"))},
        {"too little milk", "Milk", 1, true, true, Manager::GetText(std::string_view("Message_Fire_NeedMaterials"))},
        {"no ingredient", "Pebble", 1, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(R"("fuel": "Wood", "fuelWorksHours": 2, "fuelCountToWork": 2)");
        c.inReach ? WalkTo({0, 0, 0}) : WalkAway();
        if (c.lit) {
            Hold("Wood", 2);
            machine->Interact();
            ASSERT_FALSE(machine->NeedFuel());
        }
        // Drops leftovers of the previous row. The first one leaves three wood in the bag, and
        // with one more the row for too little fuel would have enough to light the fire.
        inventory->RemoveItem(*InvRegistry::GetItemDefinition(c.held), 100);
        Hold(c.held, c.amount);
        // A marker line: if the machine writes nothing, Last still returns the dash, which tells
        // silence apart from a message left by an earlier step.
        log->Write("-");
        machine->Interact();
        EXPECT_EQ(Last(), c.message.empty() ? "-" : c.message);
        EXPECT_EQ(Amount(c.held), c.amount);
        EXPECT_FALSE(machine->HasItemForProduction());
        // Removes the machine and moves the player off, so the next pass does not start with an
        // old machine in reach.
        Destroy(&machine->gameObject());
        WalkAway();
    }
}

// The fire is never lit here, yet the corn is taken in: loading does not wait for fuel. Once
// loaded, the milk is refused without a message and the recipe stays the one of the corn.
TEST_F(MachineTest, ASecondIngredientWhileLoadedDoesNothingSilently) {
    MakeFire();
    WalkTo({0, 0, 0});
    Hold("Corn", 1);
    machine->Interact();
    ASSERT_TRUE(machine->HasItemForProduction());
    Hold("Milk", 2);
    log->Write("-");
    machine->Interact();
    EXPECT_EQ(Amount("Milk"), 2);
    EXPECT_EQ(Last(), "-");
    EXPECT_EQ(machine->RecipeForProduction()->name(), "Popcorn");
}

TEST_F(MachineTest, InteractingWhileCraftingTellsTheTipsNothingHappenedEvenWithFuelInHand) {
    Make(R"("infinityFuel": true)");
    machine->PlayerTriedToInteractWithObjectButNothingHappened.Subscribe(Self(), &MachineTest::Count);
    WalkTo({0, 0, 0});
    Hold("Corn", 1);
    machine->Interact();
    Hold("Wood", 5);
    machine->Interact();
    HoldNothing();
    machine->Interact();
    // The wood and the empty hand count once each; the corn that started the crafting does not
    // count.
    EXPECT_EQ(counted, 2);
    EXPECT_EQ(Amount("Wood"), 5);
}

// A full bag keeps the product in the machine; a bag with room for part of it too, so that
// no unit is lost.
TEST_F(MachineTest, AProductTheBagCannotTakeWholeStaysInTheMachine) {
    for (const int32_t room : {0, 1}) {
        SCOPED_TRACE(room);
        // The first pass ends with at least 22 popcorn in the bag, which would spoil the stack
        // arithmetic of the second.
        inventory->RemoveItem(*InvRegistry::GetItemDefinition("Popcorn"), 100);
        Make(R"("infinityFuel": true)");
        WalkTo({0, 0, 0});
        Hold("Corn", 1);
        machine->Interact();
        Minutes(61);
        ASSERT_EQ(machine->State(), State::CraftedItem);
        InvItemCollection* bag = inventory->MainItemCollection();
        // Popcorn stacks by 20; one stack with `room` places left fills the bag.
        bag->SetStackCountLimit(static_cast<int32_t>(inventory->AllItemInfos().size()) + 1);
        // With room 1 the stack holds 19, so one of the two units would fit. The bag must still
        // show 19 and the machine still 2, meaning that the product is handed over whole or not at
        // all.
        inventory->AddItem(*InvRegistry::GetItemDefinition("Popcorn"), 20 - room);
        HoldNothing();
        cooked().clear();
        machine->Interact();
        EXPECT_EQ(machine->State(), State::CraftedItem);
        EXPECT_EQ(machine->ItemAmountToCraft().amount, 2);
        EXPECT_EQ(Amount("Popcorn"), 20 - room);
        EXPECT_EQ(Last(), Manager::GetText(BrindleMark::WordIDs::Message_InventoryFull));
        EXPECT_TRUE(cooked().empty());
        // Zero lifts the limit, and the same product can now be collected: 20 - room plus the two
        // units gives at least 22 - room.
        bag->SetStackCountLimit(0);
        machine->Interact();
        EXPECT_EQ(machine->State(), State::PreparingToCraft);
        EXPECT_GE(Amount("Popcorn"), 22 - room);
        Destroy(&machine->gameObject());
        WalkAway();
    }
}

TEST_F(MachineTest, AGateTooHighRefusesWithItsOwnMessageAndNothingElse) {
    Make(R"("infinityFuel": true)",
         R"({"type": "PlayerSkillLevelChecker", "skillName": "AnimalHusbandry", "skillLevel": 1})");
    WalkTo({0, 0, 0});
    Hold("Milk", 2);
    machine->Interact();
    EXPECT_EQ(Amount("Milk"), 2);
    // Searched for as a part of the line, because the gate's message goes on with the skill's name
    // and the needed level.
    EXPECT_NE(Last().find(Manager::GetText(std::string_view("Message_playerSkillLowerThenNeededError"))),
              std::string::npos);
    EXPECT_FALSE(machine->CheckItemCanBeAdded(inventory->AllItemInfos().front()));
}

TEST_F(MachineTest, WhatCanBeAddedFollowsStateFuelAndLoading) {
    MakeFire();
    WalkTo({0, 0, 0});
    // Puts one unit in the hand and returns what the player then holds. Milk therefore passes
    // below with one unit, although its recipe needs two.
    const auto info = [&](const char* name) {
        Hold(name, 1);
        return player->CurrentItemInfo();
    };
    EXPECT_TRUE(machine->CheckItemCanBeAdded(info("Wood")));
    EXPECT_TRUE(machine->CheckItemCanBeAdded(info("Milk"))) << "amounts play no part";
    EXPECT_FALSE(machine->CheckItemCanBeAdded(info("Pebble")));
    EXPECT_FALSE(machine->CheckItemCanBeAdded(InvItemInfo::None()));
    Hold("Corn", 1);
    machine->Interact();
    EXPECT_FALSE(machine->CheckItemCanBeAdded(info("Milk"))) << "loaded";
    EXPECT_TRUE(machine->CheckItemCanBeAdded(info("Wood"))) << "still unlit";
}

TEST_F(MachineTest, ThePlayerZoneEventsAndTheIconFollowTheState) {
    MakeFire();
    machine->PlayerInInteractionZoneAndCanCraft.Subscribe(Self(), &MachineTest::Count);
    machine->PlayerOutOfInteractionZone.Subscribe(Self(), &MachineTest::CountOut);
    GameObject* icon = machine->gameObject().FindChild("Icon");
    WalkTo({0, 0, 0});
    EXPECT_EQ(counted, 1);
    EXPECT_TRUE(icon->activeSelf());
    WalkAway();
    EXPECT_EQ(countedOut, 1);
    // Puts the finished product in while the player is away, so the next walk into the zone meets
    // a machine that waits to be emptied. Fuel expiry and ready moment are both left out.
    machine->SetState(std::nullopt, State::CraftedItem, true, std::string("Popcorn"),
                      InvItemAmount(InvRegistry::GetItemDefinition("Popcorn"), 2), std::nullopt);
    WalkTo({0, 0, 0});
    EXPECT_EQ(counted, 1) << "nothing to craft while the product waits";
    EXPECT_FALSE(icon->activeSelf());
    HoldNothing();
    machine->Interact();
    EXPECT_TRUE(icon->activeSelf()) << "collected: the machine can be used again";
}

TEST_F(MachineTest, ARestoredProductWhoseMomentPassedIsReadyDuringTheRestore) {
    MakeFire();
    states.clear();
    TimeInfo ready = clock->TimeInfo().Clone();
    TimeInfo expiry = ready;
    // The clock shows 08:00, so the product was ready two hours ago and the fuel ran out one hour
    // ago.
    ready.gameHour = 6;
    expiry.gameHour = 7;
    machine->SetState(expiry, State::InCrafting, true, std::string("Cheese"),
                      InvItemAmount(InvRegistry::GetItemDefinition("Cheese"), 1), ready);
    // The saved state is announced first and the finished one follows within the same SetState
    // call, without a minute event. Listeners get CraftedItem twice, so they have to cope with a
    // repeat.
    EXPECT_EQ(states, (std::vector<State>{State::InCrafting, State::CraftedItem, State::CraftedItem}));
    EXPECT_TRUE(machine->NeedFuel());
    EXPECT_EQ(machine->RecipeForProduction()->name(), "Cheese");
}

TEST_F(MachineTest, ARestoreMidwayFinishesOnTimeAndAnUnknownRecipeNameLeavesNone) {
    MakeFire();
    TimeInfo ready = clock->TimeInfo().Clone();
    ready.FastforwardMinutes(30);
    TimeInfo expiry = ready;
    // No recipe is called Soup, so the lookup gives null. Finishing does not depend on it: the
    // product and the ready moment, 08:30, are passed separately, and 31 minutes later the state
    // changes.
    machine->SetState(expiry, State::InCrafting, true, std::string("Soup"),
                      InvItemAmount(InvRegistry::GetItemDefinition("Cheese"), 1), ready);
    EXPECT_EQ(machine->RecipeForProduction(), nullptr);
    EXPECT_EQ(machine->State(), State::InCrafting);
    Minutes(31);
    EXPECT_EQ(machine->State(), State::CraftedItem);
}

TEST_F(MachineTest, AProductWithoutACraftingTimeIsAContentErrorAndNeverStarts) {
    Make(R"("infinityFuel": true)");
    WalkTo({0, 0, 0});
    LogCapture capture;
    // The Bean has a recipe, so the machine gets as far as looking up the crafting time of its
    // output, and that attribute is missing.
    Hold("Bean", 1);
    machine->Interact();
    EXPECT_TRUE(capture.Contains("Item must have attribute: minutesToCraft"));
    EXPECT_EQ(machine->State(), State::PreparingToCraft);
}

TEST_F(MachineTest, ANightsFastForwardFinishesTheProductAndPutsOutTheFire) {
    MakeFire();
    WalkTo({0, 0, 0});
    Hold("Wood", 1);
    machine->Interact();
    Hold("Milk", 2);
    machine->Interact();
    // The sleep steps replace Minutes here, so the cheese due at 13:00 and the fuel extended to
    // that hour depend on the fast forward itself raising the events. The frame limit ends the
    // loop if morning never comes.
    clock->StartTimeFromStoryScript();
    int frames = 0;
    while (clock->AdvanceSleepTimeStepTillNextMorning() && frames < 100000) ++frames;
    EXPECT_EQ(machine->State(), State::CraftedItem);
    EXPECT_TRUE(machine->NeedFuel());
}

}  // namespace

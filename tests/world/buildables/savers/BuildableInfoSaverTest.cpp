/*
 * Checks that placed objects keep the state held by their sub-savers through scene switches, a
 * save with restart, and direct loads of text. A table of cases changes an object, sends it
 * through both cycles and applies the same expectations after each. The other tests give savers
 * hand-made, damaged or foreign text, and read the log to see whether a record was refused while
 * the object stayed as it was. All of them stand on the shared fixture, whose manager holds the
 * placed objects and whose clock gives the times.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SaversFixture.h"
#include "core/text/TextCatalogManager.h"
#include "items/cooking/InventoryIndexesInfo.h"
#include "items/crafting/CraftingTransformerBuildableInteractable.h"
#include "platform/animation/Animator.h"
#include "world/buildables/kinds/DoorBuildableItem.h"
#include "world/buildables/placement/BuildableRotatableMulticellularItem.h"
#include "world/buildables/placement/BuildableRotatableMulticellularWhichAllowsToPlaceOtherBuildables.h"
#include "world/buildables/savers/BuildableItemWithSaveData.h"
#include "world/buildables/savers/CookingBuildableInfoSaver.h"
#include "world/buildables/savers/DelayedCraftingSaver.h"
#include "world/buildables/savers/DoorInfoSaver.h"
#include "world/buildables/savers/LightInfoSaver.h"
#include "world/buildables/savers/RotationDirectionSaver.h"

using namespace engine;
using namespace saverstest;
using Machine = CraftingTransformerBuildableInteractable;
using State = Machine::CraftingState;

namespace {

// The clock's time is cloned before it is moved on, so the clock itself stays put. Callers compare
// a Later(30) stored before a save with one made after the load, which holds only while the clock
// stands still.
TimeInfo Later(int minutes) {
    TimeInfo t = TimeManager::Instance()->TimeInfo().Clone();
    t.FastforwardMinutes(minutes);
    return t;
}

// Returns the saver's flag, but first checks that the light object's active state and the
// animator's IsOn agree with it. The checks are non-fatal, so the flag comes back even after a
// mismatch. The light needs an Animator, so a lamp without one can't be passed here.
bool LampIsOn(BuildableItemBase& lamp) {
    auto* saver = lamp.GetComponent<LightInfoSaver>();
    GameObject* light = GameObject::Find(lamp.gameObject().name() + "/Light");
    if (!light) light = lamp.gameObject().children().front();
    const bool animatorOn = light->GetComponent<Animator>()->GetBool(Animator::StringToHash("IsOn"));
    EXPECT_EQ(light->activeSelf(), saver->IsOn());
    EXPECT_EQ(animatorOn, saver->IsOn());
    return saver->IsOn();
}

// One row of the round trip. The change runs once on the newly placed object, while expect runs
// twice, on objects found again by ID, so expect must only read.
struct RoundTripCase {
    const char* what;
    const char* item;
    std::function<void(BuildableItemBase&)> change;
    std::function<void(BuildableItemBase&)> expect;
};

// Each item name must be in the fixture's database. Each change picks a value that differs from
// the template's, since a load that did nothing would pass otherwise.
const RoundTripCase kRoundTrips[] = {
    {"a lamp switched off", "Lamp", [](BuildableItemBase& b) { b.GetComponent<LightInfoSaver>()->SetLight(false); },
     [](BuildableItemBase& b) { EXPECT_FALSE(LampIsOn(b)); }},
    {"a chair turned left", "Chair",
     [](BuildableItemBase& b) { b.GetComponent<TurningSeat>()->facing = Direction::Left; },
     [](BuildableItemBase& b) { EXPECT_EQ(b.GetComponent<TurningSeat>()->facing, Direction::Left); }},
    {"a machine at work", "Cheese Maker",
     [](BuildableItemBase& b) {
         const InvItemAmount cheese(InvRegistry::GetItemDefinition(std::string_view("Cheese")), 2);
         // The fuel lasts 120 minutes and the product is ready after 30, two different spans, so
         // times swapped on the way through the saver would be noticed.
         b.GetComponent<Machine>()->SetState(Later(120), State::InCrafting, true, std::string("Cheese"), cheese,
                                             Later(30));
     },
     [](BuildableItemBase& b) {
         const Machine& m = *b.GetComponent<Machine>();
         EXPECT_EQ(m.state, State::InCrafting);
         EXPECT_TRUE(m.hasItemForProduction);
         ASSERT_NE(m.recipeForProduction, nullptr);
         EXPECT_EQ(m.recipeForProduction->name(), "Cheese");
         ASSERT_TRUE(m.itemAmountToCraft.item);
         EXPECT_EQ(m.itemAmountToCraft.item->name(), "Cheese");
         EXPECT_EQ(m.itemAmountToCraft.amount, 2);
         EXPECT_EQ(m.timeWhenItemWillBeCrafted.ToString(), Later(30).ToString());
         ASSERT_TRUE(m.fuelExpireTime);
         EXPECT_EQ(m.fuelExpireTime->ToString(), Later(120).ToString());
         EXPECT_FALSE(m.needFuel);
         EXPECT_EQ(m.minutesToCraft, 30);
     }},
    {"a cooking plate with food", "Cooking Plate",
     [](BuildableItemBase& b) {
         auto& inventory = *b.GetComponent<InvInventory>();
         inventory.AddItem(*InvRegistry::GetItemDefinition(std::string_view("Carrot")), 3);
         inventory.AddItem(*InvRegistry::GetItemDefinition(std::string_view("Egg")), 2);
         auto& slots = *b.GetComponent<InventoryIndexesInfo>();
         // 210 + 2 is 212, the carrot. The carrot was added first yet gets slot 4 and the egg slot
         // 1, so slots filled in order of adding would not match.
         slots.SetIndex(*InvRegistry::GetItem(210 + 2), 4);
         slots.SetIndex(*InvRegistry::GetItem(213), 1);
     },
     [](BuildableItemBase& b) {
         const auto& inventory = *b.GetComponent<InvInventory>();
         EXPECT_EQ(inventory.GetItemAmount(*InvRegistry::GetItemDefinition(std::string_view("Carrot"))), 3);
         EXPECT_EQ(inventory.GetItemAmount(*InvRegistry::GetItemDefinition(std::string_view("Egg"))), 2);
         const auto& slots = *b.GetComponent<InventoryIndexesInfo>();
         EXPECT_EQ(slots.GetIndex(*InvRegistry::GetItem(212)), 4);
         EXPECT_EQ(slots.GetIndex(*InvRegistry::GetItem(213)), 1);
         EXPECT_FALSE(b.CanBeChopped());
     }},
};

}  // namespace

TEST_F(SaversTest, EachSubSaverKeepsItsStateThroughSwitchesSavesAndLoads) {
    for (const RoundTripCase& c : kRoundTrips) {
        SCOPED_TRACE(c.what);
        EnterScene("Scene1_Farm");
        BuildableItemBase* placed = PlaceAt(c.item, 5, 5);
        ASSERT_NE(placed, nullptr);
        const std::string id = IdOf(*placed);
        c.change(*placed);

        SwitchAwayAndBack();
        // The placed pointer belongs to the scene that was left, so the rebuilt object is looked
        // up by the GUID taken before.
        BuildableItemBase* back = FindOn<BuildableItemWithSaveData>(id);
        ASSERT_NE(back, nullptr);
        c.expect(*back);

        SaveQuitAndLoad();
        back = FindOn<BuildableItemWithSaveData>(id);
        ASSERT_NE(back, nullptr);
        c.expect(*back);

        // Each row uses cell 5, 5 of the farm, so the object goes before the next row needs the
        // place.
        manager->RemoveBuildable(*back);
        LeaveScene("Scene1_Farm");
    }
}

TEST_F(SaversTest, ANewLampIsOnAndALampWithoutAnimatorStillSwitchesItsLight) {
    EnterScene("Scene1_Farm");
    BuildableItemBase* lamp = PlaceAt("Lamp", 2, 2);
    ASSERT_NE(lamp, nullptr);
    EXPECT_TRUE(LampIsOn(*lamp));

    GameObject* bare = GameObject::Create("BareLamp");
    GameObject* light = GameObject::Create("BareLight");
    auto* saver = bare->AddComponent<LightInfoSaver>();
    saver->lightGameobject = light;
    saver->LoadFromString(saver->GetSaveString());
    EXPECT_TRUE(light->activeSelf());
    saver->SetLight(false);
    saver->OnDataLoaded(saver->GetSaveData().boolValue);
    EXPECT_FALSE(light->activeSelf());
    // A failed load falls back to on, even though the lamp was off just before.
    saver->OnDataFailedToLoad();
    EXPECT_TRUE(saver->IsOn() && light->activeSelf());
}

// Text that can't be read must leave the object untouched as a whole. The same three objects take
// all the texts in turn, and their state is checked once at the end.
TEST_F(SaversTest, ADamagedSubSaverTextIsLoggedAndTheObjectKeepsItsTemplateState) {
    EnterScene("Scene1_Farm");
    BuildableItemBase* lamp = PlaceAt("Lamp", 2, 2);
    BuildableItemBase* chair = PlaceAt("Chair", 3, 2);
    BuildableItemBase* machine = PlaceAt("Cheese Maker", 4, 2);
    ASSERT_TRUE(lamp && chair && machine);
    const std::string chairText = chair->GetDataToSaveString();
    // The machine rows each break one part of the record: too few lines, an unknown state name, an
    // unreadable time, a flag of yes, an amount of x, and an item the database doesn't have. The
    // chair's record points at position 9 in an empty list of values.
    const struct {
        BuildableItemBase* object;
        std::string text;
    } cases[] = {
        {lamp, "{not json"},
        {lamp, chairText},  // another saver's record
        {chair,
         R"({"m_ObjectType": "RotationDirectionSaver+SaveData", "m_ValueHashes": [1], "m_ValuePositions": [9], "m_Values": []})"},
        {machine, inv::WrapToJson(DelayedCraftingSaver::SaveData{"NULL\n2\nTrue\n"})},
        {machine, inv::WrapToJson(DelayedCraftingSaver::SaveData{"NULL\nWorking\nTrue\nCheese\nNULL\nNULL\n"})},
        {machine, inv::WrapToJson(DelayedCraftingSaver::SaveData{"soon\n1\nFalse\nNULL\nNULL\nNULL\n"})},
        {machine, inv::WrapToJson(DelayedCraftingSaver::SaveData{"NULL\n1\nyes\nNULL\nNULL\nNULL\n"})},
        {machine, inv::WrapToJson(DelayedCraftingSaver::SaveData{"NULL\n2\nTrue\nCheese\nx|Cheese\nNULL\n"})},
        {machine, inv::WrapToJson(DelayedCraftingSaver::SaveData{"NULL\n2\nTrue\nCheese\n2|Gold Bar\nNULL\n"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        c.object->LoadData(c.text);
        EXPECT_TRUE(log.Contains("keeps its state")) << "logged";
    }
    EXPECT_TRUE(LampIsOn(*lamp));
    EXPECT_EQ(chair->GetComponent<TurningSeat>()->facing, Direction::Down);
    // Several of the texts carry state 2 or True, so a half-applied record would show up here.
    EXPECT_EQ(machine->GetComponent<Machine>()->state, State::PreparingToCraft);
    EXPECT_FALSE(machine->GetComponent<Machine>()->hasItemForProduction);

    // The empty text means nothing was saved: silently nothing.
    LogCapture quiet;
    lamp->LoadData("");
    EXPECT_FALSE(quiet.Contains("keeps its state"));
}

// The six lines are, in order, the fuel's expiry time, the state's number, the flag for an item in
// production, the recipe's name, the amount and item joined by a bar, and the time the product is
// ready. Each line ends in a line break, the last one too.
TEST_F(SaversTest, TheMachineWritesSixLinesWithNullWhereThereIsNothing) {
    EnterScene("Scene1_Farm");
    Machine& m = *PlaceAt("Cheese Maker", 4, 2)->GetComponent<Machine>();
    const InvItemAmount cheese(InvRegistry::GetItemDefinition(std::string_view("Cheese")), 2);

    EXPECT_EQ(DelayedCraftingSaver::WriteLines(m), "NULL\n1\nFalse\nNULL\nNULL\nNULL\n") << "an empty machine";

    m.SetState(Later(60), State::InCrafting, true, std::string("Cheese"), cheese, Later(30));
    EXPECT_EQ(DelayedCraftingSaver::WriteLines(m),
              Later(60).ToString() + "\n2\nTrue\nCheese\n2|Cheese\n" + Later(30).ToString() + "\n");

    // Crafted: the ready time is known but not written.
    m.SetState(std::nullopt, State::CraftedItem, true, std::string("Cheese"), cheese, Later(30));
    const std::string crafted = DelayedCraftingSaver::WriteLines(m);
    // The last five characters are NULL and its line break, so the sixth line holds no time
    // although one was passed in.
    EXPECT_EQ(crafted.substr(crafted.size() - 5), "NULL\n");
    EXPECT_FALSE(m.GetComponent<BuildableItemWithSaveData>()->CanBeChopped());

    // Fuel that ran out while the scene was away is needed again at once.
    TimeInfo burntOut = Later(0);
    // Later(0) is the present moment, so going back one hour gives an expiry that has already
    // passed.
    burntOut.RewindHours(1);
    m.SetState(burntOut, State::PreparingToCraft, false, std::nullopt, InvItemAmount(), std::nullopt);
    EXPECT_TRUE(m.needFuel);
    EXPECT_TRUE(m.GetComponent<BuildableItemWithSaveData>()->CanBeChopped());
    m.SetState(Later(60), State::PreparingToCraft, false, std::nullopt, InvItemAmount(), std::nullopt);
    EXPECT_FALSE(m.needFuel);
    EXPECT_EQ(m.GetComponent<BuildableItemWithSaveData>()->CantBeUsedByToolMessage(),
              BrindleMark::TextCatalog::Manager::GetText(
                  std::string_view("Message_DelayedCraftingSaverCantBeUsedByToolMessage")));
}

TEST_F(SaversTest, TheMachineReadsStatesByNumberOrNameAndAZeroAmountAsNoItem) {
    EnterScene("Scene1_Farm");
    const std::string ready = Later(30).ToString();
    // The state may be a number or a name, letter case doesn't matter for it or for the flag, and
    // lines may end in CRLF. The third row has state 2 but NULL as its ready time, and ends up as
    // CraftedItem. In the last row the amount is 0, so the text loads although no item has the
    // name after the bar.
    const struct {
        std::string lines;
        State state;
        bool hasItem;
    } cases[] = {
        {"NULL\n2\nTrue\nCheese\n2|Cheese\n" + ready + "\n", State::InCrafting, true},
        {"NULL\r\nincrafting\r\nTRUE\r\nCheese\r\n2|Cheese\r\n" + ready + "\r\n", State::InCrafting, true},
        // A ready time that passed while the scene was away finishes the product at once.
        {"NULL\n2\nTrue\nCheese\n2|Cheese\nNULL\n", State::CraftedItem, true},
        {"NULL\nCraftedItem\nfalse\nNULL\n0|Anything at all\nNULL\n", State::CraftedItem, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        BuildableItemBase* b = PlaceAt("Cheese Maker", 6, 6);
        ASSERT_NE(b, nullptr);
        LogCapture log;
        b->LoadData(inv::WrapToJson(DelayedCraftingSaver::SaveData{c.lines}));
        EXPECT_FALSE(log.Contains("keeps its state"));
        const Machine& m = *b->GetComponent<Machine>();
        EXPECT_EQ(m.state, c.state);
        EXPECT_EQ(m.hasItemForProduction, c.hasItem);
        if (c.hasItem)
            EXPECT_EQ(m.itemAmountToCraft.amount, 2);
        else
            EXPECT_TRUE(m.itemAmountToCraft.IsEmpty());
        // The rows share cell 6, 6, so the machine is removed and a tick passes before the next
        // one is placed.
        manager->RemoveBuildable(*b);
        Tick();
    }
}

// The save data has one list of records for each item collection, and the item saver holds the
// same item IDs under the plate saver's unique ID. Loading matches the lists to the collections
// and passes over an ID it can't find.
TEST_F(SaversTest, ThePlateHandsItsItemsToTheItemSaverAndSkipsIdsTheDatabaseLost) {
    EnterScene("Scene1_Farm");
    BuildableItemBase* plate = PlaceAt("Cooking Plate", 4, 4);
    ASSERT_NE(plate, nullptr);
    auto& inventory = *plate->GetComponent<InvInventory>();
    inventory.AddItem(*InvRegistry::GetItemDefinition(std::string_view("Carrot")), 2);
    inventory.AddItem(*InvRegistry::GetItemDefinition(std::string_view("Egg")), 1);
    inventory.AddItem(*InvRegistry::GetItemDefinition(std::string_view("Milk")), 4);
    const auto data = plate->GetComponent<CookingBuildableInfoSaver>()->GetSaveData();
    ASSERT_EQ(data.items.size(), 1u);
    ASSERT_EQ(data.items[0].size(), 3u);
    // The fields are item ID, amount and slot. The slot is -1 because no index was set for the
    // carrot.
    EXPECT_EQ(data.items[0][0], BrindleMark::Save::SaveItemInfo(212, 2, -1));
    const std::string key = plate->GetComponent<CookingBuildableInfoSaver>()->ISaveableUniqueID();
    EXPECT_EQ(InventorySystemManagerItemSaver::Instance()->ItemsToSave(key), (std::vector<uint32_t>{212, 213, 210}));

    BuildableItemBase* other = PlaceAt("Cooking Plate", 8, 4);
    // The first list has the lost ID 999 between two known ones. The second list has no collection
    // on the plate to go to, so its milk must not be loaded.
    BrindleMark::Save::SaveItemInfoData saved{{{{212, 2, 0}, {999, 1, 1}, {213, 1, 2}}, {{210, 1, 0}}}};
    LogCapture log;
    other->LoadData(inv::WrapToJson(saved));
    EXPECT_EQ(CountLines(log, "Saved Item ID  999 could not be retrieved from the Inventory System Manager"), 2u)
        << "once by the plate, once by its slot memory";
    EXPECT_TRUE(log.Contains("Item Collection from save data is missing in the scene."));
    const auto& loaded = *other->GetComponent<InvInventory>();
    EXPECT_EQ(loaded.GetItemAmount(*InvRegistry::GetItemDefinition(std::string_view("Carrot"))), 2);
    EXPECT_EQ(loaded.GetItemAmount(*InvRegistry::GetItemDefinition(std::string_view("Egg"))), 1);
    EXPECT_EQ(loaded.GetItemAmount(*InvRegistry::GetItemDefinition(std::string_view("Milk"))), 0);
    EXPECT_EQ(other->GetComponent<InventoryIndexesInfo>()->GetIndex(*InvRegistry::GetItem(213)), 2);
    EXPECT_FALSE(other->CanBeChopped());
    EXPECT_EQ(other->CantBeUsedByToolMessage(),
              BrindleMark::TextCatalog::Manager::GetText(std::string_view("Message_SomethingOnCookingPlate")));
}

TEST_F(SaversTest, RemovalFollowsTheSaverAndAFixtureNeverGoes) {
    EnterScene("Scene1_Farm");
    GameObject* o = GameObject::Create("NoSaver");
    auto* plain = o->AddComponent<BuildableItemWithSaveData>();
    EXPECT_EQ(plain->GetDataToSaveString(), "");
    plain->LoadData("anything");
    EXPECT_TRUE(plain->CanBeChopped());
    EXPECT_EQ(plain->CantBeUsedByToolMessage(), "");
    plain->buildedAtCompilationTimeAndWontBeSaved = true;
    EXPECT_FALSE(plain->CanBeChopped());

    // Multi-cell objects, the host among them, ask their saver too.
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind);
        GameObject* big = GameObject::Create("Big");
        BuildableItemWithSaveData* item =
            kind == 0
                ? static_cast<BuildableItemWithSaveData*>(big->AddComponent<BuildableRotatableMulticellularItem>())
                : big->AddComponent<BuildableRotatableMulticellularWhichAllowsToPlaceOtherBuildables>();
        auto* inventory = big->AddComponent<InvInventory>();
        // The saver is added after the item here, while the gate below needs its saver first.
        big->AddComponent<CookingBuildableInfoSaver>();
        EXPECT_TRUE(item->CanBeChopped());
        inventory->AddItem(*InvRegistry::GetItemDefinition(std::string_view("Egg")), 1);
        EXPECT_FALSE(item->CanBeChopped());
    }
}

// Runs both values and sets the copy to the opposite beforehand, so the expected state can come
// only from the loaded text.
TEST_F(SaversTest, AGateStoredOpenLoadsOpenThroughItsSetter) {
    EnterScene("Scene1_Farm");
    auto make = [](const char* name) {
        GameObject* o = GameObject::Create(name);
        o->AddComponent<GenerateGUID>();
        o->AddComponent<DoorInfoSaver>();  // the gate takes its saver when it wakes
        return o->AddComponent<DoorBuildableItem>();
    };
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        DoorBuildableItem* gate = make("Gate");
        gate->SetIsOpened(open);
        const std::string text = gate->GetDataToSaveString();
        DoorBuildableItem* copy = make("GateCopy");
        copy->SetIsOpened(!open);
        copy->LoadData(text);
        EXPECT_EQ(copy->IsOpened(), open);
    }
}

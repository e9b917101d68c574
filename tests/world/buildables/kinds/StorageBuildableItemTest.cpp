/*
 * Checks when a storage object may be removed and what it tells the player when it may not.
 * Removal depends on the inventory being empty and on the object not being a built-in fixture. The
 * refusal text is made from the stacks found inside at the moment of asking. The last test takes a
 * filled chest through a scene change and expects the same id, contents and refusal.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "KindsFixture.h"
#include "platform/inventory/InvInventory.h"
#include "player/movement/MovementInfo.h"
#include "world/buildables/kinds/StorageBuildableItem.h"

using namespace engine;
using namespace kindstest;

namespace {

using StorageBuildableItemTest = KindsTest;

}  // namespace

TEST_F(StorageBuildableItemTest, RefusesRemovalWhileAnythingIsInsideAndNamesEveryStack) {
    struct Case {
        const char* name;
        // Seven wheat therefore fill one stack of 5 and one of 2, and the message names the wheat
        // twice: it lists stacks, not distinct items.
        std::vector<std::pair<const char*, int>> contents;  // stacks hold at most 5 food
        bool removable;
        const char* message;
    };
    const Case cases[] = {
        {"empty", {}, true, ""},
        {"one stack", {{"Wheat", 3}}, false, "One inside: Golden wheat"},
        {"two stacks of one item", {{"Wheat", 7}}, false, "Several inside: Golden wheat, Golden wheat"},
        {"two items", {{"Bread", 1}, {"Wheat", 2}}, false, "Several inside: Fresh bread, Golden wheat"},
        // An item without a text keeps its place in the list as an empty name.
        {"a name without a text", {{"Pig slop", 1}, {"Hay", 1}}, false, "Several inside: , Hay"},
    };
    int x = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own chest one column further right, from x = 2 to x = 6, so no case
        // meets the contents or the cell of an earlier one.
        auto* storage = Place<StorageBuildableItem>("Sturdy Chest", x++, 2);
        ASSERT_NE(storage, nullptr);
        ASSERT_TRUE(storage->inventory);
        for (const auto& [item, amount] : c.contents) storage->inventory->AddItem(Definition(item), amount);
        EXPECT_EQ(storage->CanBeChopped(), c.removable);
        EXPECT_EQ(storage->CantBeUsedByToolMessage(), c.message);
        // Asked again, the text is built anew, not appended to the last one.
        EXPECT_EQ(storage->CantBeUsedByToolMessage(), c.message);
    }
}

TEST_F(StorageBuildableItemTest, EmptiedStorageMayGoButAFixtureNeverDoes) {
    auto* storage = Place<StorageBuildableItem>("Sturdy Chest", 4, 4);
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->CountOfSlotsInStorage(), 12);
    storage->inventory->AddItem(Definition("Bread"), 1);
    ASSERT_FALSE(storage->CanBeChopped());
    storage->inventory->RemoveItem(Definition("Bread"), 1);
    EXPECT_TRUE(storage->CanBeChopped());
    EXPECT_EQ(storage->CantBeUsedByToolMessage(), "");

    // The chest is empty by now, so the refusal can come only from this flag, not from the
    // contents.
    storage->buildedAtCompilationTimeAndWontBeSaved = true;
    EXPECT_FALSE(storage->CanBeChopped());
}

TEST_F(StorageBuildableItemTest, ItsContentsRideInItsRecordThroughTheSaver) {
    auto* storage = Place<StorageBuildableItem>("Sturdy Chest", 6, 6);
    ASSERT_NE(storage, nullptr);
    storage->inventory->AddItem(Definition("Wheat"), 4);
    // Copied as a string before the scene is left, so the comparison below needs nothing from the
    // old object.
    const std::string id = IdOf(*storage);

    LeaveScene("Scene1_Farm");
    FreshGrid();
    EnterScene("Scene1_Farm");
    const auto stored = manager->FindBuildings(BuildableItemType::SturdyChest);
    ASSERT_TRUE(stored && stored->size() == 1);
    auto* back = dynamic_cast<StorageBuildableItem*>(stored->front());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(IdOf(*back), id);
    EXPECT_EQ(back->inventory->GetItemAmount(Definition("Wheat")), 4);
    EXPECT_FALSE(back->CanBeChopped());

    // Refused removal changes nothing; the tool asks first, so Chop is never reached.
    EXPECT_EQ(back->CantBeUsedByToolMessage(), "One inside: Golden wheat");
}

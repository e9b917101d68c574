/*
 * Runs the kinds against the bundled content. One test places an item of each listed kind on the
 * farm, then checks the restriction and category data behind the trough and the candle. The other
 * takes objects the farm scene already holds, changes their state, leaves and re-enters the scene,
 * and finds them again by type to read that state back. Captured error logs count as results too,
 * so a missing sprite or template fails a test even when the object still gets built.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "../BuildablesFixture.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemCategory.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/render/SpriteRenderer.h"
#include "world/buildables/kinds/AnimalTroughBuildableItem.h"
#include "world/buildables/kinds/DoorBuildableItem.h"
#include "world/buildables/kinds/LockedChestBuildableItem.h"
#include "world/buildables/kinds/MusicInstrumentBuildableItem.h"
#include "world/buildables/kinds/StorageBuildableItem.h"
#include "world/buildables/placement/BuildableRestrictionBase.h"

using namespace engine;
using namespace buildablestest;
using BrindleMark::WordIDs;
using BrindleMark::TextCatalog::Manager;

namespace {

using KindsContentTest = BundledContentBuildablesTest;

// Content errors (unknown components, missing references, sprites or templates) logged so far.
std::string ContentErrors(const LogCapture& cap) {
    std::string found;
    // Only error-level lines count, and their texts are joined, so a comparison with an empty
    // string prints the offending lines when it fails.
    for (const auto& line : cap.Lines())
        if (line.level == LogLevel::Error &&
            (line.text.find("Content error") != std::string::npos || line.text.find("not found") != std::string::npos))
            found += line.text + "\n";
    return found;
}

// Null both when no such object exists under Buildings and when it lacks the component, so one
// assertion covers either failure.
template <class T>
T* Named(const std::string& name) {
    GameObject* o = GameObject::Find("Buildings/" + name);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

TEST_F(KindsContentTest, EveryKindHasItsItemAndTemplateAndBuildsWithoutContentErrors) {
    const std::pair<BuildableItemType, const char*> kinds[] = {
        {BuildableItemType::WoodenDoor, "Wooden Door"},   {BuildableItemType::WoodenChest, "Chest"},
        {BuildableItemType::SturdyChest, "Sturdy Chest"}, {BuildableItemType::LockedChest, "Locked Chest"},
        {BuildableItemType::AnimalTrough, "Trough"},      {BuildableItemType::FootPiano, "Piano"},
        {BuildableItemType::WoodenTable, "Wooden Table"}, {BuildableItemType::Candle, "Candle"},
        {BuildableItemType::StoneRoad, "Stone Road"},
    };
    EnterScene("Scene1_Farm");
    // Nine kinds from x 20 in steps of 5 end at x 60. The step is wider than the four-column
    // trough, so neighbours don't overlap.
    int x = 20;
    for (const auto& [type, item] : kinds) {
        SCOPED_TRACE(item);
        const auto* definition = manager->GetDefinition(type);
        ASSERT_NE(definition, nullptr);
        EXPECT_EQ(definition->name(), item);
        // A new capture for each kind ties an error to the item named in the trace. It is read
        // after a frame has run, so errors from the first update count too.
        LogCapture cap;
        BuildableItemBase* placed = PlaceAt(item, x, 21);
        x += 5;
        Tick();
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->type, type);
        EXPECT_EQ(ContentErrors(cap), "");
    }

    // The trough stands only in a coop, four columns wide, and holds only animal food.
    const auto& trough = *InvRegistry::GetItemDefinition(std::string_view("Trough"))->DefaultItem();
    // ForItem also reports through this flag, which starts false, so a true value can only come
    // from the call.
    bool named = false;
    EXPECT_NE(BuildableRestrictionBase::ForItem(trough, named), nullptr);
    EXPECT_TRUE(named);
    EXPECT_FALSE(ValidateBuildableRestriction(trough).first) << "outdoors";
    const auto* animalFood = InvRegistry::GetItemCategory(std::string_view("EatableByAnimals"));
    for (const char* food : {"Hay", "Bird food", "Pig slop"})
        EXPECT_TRUE(animalFood->InherentlyContains(*InvRegistry::GetItemDefinition(std::string_view(food)))) << food;

    // A candle may stand on the wooden table.
    const auto* candle = InvRegistry::GetItemDefinition(std::string_view("Candle"));
    const auto* table = InvRegistry::GetItemDefinition(std::string_view("Wooden Table"));
    const auto* canBeBuildOn = InvRegistry::GetItemCategory(std::string_view("CanBeBuildOn"));
    // The two checks together show inheritance: the categories differ, yet the item is contained.
    EXPECT_NE(candle->GetCategory(), canBeBuildOn) << "a parent of the candle's category, not the category";
    EXPECT_TRUE(canBeBuildOn->InherentlyContains(*candle));
    std::vector<const InvItemCategory*> together;
    ASSERT_TRUE(candle->DefaultItem()->TryGetAttributeValue("CategoriesWhichCanBeUsedTogether", together));
    EXPECT_EQ(together, std::vector<const InvItemCategory*>{table->GetCategory()});
}

TEST_F(KindsContentTest, TheFarmsGateChestsTroughAndPianoWorkAndComeBackFromTheirRecord) {
    // Starts before the scene is entered, so errors logged while the scene is built are caught.
    LogCapture cap;
    EnterScene("Scene1_Farm");
    EXPECT_EQ(ContentErrors(cap), "");
    auto* gate = Named<DoorBuildableItem>("FenceGate");
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(Cell(4, 20)->isNPCObstacle) << "the gate starts closed";
    gate->SetIsOpened(true);
    EXPECT_FALSE(Cell(4, 20)->isNPCObstacle);
    EXPECT_TRUE(Cell(4, 20)->canPlaceFurniture) << "as the farm's grid authors it";
    EXPECT_TRUE(Cell(3, 20)->isNPCObstacle && Cell(5, 20)->isNPCObstacle) << "the fence still blocks";

    auto* storage = Named<StorageBuildableItem>("FarmStorageChest");
    ASSERT_TRUE(storage && storage->inventory);
    // This hay is what later keeps the returned chest from being chopped and gives its message a
    // name.
    storage->inventory->AddItem(*InvRegistry::GetItemDefinition(std::string_view("Hay")), 3);
    auto* trough = Named<AnimalTroughBuildableItem>("FarmTrough");
    ASSERT_TRUE(trough && trough->troughInventory);
    // Bread isn't animal food, so the result is none; the hay added next shows that the trough
    // does take feed.
    EXPECT_TRUE(
        trough->troughInventory->AddItem(*InvRegistry::GetItemDefinition(std::string_view("Bread")), 1).IsNone());
    trough->troughInventory->AddItem(*InvRegistry::GetItemDefinition(std::string_view("Hay")), 4);
    auto* piano = Named<MusicInstrumentBuildableItem>("FarmPiano");
    ASSERT_NE(piano, nullptr);
    piano->SetNotes("C4 D4");

    // Objects found so far belong to the scene being left; from here on only objects looked up
    // again are used.
    LeaveScene("Scene1_Farm");
    EnterScene("Scene1_Farm");
    // Yields null for a missing kind and also for a duplicate, so an object rebuilt twice fails
    // the assertions below.
    const auto only = [&](BuildableItemType type) {
        const auto found = manager->FindBuildings(type);
        return found && found->size() == 1 ? found->front() : nullptr;
    };
    auto* gateBack = dynamic_cast<DoorBuildableItem*>(only(BuildableItemType::WoodenDoor));
    ASSERT_NE(gateBack, nullptr);
    EXPECT_TRUE(gateBack->IsOpened());
    EXPECT_FALSE(Cell(4, 20)->isNPCObstacle);
    EXPECT_TRUE(gateBack->spriteRendererWhenLeftNeighborFence->enabled()) << "rebuilt fences are its neighbours";
    EXPECT_TRUE(gateBack->spriteRendererWhenRightNeighborFence->enabled());

    auto* storageBack = dynamic_cast<StorageBuildableItem*>(only(BuildableItemType::SturdyChest));
    ASSERT_NE(storageBack, nullptr);
    EXPECT_FALSE(storageBack->CanBeChopped());
    // Three units of hay are one kind of item, so the singular text is expected, followed by the
    // hay's name.
    EXPECT_EQ(
        storageBack->CantBeUsedByToolMessage(),
        Manager::GetText(WordIDs::Message_StorageCantDestoryObjectInside) + Manager::GetInventoryItemNameText("Hay"));
    // The comparison above would also hold if the name lookup returned nothing on both sides, so
    // the word itself is searched for.
    EXPECT_NE(storageBack->CantBeUsedByToolMessage().find("Hay"), std::string::npos);

    auto* chest = dynamic_cast<LockedChestBuildableItem*>(only(BuildableItemType::LockedChest));
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(chest->CanBeChopped());
    EXPECT_EQ(chest->CantBeUsedByToolMessage(), Manager::GetText(WordIDs::cantChopLockedChest));
    EXPECT_FALSE(chest->CantBeUsedByToolMessage().empty());

    auto* troughBack = dynamic_cast<AnimalTroughBuildableItem*>(only(BuildableItemType::AnimalTrough));
    ASSERT_NE(troughBack, nullptr);
    EXPECT_EQ(troughBack->troughInventory->GetItemAmount(*InvRegistry::GetItemDefinition(std::string_view("Hay"))), 4);
    ASSERT_TRUE(troughBack->foodSpriteRenderer && troughBack->foodSpriteRenderer->sprite());
    // Hay selects the cow feed sprite, so the picture has to be restored along with the contents.
    EXPECT_EQ(troughBack->foodSpriteRenderer->sprite()->name(), "trough_cow_food");

    auto* pianoBack = dynamic_cast<MusicInstrumentBuildableItem*>(only(BuildableItemType::FootPiano));
    ASSERT_NE(pianoBack, nullptr);
    EXPECT_EQ(pianoBack->GetNotes(), "C4 D4");
}

/*
 * Reads item attributes of many types back through the inventory registry and checks which level
 * supplies a value when several define it. Most lookups go by item name to a definition and on to
 * its default item, whose typed getters turn the stored value into the type asked for. An enum and
 * a nested struct declared here stand for types the game itself would add. One test swaps in a
 * small database of its own, so the registry is reset around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InventoryFramework.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

enum class TestSize { Small, Middle, Big };

// Turns the stored name into the enum value. The match is exact, case included; other text returns
// false and leaves out as it was.
bool InvParseEnum(std::string_view text, TestSize& out) {
    if (text == "Small")
        out = TestSize::Small;
    else if (text == "Middle")
        out = TestSize::Middle;
    else if (text == "Big")
        out = TestSize::Big;
    else
        return false;
    return true;
}

// Visit pairs each stored key with the field it fills, so a key has to be spelled as the data
// spells it, itemDefenition included. The initial values stay in place for a field that is not
// filled.
struct TestCrop {
    std::string itemDefenition;
    int32_t minAmount = 0;
    int32_t maxAmount = 0;
    float probabilityToYieldEachItem = 0;
    template <class V>
    void Visit(V& v) {
        v("itemDefenition", itemDefenition);
        v("minAmount", minAmount);
        v("maxAmount", maxAmount);
        v("probabilityToYieldEachItem", probabilityToYieldEachItem);
    }
};

// Holds a list of visitable structs, so reading one vein goes through this Visit and then through
// TestCrop's for each crop.
struct TestOreVein {
    int32_t hitPoints = 0;
    std::vector<TestCrop> crops;
    template <class V>
    void Visit(V& v) {
        v("hitPoints", hitPoints);
        v("crops", crops);
    }
};

class InvAttributeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InvRegistry::Reset();
        // The sheet supplies the sprites that the Parsnip attributes refer to by name: four growth
        // stages and the withered one, side by side in steps of 16 pixels.
        Content::RegisterResource(
            "Sprites/Crops", R"({"pixelsPerUnit":16,"sprites":[{"name":"parsnip_0","rect":[0,0,16,16]},)"
                             R"({"name":"parsnip_1","rect":[16,0,16,16]},{"name":"parsnip_2","rect":[32,0,16,16]},)"
                             R"({"name":"parsnip_3","rect":[48,0,16,16]},{"name":"withered","rect":[64,0,16,16]}]})");
    }
    void TearDown() override {
        // Drops the database that a test may have put in use, so the next test doesn't look its
        // items up there.
        InvRegistry::Reset();
        EngineTest::TearDown();
    }
    // Gives the definition's default item, or null for an unknown name; callers assert on the
    // result before using it.
    static std::shared_ptr<InvItem> Item(const std::string& name) {
        const InvItemDefinition* definition = InvRegistry::GetItemDefinition(name);
        return definition ? definition->DefaultItem() : nullptr;
    }
};

// Every value kind the database can hold, read back through an item's lookup.
TEST_F(InvAttributeTest, EveryKindReadsBackFromTheDatabase) {
    struct Case {
        const char* item;
        const char* attribute;
        // The getter's type is fixed at compile time, so each row brings its own lambda and
        // std::function lets them share one table. An ASSERT inside a lambda leaves only that
        // lambda, and the loop goes on to the next row.
        std::function<void(const InvItem&, const char*)> check;
    };
    const Case cases[] = {
        {"Parsnip", "GrowthStages",
         [](const InvItem& i, const char* a) {
             EXPECT_EQ(i.GetAttributeValue<std::vector<int32_t>>(a), (std::vector<int32_t>{1, 2, 2, 3}));
         }},
        {"Tea", "IsDrink", [](const InvItem& i, const char* a) { EXPECT_TRUE(i.GetAttributeValue<bool>(a)); }},
        {"Bread", "HealthPoints",
         [](const InvItem& i, const char* a) { EXPECT_EQ(i.GetAttributeValue<int32_t>(a), 30); }},
        {"Axe", "ItemUseRadius",
         [](const InvItem& i, const char* a) { EXPECT_FLOAT_EQ(i.GetAttributeValue<float>(a), 1.5f); }},
        {"Bread", "Description",
         [](const InvItem& i, const char* a) { EXPECT_EQ(i.GetAttributeValue<std::string>(a), "Tasty bread."); }},
        {"Small Coop", "Size",
         [](const InvItem& i, const char* a) {
             EXPECT_EQ(i.GetAttributeValue<Vector2Int>(a), (Vector2Int{3, 2}));
         }},
        {"Hoe", "ListOfGridPropertyDetailOffsets",
         [](const InvItem& i, const char* a) {
             EXPECT_EQ(i.GetAttributeValue<std::vector<Vector2Int>>(a), (std::vector<Vector2Int>{{0, 0}}));
         }},
        {"Small Coop", "PreviewBuildableSpriteOffset",
         [](const InvItem& i, const char* a) {
             EXPECT_EQ(i.GetAttributeValue<Vector2>(a), (Vector2{0.5f, 0.0f}));
         }},
        {"Sofa", "PreviewBuildableSpriteOffsetsDownLeftUpRight",
         [](const InvItem& i, const char* a) { EXPECT_EQ(i.GetAttributeValue<std::vector<Vector2>>(a).size(), 4u); }},
        {"Parsnip", "WitheredSprite",
         [](const InvItem& i, const char* a) {
             SpriteRef sprite = i.GetAttributeValue<SpriteRef>(a);
             // Guards the dereference below: without a sprite the check ends here.
             ASSERT_TRUE(sprite);
             EXPECT_EQ(sprite->name(), "withered");
         }},
        {"Parsnip", "GrowthStageSprites",
         [](const InvItem& i, const char* a) {
             const auto sprites = i.GetAttributeValue<std::vector<SpriteRef>>(a);
             ASSERT_EQ(sprites.size(), 4u);
             // Index 2 is the third stage, which shows that the list keeps its order.
             EXPECT_EQ(sprites[2]->name(), "parsnip_2");
         }},
        {"Chest", "BuildableItem",
         [](const InvItem& i, const char* a) { EXPECT_EQ(i.GetAttributeValue<InvTemplateName>(a).name, "Chest"); }},
        {"Parsnip", "Effect",
         [](const InvItem& i, const char* a) {
             // Unlike operator[], at() throws when the list has fewer than four names, so a short
             // list fails the test and is not read past its end.
             EXPECT_EQ(i.GetAttributeValue<std::vector<InvTemplateName>>(a).at(3).name, "HarvestEffectWinter");
         }},
        {"Hoe", "Tool",
         [](const InvItem& i, const char* a) { EXPECT_EQ(i.GetAttributeValue<InvAssetName>(a).name, "ToolHoe"); }},
        {"Parsnip Seeds", "Plant",
         [](const InvItem& i, const char* a) {
             const InvItemDefinition* plant = i.GetAttributeValue<const InvItemDefinition*>(a);
             ASSERT_NE(plant, nullptr);
             EXPECT_EQ(plant->name(), "Parsnip");
         }},
        {"Lamp", "CategoriesWhichCanBeUsedTogether",
         [](const InvItem& i, const char* a) {
             const auto categories = i.GetAttributeValue<std::vector<const InvItemCategory*>>(a);
             ASSERT_EQ(categories.size(), 1u);
             EXPECT_EQ(categories[0]->name(), "Fence");
         }},
        {"Bread", "BuyPrice",
         [](const InvItem& i, const char* a) {
             EXPECT_EQ(i.GetAttributeValue<InvCurrencyAmounts>(a).TotalInRoot(), 170u);
         }},
        {"Copper Vein", "ItemSize",
         [](const InvItem& i, const char* a) { EXPECT_EQ(i.GetAttributeValue<TestSize>(a), TestSize::Middle); }},
        {"Copper Vein", "OreVeinInfo",
         [](const InvItem& i, const char* a) {
             TestOreVein vein;
             // The whole struct is filled in one read; the second crop is then checked to show
             // that the list inside it was read too, past its first element.
             ASSERT_TRUE(i.TryGetAttributeValue(a, vein));
             EXPECT_EQ(vein.hitPoints, 4);
             ASSERT_EQ(vein.crops.size(), 2u);
             EXPECT_EQ(vein.crops[1].itemDefenition, "Copper Ore");
             EXPECT_EQ(vein.crops[1].maxAmount, 3);
         }},
    };
    for (const Case& c : cases) {
        // All rows fail on the same lines, so the trace adds the item and attribute to the
        // message.
        SCOPED_TRACE(std::string(c.item) + " / " + c.attribute);
        const auto item = Item(c.item);
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->HasAttribute(c.attribute));
        c.check(*item, c.attribute);
    }
}

TEST_F(InvAttributeTest, AbsentAndMismatchedValuesAreNotDefaults) {
    const auto breadItem = Item("Bread");
    ASSERT_TRUE(breadItem);
    const InvItem& bread = *breadItem;
    // Starts at 7, a value no read here should produce, so a failed read that wrote a zero or a
    // default would show.
    int32_t value = 7;
    EXPECT_FALSE(bread.HasAttribute("GrowthStages"));
    EXPECT_FALSE(bread.TryGetAttributeValue("GrowthStages", value));
    EXPECT_EQ(value, 7);

    // Capturing starts after the absent attribute was tried, so the message found below comes from
    // the type mismatch.
    LogCapture cap;
    EXPECT_FALSE(bread.TryGetAttributeValue("Description", value));  // text asked as int
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(cap.Contains("Description"));
}

TEST_F(InvAttributeTest, ItemOverridesDefinitionAndDefinitionOverridesCategory) {
    // Armor is 1 in Base and 5 on the helmet itself; Quality is 2 in Base and 3 in Helmets, with
    // none on the helmet. Each lookup thus has a nearer and a farther value to choose between.
    auto db = InvDatabaseLoader::LoadFromText(R"({
        "categories": [{"id": 1, "name": "Base", "attributes": {"Armor": {"Int": 1}, "Quality": {"Int": 2}}},
                       {"id": 2, "name": "Helmets", "parents": ["Base"], "attributes": {"Quality": {"Int": 3}}}],
        "items": [{"id": 10, "name": "Helmet", "category": "Helmets", "mutable": true,
                   "attributes": {"Armor": {"Int": 5}}}]})");
    // From here on names are looked up in this small database, until TearDown resets the registry.
    InvRegistry::Use(db);
    const InvItemDefinition& helmet = *InvRegistry::GetItemDefinition("Helmet");
    EXPECT_EQ(helmet.GetAttributeValue<int32_t>("Armor"), 5);    // definition over category
    EXPECT_EQ(helmet.GetAttributeValue<int32_t>("Quality"), 3);  // category over its parent

    auto item = InvRegistry::CreateItem(helmet);
    ASSERT_TRUE(item->OverrideAttribute("Armor", InvAttributeValue::FromInt(9)));
    EXPECT_EQ(item->GetAttributeValue<int32_t>("Armor"), 9);
    // The override belongs to the created item alone: the definition's default item still reads 5.
    EXPECT_EQ(helmet.DefaultItem()->GetAttributeValue<int32_t>("Armor"), 5);
    EXPECT_FALSE(item->ValueEquivalentTo(*helmet.DefaultItem()));
    // Taking the override away uncovers the definition's 5 again, which makes the two items equal
    // in value once more.
    EXPECT_TRUE(item->RemoveOverride("Armor"));
    EXPECT_TRUE(item->ValueEquivalentTo(*helmet.DefaultItem()));
}

}  // namespace

/*
 * Checks how item databases are read from JSON, from damaged text up to the shipped content. The
 * loader reports problems through the log and still returns a database, so the tests open a
 * LogCapture before loading and then look at both the messages and what was kept. Single attribute
 * values are also parsed on their own through ParseAttributeValue. The last test loads the real
 * resource and follows names from one entry to another, such as from a seed to its crop.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Log.h"
#include "platform/inventory/InventoryFramework.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace {

using namespace engine;

// One good entry of each kind next to broken ones: the broken ones are logged by name and
// left out, everything else loads and resolves.
TEST(InvDatabaseLoaderTest, BrokenEntriesAreLoggedAndTheRestLoads) {
    // Faults come in two strengths. A bad id, name, kind, stack or amount costs the whole entry,
    // while a bad category parent, currency parent or item reference inside an attribute costs
    // just that link. Silver, Loop, Loop2 and AlsoFine therefore survive their faults.
    const char* text = R"({
      "categories": [
        {"id": 1, "name": "Good"},
        {"id": 1, "name": "SameId"},
        {"name": "NoId"},
        {"id": 2, "name": "Loop", "parents": ["Loop2"]},
        {"id": 3, "name": "Loop2", "parents": ["Loop", "Nowhere"]}
      ],
      "currencies": [{"id": 1, "name": "Bronze"}, {"id": 2, "name": "Silver", "parent": "Copper", "rate": 100},
                     {"id": 3, "name": "Bad", "rate": -4}],
      "items": [
        {"id": 10, "name": "Fine", "category": "Good", "attributes": {"Size": {"IntPair": [1, 2]}}},
        {"id": 11, "name": "WrongKind", "attributes": {"Size": {"IntPair": [1, "2"]}}},
        {"id": 12, "name": "UnknownKind", "attributes": {"Size": {"Matrix": 1}}},
        {"id": 13, "name": "TwoKinds", "attributes": {"Size": {"Int": 1, "Float": 2}}},
        {"id": 14, "name": "Orphan", "category": "Missing"},
        {"id": 15, "name": "Fine"},
        {"id": 10, "name": "TakenId"},
        {"id": 16, "name": "ZeroStack", "stack": 0},
        {"id": 17, "name": "Huge", "attributes": {"Count": {"Int": 99999999999}}},
        42,
        {"id": 18, "name": "AlsoFine", "stack": 3, "attributes": {"Plant": {"ItemDefinition": "Nothing"}}}
      ],
      "recipes": [
        {"id": 1, "name": "Ok", "ingredients": [{"item": "Fine", "amount": 1}], "output": [{"item": "AlsoFine", "amount": 1}]},
        {"id": 2, "name": "Ghost", "ingredients": [{"item": "Nothing", "amount": 1}]},
        {"id": 3, "name": "Negative", "output": [{"item": "Fine", "amount": -1}]}
      ]
    })";
    LogCapture cap;
    auto db = InvDatabaseLoader::LoadFromText(text, "fixture");

    // "'Loop" has no closing quote, so it matches whether the message names Loop or Loop2. "#9" is
    // the bare 42 in the items list: it has no name to report, so it is logged by its position
    // counted from zero.
    for (const char* logged : {"SameId", "NoId", "'Loop", "Nowhere", "Copper", "'Bad'", "WrongKind", "UnknownKind",
                               "Matrix", "TwoKinds", "Orphan", "Missing", "TakenId", "ZeroStack", "Huge", "#9", "Ghost",
                               "Negative", "'Plant' refers to the unknown item 'Nothing'"})
        EXPECT_TRUE(cap.Contains(logged)) << logged;

    ASSERT_NE(db->FindDefinition("Fine"), nullptr);
    // Id 10 and the name Fine are each claimed a second time further down the list. Both lookups
    // must still reach the first entry.
    EXPECT_EQ(db->FindDefinition(10u), db->FindDefinition("Fine"));
    EXPECT_EQ(db->FindDefinition("Fine")->GetAttributeValue<Vector2Int>("Size"), (Vector2Int{1, 2}));
    EXPECT_EQ(db->FindDefinition("AlsoFine")->StackSizeLimit(), 3);
    // Fine and AlsoFine remain. AlsoFine stays although its Plant attribute names an item that
    // does not exist.
    EXPECT_EQ(db->Definitions().size(), 2u);
    EXPECT_EQ(db->Categories().size(), 3u);  // Good, Loop, Loop2: only the cycle-closing link is dropped
    const InvItemCategory& loop = *db->FindCategory("Loop");
    const InvItemCategory& loop2 = *db->FindCategory("Loop2");
    // Loop and Loop2 name each other as parent. Exactly one direction may hold after loading: if
    // both did, the cycle would still be there, and if neither did, too much was cut.
    EXPECT_NE(loop.DescendsFrom(loop2), loop2.DescendsFrom(loop));
    // The unknown parent Copper is dropped but the currency itself loads, so it ends up without a
    // parent.
    EXPECT_EQ(db->FindCurrency("Silver")->Parent(), nullptr);
    ASSERT_NE(db->FindRecipe("Ok"), nullptr);
    EXPECT_EQ(db->FindRecipe("Ok")->MainOutput().Definition(), db->FindDefinition("AlsoFine"));
    // Ghost uses an unknown item and Negative a negative amount; each loses the whole recipe.
    EXPECT_EQ(db->Recipes().size(), 1u);
}

// Saved attribute values read back as JSON says, whichever way the reader takes.
TEST(InvDatabaseLoaderTest, SavedNumbersAndTextsReadAsJsonSaysTheyDo) {
    // When reads is false the parse must fail, and value is left empty because it is not compared.
    struct Case {
        const char* kind;
        const char* json;
        bool reads;
        InvAttributeValue value;
    };
    // JSON allows no leading zero, plus sign or lone minus, but does allow space after a value.
    // The integer rows also sit on the 32-bit edge: -2147483648 reads and 2147483648 does not. The
    // lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int literal.
    // In the text rows the doubled backslashes hand the escapes to the reader, which has to decode
    // them.
    const Case cases[] = {
        {"Int", "12", true, InvAttributeValue::FromInt(12)},
        {"Int", "-2147483648", true, InvAttributeValue::FromInt(-2147483647 - 1)},
        {"Int", "0", true, InvAttributeValue::FromInt(0)},
        {"Int", "007", false, {}},
        {"Int", "+5", false, {}},
        {"Int", "-", false, {}},
        {"Int", "2147483648", false, {}},
        {"Int", "12 ", true, InvAttributeValue::FromInt(12)},
        {"Int", "1x", false, {}},
        {"Text", "\"no. 5\"", true, InvAttributeValue::FromText("no. 5")},
        {"Text", "\"\"", true, InvAttributeValue::FromText("")},
        {"Text", "\"a\\\"b\"", true, InvAttributeValue::FromText("a\"b")},
        {"Text", "\"caf\\u00e9\"", true, InvAttributeValue::FromText("caf\u00e9")},
        {"Text", "\"open", false, {}},
        {"Text", "\"a\"b\"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.json);
        InvAttributeValue value;
        std::string error;
        EXPECT_EQ(InvDatabaseLoader::ParseAttributeValue(c.kind, c.json, value, error), c.reads) << error;
        if (c.reads) {
            EXPECT_EQ(value, c.value);
        }
    }
}

TEST(InvDatabaseLoaderTest, UnreadableTextGivesAnEmptyDatabase) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // The first two texts do not parse at all. The third is valid JSON with the wrong root, and
    // the fourth has the right root but an object where a list belongs, so each stage has its own
    // message.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"{\"items\": [", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {"{\"items\": {\"id\": 1}}", "\"items\" is not a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture cap;
        auto db = InvDatabaseLoader::LoadFromText(c.text);
        // Failure is told through the log and an empty database, not through a null pointer.
        ASSERT_NE(db, nullptr);
        EXPECT_TRUE(db->Definitions().empty());
        EXPECT_TRUE(cap.Contains(c.logged));
    }
    // Deep nesting is refused before any tree is built.
    LogCapture cap;
    // The brackets balance, so the text is well-formed and its depth alone is the reason for
    // refusing it.
    auto db = InvDatabaseLoader::LoadFromText(std::string(100000, '[') + std::string(100000, ']'));
    EXPECT_TRUE(db->Definitions().empty());
    EXPECT_TRUE(cap.Contains("not valid JSON"));
}

// The shipped database: the names the game looks up exist and are wired as placing expects.
class InvContentDatabaseTest : public testsupport::EngineTest {};

TEST_F(InvContentDatabaseTest, ShippedDatabaseLoadsCleanlyWithTheGameNames) {
    // The root has to be set before LoadResource, which takes no path of its own.
    Content::SetRoot(testsupport::ContentDir());
    LogCapture cap;
    auto db = InvDatabaseLoader::LoadResource();
    // These two checks search for words in the log, so they are tied to how the loader phrases its
    // messages.
    EXPECT_FALSE(cap.Contains("skipped")) << "every entry of the shipped database loads";
    EXPECT_FALSE(cap.Contains("unknown")) << "every name inside an attribute resolves";
    for (const char* name :
         {"Reapable", "Pickaxe Respondent Item", "Buildable", "BuildableRotatable", "BuildableRotatableMulticellular",
          "Animal", "Quest Item", "EatableByAnimals", "Eatable", "Pickupable", "Wearable", "Foot Wear", "Head Wear",
          "Bottoms", "Chest Wear", "Shield", "IExperienceGiver", "CanBeBuildOn", "Axe"})
        EXPECT_NE(db->FindCategory(name), nullptr) << name;
    for (const char* name : {"Gold", "Silver", "Bronze"}) EXPECT_NE(db->FindCurrency(name), nullptr) << name;
    // Values are counted in the root currency, Bronze: one gold is 10000 of them.
    EXPECT_EQ(db->FindCurrency("Gold")->ValueInRoot(), 10000u);
    EXPECT_EQ(db->RootCurrency(), db->FindCurrency("Bronze"));

    const InvItemCategory& buildable = *db->FindCategory("Buildable");
    for (const auto* definition : db->DefinitionsOfCategory(buildable)) {
        SCOPED_TRACE(definition->name());
        EXPECT_TRUE(definition->HasAttribute("BuildableItem"));
        EXPECT_TRUE(definition->HasAttribute("Size"));
    }
    EXPECT_TRUE(db->FindCategory("CanBeBuildOn")->InherentlyContains(*db->FindDefinition("Lamp")));
    // Every seed names a crop that can be drawn: stages and one sprite per stage.
    for (const auto* seed : db->DefinitionsOfCategory(*db->FindCategory("Seeds"))) {
        SCOPED_TRACE(seed->name());
        const InvAttributeValue* plant = seed->FindAttribute("Plant");
        ASSERT_NE(plant, nullptr);
        // The attribute holds the crop as an item name, so a second lookup is needed to reach its
        // definition.
        const InvItemDefinition* crop = db->FindDefinition(*plant->As<std::string>());
        ASSERT_NE(crop, nullptr);
        const auto* stages = crop->FindAttribute("GrowthStages")->As<std::vector<int32_t>>();
        const auto* sprites = crop->FindAttribute("GrowthStageSprites")->As<std::vector<std::string>>();
        // As gives a pointer that has to be checked before use. The sizes are compared below
        // because stages and sprites are matched by position.
        ASSERT_TRUE(stages && sprites);
        EXPECT_FALSE(stages->empty());
        EXPECT_EQ(stages->size(), sprites->size());
        EXPECT_TRUE(crop->HasAttribute("WitheredSprite"));
    }
}

}  // namespace

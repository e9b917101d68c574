/*
 * Covers how loose items are dropped, stored per scene and made again. Storing turns the live item
 * objects into records, wraps them as JSON text and keeps that text under the scene's name.
 * Restoring reads the text, removes the live items and creates new ones from the template of each
 * record's category. A missing or unreadable record leaves the scene as it is, and inside the
 * dungeon neither step does anything. Most checks compare listings of the lying items before and
 * after.
 */
#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"
#include "world/items/ItemsTestSupport.h"
#include "world/items/OreHitPoints.h"
#include "world/items/SceneItemsManager.h"

using namespace engine;
using itemstest::LyingItems;

namespace {

class SceneItemsManagerTest : public testsupport::EngineTest {
protected:
    SceneItemsManager* manager = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        itemstest::RegisterItemContent();
        // The first literal stops inside the components array, after a comma, so the shared
        // manager component can follow it and the last literal closes the scene.
        Content::RegisterScene("Managers", std::string(R"({"objects": [{"name": "SceneItemsManager", "components": [
            {"type": "GenerateGUID", "GUID": "5b0f3f8e-7c1e-4d2a-9b61-0c4e2a7d9f10"}, )") +
                                               itemstest::kSceneItemsManagerComponent + "]}]}");
        // A scene as authored: a parent for dropped items and two stones lying about.
        Content::RegisterScene("Meadow", R"({"objects": [
            {"name": "Items", "tag": "ItemsParentTransform"},
            {"name": "Boulder", "position": [1, 1, 0], "components": [{"type": "InvItemObject", "item": "Stone", "amount": 1}]},
            {"name": "Twig", "position": [2, 1, 0], "components": [{"type": "InvItemObject", "item": "Wood", "amount": 2}]}]})");
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Managers")));
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Meadow")));
        SceneManager::SetActiveScene(SceneManager::GetSceneByName("Meadow"));
        // The scenes are loaded directly through the scene manager, so the test raises the
        // after-load event itself once Meadow is loaded and active.
        EventHandler::CallAfterSceneLoadEvent("Meadow");
        manager = SceneItemsManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        EngineTest::TearDown();
        InvRegistry::Reset();
    }

    // The lookup result is dereferenced unchecked, so only names from the test database may be
    // passed.
    static const InvItemDefinition& Definition(const char* name) { return *InvRegistry::GetItemDefinition(name); }

    // Walks from the scene's save to its string dictionary and then to the manager's key. A gap at
    // any level gives an empty string, so callers cannot tell a missing save from an empty text.
    std::string StoredText(const std::string& scene) const {
        const SceneSave* save = manager->GetGameObjectSave()->sceneData.Find(scene);
        if (!save || !save->stringDictionary) return {};
        const std::string* text = save->stringDictionary->Find("SceneItemsManager");
        return text ? *text : std::string();
    }
    // Writes a record without going through the manager and replaces the scene's whole save. This
    // lets a test plant entries such as an absent element or an unknown category.
    void StoreRecord(const std::string& scene, const SceneItemsManager::ItemsSaveData& data) {
        SceneSave save;
        save.Strings().Set("SceneItemsManager", inv::WrapToJson(data));
        manager->GetGameObjectSave()->sceneData.Set(scene, std::move(save));
    }
};

TEST_F(SceneItemsManagerTest, CategoriesFollowTheItemsCategoryAndSize) {
    const struct {
        const char* item;
        SceneItemInfo::Category category;
        const char* templateName;
    } cases[] = {
        {"Weed", SceneItemInfo::Category::Reapable, "SceneItemReapable(Clone)"},
        {"Stone", SceneItemInfo::Category::PickaxeMiddle, "SceneItemPickaxeMiddle(Clone)"},
        {"Copper Ore", SceneItemInfo::Category::PickaxeBig, "SceneItemPickaxeBig(Clone)"},  // inherited category
        {"Pebble", SceneItemInfo::Category::PickaxeSmall, "SceneItemPickaxeSmall(Clone)"},  // no size: small
        {"Wood", SceneItemInfo::Category::All, "SceneItem(Clone)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Each item is checked in both directions: first from the dropped object to its category,
        // then from a record of that category to the template it is made from.
        GameObject* dropped = manager->InstantiateSceneItem(Definition(c.item), 1, {0, 0, 0});
        ASSERT_NE(dropped, nullptr);
        EXPECT_EQ(manager->GetCategory(*dropped->GetComponent<InvItemObject>()), c.category);
        // A stored record comes back from the template of its category.
        manager->DestroySceneItems();
        manager->InstantiateSceneItems({SceneItemInfo(c.category, {4, 5, 0}, InvRegistry::CreateItemInfo(c.item, 1))});
        const auto lying = LyingItems();
        // A single entry also shows that the destroy call worked at once. In the first case it had
        // the two authored items to remove as well as the dropped one.
        ASSERT_EQ(lying.size(), 1u);
        EXPECT_NE(lying[0].find(c.templateName), std::string::npos) << lying[0];
        manager->DestroySceneItems();
        // The frame lets pending destruction finish, so the next case starts with no leftovers.
        Tick();
    }
}

TEST_F(SceneItemsManagerTest, LeavingAndReturningGivesBackExactlyWhatWasLeft) {
    // Dropped under the scene's item parent, at the position given (z included).
    GameObject* wood = manager->InstantiateSceneItem(Definition("Wood"), 7, {3.5f, -2.25f, 0.75f});
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->parent(), GameObject::Find("Items"));
    manager->InstantiateSceneItem(Definition("Copper Ore"), 2, {-1, 4, 0});
    // The pickaxe broke the authored boulder this frame: it still holds its stone until the
    // end of the frame, but must not come back.
    Destroy(GameObject::Find("Boulder"));

    // Four item objects exist at this moment, but one is waiting for destruction, so the record
    // must hold three.
    manager->ISaveableStoreScene("Meadow");
    const std::vector<std::string> left = LyingItems();
    ASSERT_EQ(left.size(), 3u);  // the broken boulder is not among them

    // Something else happens to the live scene; the restore puts back exactly the stored set.
    manager->InstantiateSceneItem(Definition("Weed"), 1, {9, 9, 0});
    Tick();
    manager->ISaveableRestoreScene("Meadow");
    // The authored Twig returns as a clone of the plain template, because a record keeps item,
    // amount, place and category but not the object's name. The weed dropped after storing is
    // gone.
    const std::vector<std::string> expected = {
        "Wood 2 @2,1,0 [SceneItem(Clone)]",
        "Wood 7 @3.5,-2.25,0.75 [SceneItem(Clone)]",
        "Copper Ore 2 @-1,4,0 [SceneItemPickaxeBig(Clone)]",
    };
    EXPECT_EQ(LyingItems(), expected);
    // The second comparison, a frame later, shows that no replaced object lingers and no new one
    // is lost when pending destruction is carried out.
    Tick();
    EXPECT_EQ(LyingItems(), expected);
}

TEST_F(SceneItemsManagerTest, AFirstVisitKeepsAuthoredItemsAndAnEmptyRecordRemovesThem) {
    const auto authored = LyingItems();
    ASSERT_EQ(authored.size(), 2u);
    manager->ISaveableRestoreScene("Meadow");  // never stored
    // The listing includes object names, so equality means the authored objects were kept and not
    // swapped for clones.
    EXPECT_EQ(LyingItems(), authored);

    manager->DestroySceneItems();
    // Gone at once for anyone looking later in the frame.
    EXPECT_TRUE(FindObjectsOfType<InvItemObject>().empty());
    // Storing a scene without items writes an empty list, which must stay distinct from having no
    // record. Otherwise a cleared scene would look like a first visit.
    manager->ISaveableStoreScene("Meadow");
    std::optional<std::vector<SceneItemInfo>> items;
    ASSERT_TRUE(manager->GetItemsForScene("Meadow", items, "SceneItemsManager"));
    ASSERT_TRUE(items.has_value());
    EXPECT_TRUE(items->empty());
}

TEST_F(SceneItemsManagerTest, BrokenRecordsAreLoggedAndSkippedAndTheRestComesBack) {
    SceneItemsManager::ItemsSaveData data;
    // The record is built without an item and then given its name by hand, because the registry
    // that creates item infos does not know Moonstone.
    data.items.push_back(SceneItemInfo(SceneItemInfo::Category::All, {1, 2, 0}, {}));
    data.items.back()->itemName = "Moonstone";  // not in the database
    data.items.back()->amount = 3;
    data.items.emplace_back();  // an absent element
    data.items.push_back(
        SceneItemInfo(static_cast<SceneItemInfo::Category>(9), {5, 6, 0}, InvRegistry::CreateItemInfo("Stone", 4)));
    data.items.push_back(
        SceneItemInfo(SceneItemInfo::Category::All, {7, 8, 0}, InvRegistry::CreateItemInfo("Wood", 0)));
    StoreRecord("Meadow", data);

    LogCapture cap;
    manager->ISaveableRestoreScene("Meadow");
    EXPECT_TRUE(cap.Contains("\"Moonstone\" is not in the item database"));
    EXPECT_TRUE(cap.Contains("holds the amount 0"));
    // An unknown category falls back to the plain template.
    const std::vector<std::string> expected = {"Stone 4 @5,6,0 [SceneItem(Clone)]"};
    // Four entries went in and one comes out: the unknown name, the absent element and the zero
    // amount are dropped, while category 9 still yields its stone.
    EXPECT_EQ(LyingItems(), expected);
}

TEST_F(SceneItemsManagerTest, AStoredItemThatCannotBeMadeAgainIsStoredBackAsItWas) {
    SceneItemsManager::ItemsSaveData data;
    data.items.push_back(SceneItemInfo(SceneItemInfo::Category::All, {1, 2, 0}, {}));
    data.items.back()->itemName = "Moonstone";  // not in this database
    data.items.back()->amount = 3;
    data.items.push_back(
        SceneItemInfo(SceneItemInfo::Category::All, {5, 6, 0}, InvRegistry::CreateItemInfo("Stone", 4)));
    StoreRecord("Meadow", data);
    // Only the stone can be made, so the manager has to hold on to the moonstone's record for the
    // next store.
    manager->ISaveableRestoreScene("Meadow");
    ASSERT_EQ(LyingItems(), (std::vector<std::string>{"Stone 4 @5,6,0 [SceneItem(Clone)]"}));

    manager->ISaveableStoreScene("Meadow");
    // Storing twice in a row shows whether the kept record is lost or added again on a repeated
    // store; the total must still be two.
    manager->ISaveableStoreScene("Meadow");
    std::optional<std::vector<SceneItemInfo>> items;
    ASSERT_TRUE(manager->GetItemsForScene("Meadow", items, "SceneItemsManager"));
    ASSERT_EQ(items->size(), 2u) << "the live stone, then the moonstone once";
    EXPECT_EQ((*items)[0].itemName, "Stone");
    EXPECT_EQ((*items)[1].itemName, "Moonstone");
    EXPECT_EQ((*items)[1].amount, 3);
    EXPECT_EQ((*items)[1].position.ToVector3(), (Vector3{1, 2, 0}));
    EXPECT_EQ(manager->GetItemsForScene("Elsewhere", items, "SceneItemsManager"), false);
}

TEST_F(SceneItemsManagerTest, UnreadableOrMissingRecordsCountAsNone) {
    // The variable starts out holding an empty list, so finding no value afterwards proves that
    // the call cleared it.
    std::optional<std::vector<SceneItemInfo>> items = std::vector<SceneItemInfo>{};
    EXPECT_FALSE(manager->GetItemsForScene("Meadow | Barn | 3 4 0", items, "SceneItemsManager"));
    EXPECT_FALSE(items.has_value());

    // The first text is not JSON at all. The second parses, but names another type's data, so the
    // type name has to be checked as well.
    const char* damaged[] = {"not json", R"({"m_ObjectType":"SceneTimeManager+SaveData","m_Version":"3.1"})"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        SceneSave save;
        save.Strings().Set("SceneItemsManager", text);
        manager->GetGameObjectSave()->sceneData.Set("Meadow", std::move(save));
        const auto before = LyingItems();
        LogCapture cap;
        manager->ISaveableRestoreScene("Meadow");
        // A damaged record must be found out before anything is removed, or the authored items
        // would be lost with nothing to replace them.
        EXPECT_EQ(LyingItems(), before);
        EXPECT_TRUE(cap.Contains("not readable"));
        EXPECT_FALSE(manager->GetItemsForScene("Meadow", items, "SceneItemsManager"));
        EXPECT_FALSE(items.has_value());
    }
}

TEST_F(SceneItemsManagerTest, InsideTheDungeonNothingIsStoredOrRestored) {
    auto* dungeon = GameObject::Create("DungeonManager")->AddComponent<BrindleMark::Dungeon::DungeonManager>();
    dungeon->isInDungeon = true;
    manager->ISaveableStoreScene("Meadow");
    // There must be no entry at all, since even an empty record would count as a visited scene
    // without items.
    EXPECT_EQ(manager->GetGameObjectSave()->sceneData.Find("Meadow"), nullptr);

    // The planted record is empty, so a restore would remove the two authored items and a store
    // would write them into the text. Both would show below.
    StoreRecord("Meadow", {});
    const std::string before = StoredText("Meadow");
    manager->ISaveableRestoreScene("Meadow");
    EXPECT_EQ(LyingItems().size(), 2u);
    manager->ISaveableStoreScene("Meadow");
    EXPECT_EQ(StoredText("Meadow"), before);
}

TEST_F(SceneItemsManagerTest, NothingIsDroppedForNoAmount) {
    const auto before = LyingItems();
    LogCapture cap;
    // A scatter force is passed as well, so the zero amount has to be caught before the impulse is
    // applied to an object that was never made.
    EXPECT_EQ(manager->InstantiateSceneItem(Definition("Wood"), 0, {0, 0, 0}, 15), nullptr);
    EXPECT_EQ(cap.Count(LogLevel::Error), 0u);  // a yield of 0 is no mistake
    EXPECT_EQ(manager->InstantiateSceneItem(Definition("Wood"), -2, {0, 0, 0}), nullptr);
    EXPECT_TRUE(cap.Contains("amount -2"));
    EXPECT_EQ(LyingItems(), before);
}

TEST_F(SceneItemsManagerTest, AScatteredDropGetsOneImpulseDrawnXFirst) {
    // The expected values are drawn first, then the same seed is set again so that the manager
    // sees the same sequence. Drawing y first, or drawing anything else before them, would break
    // the match.
    Random::InitState(1234);
    const float x = Random::Range(-15.0f, 15.0f);
    const float y = Random::Range(-15.0f, 15.0f);
    Random::InitState(1234);
    GameObject* dropped = manager->InstantiateSceneItem(Definition("Wood"), 1, {0, 0, 0}, 15);
    ASSERT_NE(dropped, nullptr);
    // An impulse changes velocity by its size divided by the mass. It is read before any tick, so
    // the body's drag has not slowed it yet.
    const Vector2 velocity = dropped->GetComponent<Rigidbody2D>()->velocity();
    const float mass = dropped->GetComponent<Rigidbody2D>()->mass();
    EXPECT_NEAR(velocity.x, x / mass, 1e-4);
    EXPECT_NEAR(velocity.y, y / mass, 1e-4);
}

TEST_F(SceneItemsManagerTest, ThePayloadNamesTheRecordTypesWithoutNamespace) {
    manager->ISaveableStoreScene("Meadow");
    const std::string text = StoredText("Meadow");
    // Saved texts are recognised by this type name, outer and nested type joined by a plus sign,
    // so changing it would make existing records unreadable.
    EXPECT_NE(text.find("\"m_ObjectType\":\"SceneItemsManager+ItemsSaveData\""), std::string::npos) << text;
    // The stored amount and z come back unchanged.
    manager->DestroySceneItems();
    manager->InstantiateSceneItem(Definition("Pebble"), 42, {0.1f, 0.2f, -3.3f});
    manager->ISaveableStoreScene("Meadow");
    std::optional<std::vector<SceneItemInfo>> items;
    ASSERT_TRUE(manager->GetItemsForScene("Meadow", items, "SceneItemsManager"));
    // The second store replaced the first record, so only the pebble is left of what the scene
    // held.
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ((*items)[0].itemName, "Pebble");
    EXPECT_EQ((*items)[0].amount, 42);
    // Pebble has no size attribute, and the small category it gets for that is what the record
    // keeps.
    EXPECT_EQ((*items)[0].category, SceneItemInfo::Category::PickaxeSmall);
    EXPECT_FLOAT_EQ((*items)[0].position.z, -3.3f);
}

}  // namespace

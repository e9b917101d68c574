/*
 * Tests the item manager in a small scene with a clock: dropping an item into the world, and
 * keeping plant sprites in step with the season. Seasonal sprites register with the manager when
 * they start, and the day event makes it refresh them. The tests therefore tick after making a
 * plant, then move the clock or raise the events by hand.
 */
#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "world/items/ItemManager.h"
#include "world/items/ItemSeasonSprite.h"
#include "world/items/ItemsTestSupport.h"
#include "world/time/TimeManager.h"

using namespace engine;

namespace {

class ItemManagerTest : public testsupport::EngineTest {
protected:
    ItemManager* manager = nullptr;
    TimeManager* clock = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // Comes before the scene is loaded, because the ItemManager there refers to the "Item"
        // template.
        itemstest::RegisterItemContent();
        Content::RegisterScene("Managers", R"({"objects": [
            {"name": "ItemManager", "components": [{"type": "ItemManager", "itemTemplate": "Item"}]},
            {"name": "TimeManager", "components": [{"type": "TimeManager"}]}]})");
        // The load is asynchronous, so the singletons below are read only once it has finished and
        // one more tick has passed.
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Managers")));
        Tick();
        manager = ItemManager::Instance();
        clock = TimeManager::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(clock, nullptr);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Reset after the engine has shut down, so item objects are gone before the definitions
        // they refer to.
        InvRegistry::Reset();
    }

    // A seasonal plant: an item object of the given item, and a renderer its sprite follows.
    static SpriteRenderer* Plant(const char* item) {
        // The item and the renderer are in place before ItemSeasonSprite is added, since it needs
        // both. The sprite is not set yet on return; the caller ticks first.
        GameObject* plant = GameObject::Create(std::string("Plant ") + item);
        plant->AddComponent<InvItemObject>()->SetItemInfo(InvRegistry::CreateItemInfo(item, 1));
        auto* renderer = plant->AddComponent<SpriteRenderer>();
        plant->AddComponent<ItemSeasonSprite>();
        return renderer;
    }
    static std::string SpriteName(const SpriteRenderer& r) { return r.sprite() ? r.sprite()->name() : "<none>"; }
};

TEST_F(ItemManagerTest, AnItemDraggedOutLiesAtTheSpotWithItsAmount) {
    GameObject* dropped = manager->InstantiateItemAt(3.5f, -1.25f, InvRegistry::CreateItemInfo("Wood", 8));
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->parent(), nullptr);
    EXPECT_EQ(dropped->transform().position(), Vector3(3.5f, -1.25f, 0));
    const auto* itemObject = dropped->GetComponent<InvItemObject>();
    EXPECT_EQ(itemObject->GetItem()->name(), "Wood");
    EXPECT_EQ(itemObject->Amount(), 8);
}

TEST_F(ItemManagerTest, SeasonSpritesFollowTheSeasonOnTheDayEvent) {
    clock->TimeInfo().gameSeason = Season::Spring;
    // The last minute of the last day of spring, so a single day's advance also rolls the season.
    clock->TimeInfo().gameDay = 30;
    clock->TimeInfo().gameHour = 23;
    clock->TimeInfo().gameMinute = 59;
    clock->TimeInfo().gameSecond = 0;
    SpriteRenderer* renderer = Plant("Parsnip");
    Tick();
    EXPECT_EQ(SpriteName(*renderer), "spring");
    EXPECT_EQ(manager->RegisteredSeasonSpriteCount(), 1u);

    // The day event comes after the season rolled, so the first day of summer shows summer.
    clock->TestAdvanceGameDay();
    EXPECT_EQ(clock->Season(), Season::Summer);
    EXPECT_EQ(SpriteName(*renderer), "summer");

    // A disabled sprite no longer follows; leaving the scene forgets every registration.
    renderer->gameObject().GetComponent<ItemSeasonSprite>()->SetEnabled(false);
    EXPECT_EQ(manager->RegisteredSeasonSpriteCount(), 0u);
    SpriteRenderer* other = Plant("Parsnip");
    Tick();
    EXPECT_EQ(manager->RegisteredSeasonSpriteCount(), 1u);
    EventHandler::CallBeforeSceneUnloadEvent();
    EXPECT_EQ(manager->RegisteredSeasonSpriteCount(), 0u);
    // Changes the season without the clock and raises the day event by hand. The plant was
    // forgotten at the unload event, so it keeps the summer sprite instead of turning to winter.
    clock->TimeInfo().gameSeason = Season::Winter;
    EventHandler::CallAdvanceGameDayEvent(clock->TimeInfo());
    EXPECT_EQ(SpriteName(*other), "summer");
}

TEST_F(ItemManagerTest, AnItemWithoutSeasonSpritesLogsOnEveryLookupAndShowsNothing) {
    SpriteRenderer* renderer = Plant("Wood");
    // Starts from a real sprite, so the null afterwards shows that it was cleared and not simply
    // never set.
    renderer->SetSprite(Sprites::Find("ItemSeasons/winter"));
    LogCapture cap;
    Tick();
    EXPECT_EQ(renderer->sprite(), nullptr);
    EXPECT_TRUE(cap.Contains("No season sprites for Wood"));
    // Emptied so that the second lookup has to log for itself; a failure remembered silently from
    // the first would not pass.
    cap.Clear();
    EXPECT_EQ(manager->GetItemSpriteForCurrentSeason(*InvRegistry::CreateItemInfo("Wood", 1).Item()), nullptr);
    EXPECT_TRUE(cap.Contains("No season sprites for Wood"));
}

}  // namespace

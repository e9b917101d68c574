/*
 * Checks that the cache hands back the same parsed record while a scene's saved text is unchanged,
 * and parses again once the text, the scene record or the whole save differs. The helpers build a
 * one-building record as JSON and store it under a scene name. The tests then compare the returned
 * pointers and contents.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/inventory/InvSerializationRecord.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/buildables/BuildingRecordCache.h"

namespace {

constexpr const char* kKey = "BuildingManager";

// The id and the x coordinate are the parts that vary, so each text is recognisable after parsing:
// ("a", 5) yields one record at (5, 2, 0), indexed under "a".
std::string RecordText(const std::string& id, int x) {
    BuildableItemManager::SaveDataContainer container;
    BuildableItemInfo info;
    info.type = BuildableItemType::WoodenChest;
    info.positionInt = {x, 2, 0};
    info.data = {id, "state"};
    container.buildingInfos.push_back(info);
    return engine::inv::WrapToJson(container);
}

void Store(GameObjectSave& save, const std::string& scene, const std::string& text) {
    SceneSave record;
    // Replaces the scene's whole record, not just its text.
    record.Strings().Set(kKey, text);
    save.sceneData.Set(scene, std::move(record));
}

}  // namespace

TEST(BuildingRecordCacheTest, AnUnchangedRecordIsParsedOnceAndAChangedOneAgain) {
    auto save = std::make_shared<GameObjectSave>();
    Store(*save, "Scene1_Farm", RecordText("a", 1));
    BuildingRecordCache cache;
    const auto first = cache.Get(save, "Scene1_Farm", kKey);
    ASSERT_TRUE(first && first->readable);
    ASSERT_EQ(first->records.size(), 1u);
    EXPECT_EQ(first->records[0].positionInt.x, 1);
    EXPECT_EQ(first->byId.at("a"), 0u);
    // Compares pointers, not contents: a second parse would give an equal but separate object.
    EXPECT_EQ(cache.Get(save, "Scene1_Farm", kKey), first);

    Store(*save, "Scene1_Farm", RecordText("a", 5));
    const auto restored = cache.Get(save, "Scene1_Farm", kKey);
    ASSERT_TRUE(restored && restored->readable);
    EXPECT_EQ(restored->records[0].positionInt.x, 5) << "a scene stored again is read again";

    save->sceneData.Find("Scene1_Farm")->Strings().Set(kKey, RecordText("b", 7));
    const auto edited = cache.Get(save, "Scene1_Farm", kKey);
    EXPECT_EQ(edited->records[0].positionInt.x, 7) << "a text replaced in place is read again";
    // The index is rebuilt along with the records, so the old id is gone.
    EXPECT_EQ(edited->byId.count("a"), 0u);

    auto loaded = std::make_shared<GameObjectSave>();
    Store(*loaded, "Scene1_Farm", RecordText("c", 9));
    EXPECT_EQ(cache.Get(loaded, "Scene1_Farm", kKey)->records[0].positionInt.x, 9) << "a loaded save is its own";
}

TEST(BuildingRecordCacheTest, AnUnreadableOrAbsentRecordIsToldApart) {
    auto save = std::make_shared<GameObjectSave>();
    // JSON cut off after a key, so parsing must fail.
    Store(*save, "Scene2_Town", "{\"m_ObjectType\":");
    BuildingRecordCache cache;
    const auto broken = cache.Get(save, "Scene2_Town", kKey);
    ASSERT_TRUE(broken);
    EXPECT_FALSE(broken->readable);
    EXPECT_FALSE(broken->error.empty());
    // No record, or no save, gives a null result; a damaged record gives an object with an error.
    EXPECT_FALSE(cache.Get(save, "Scene1_Farm", kKey));
    EXPECT_FALSE(cache.Get(nullptr, "Scene2_Town", kKey));
}

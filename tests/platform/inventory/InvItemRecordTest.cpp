/*
 * Saves an item with overrides as text, swaps the registry for a freshly loaded database and
 * rebuilds the item from that text. The registry is shared state, so the item must be saved before
 * the swap, and what is restored afterwards has to come from the payload and the default items
 * alone.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "tests/platform/inventory/InvTestDatabase.h"

namespace {

using namespace engine;

class InvItemRecordTest : public invtest::InvTest {};

TEST_F(InvItemRecordTest, SavedItemsComeBackWithTheirIdAndOverrides) {
    auto hammer = InvRegistry::CreateItem(Def("Hammer"));
    hammer->OverrideAttribute("ItemDamage", InvAttributeValue::FromInt(7));
    hammer->OverrideAttribute("Offsets",
                              InvAttributeValue(InvAttributeType::IntPairList, std::vector<Vector2Int>{{1, 2}}));
    // The ID is noted before the swap because the restored item must return under this same number
    // and be found by it.
    const uint32_t id = hammer->ID();
    const std::string payload = inv::WrapToJson(InvItemRecord::FromItem(*hammer));

    // A new session: same database, nothing registered but the default items.
    InvRegistry::Use(InvDatabaseLoader::LoadFromText(invtest::kDatabase));
    InvItemRecord record;
    ASSERT_TRUE(inv::UnwrapFromJson(payload, record));
    auto restored = InvItemRecord::ToItem(record);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->ID(), id);
    EXPECT_EQ(restored->GetAttributeValue<int32_t>("ItemDamage"), 7);
    EXPECT_EQ(restored->GetAttributeValue<std::vector<Vector2Int>>("Offsets"), (std::vector<Vector2Int>{{1, 2}}));
    EXPECT_EQ(InvRegistry::GetItem(id), restored);
    EXPECT_EQ(InvItemRecord::ToItem(record), restored);  // loading twice gives the same object

    // Immutable items restore as the default item; unknown definitions are logged.
    EXPECT_EQ(InvItemRecord::ToItem(InvItemRecord::FromItem(*Def("Apple").DefaultItem())), Def("Apple").DefaultItem());
    // Capturing starts before the failing restore, so that its log line is caught.
    LogCapture cap;
    InvItemRecord ghost{77, "Ghost", 999, {}};
    EXPECT_EQ(InvItemRecord::ToItem(ghost), nullptr);
    EXPECT_TRUE(cap.Contains("Ghost"));
}

}  // namespace

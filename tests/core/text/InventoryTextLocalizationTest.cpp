/*
 * Checks InventoryTextLocalization both through its own GetText and through the InvTextLocalizer
 * that the inventory framework calls. Each test loads a small translation table first and then
 * adds the component to a new object. The component is the current localizer only while it is
 * enabled and alive.
 */
#include <gtest/gtest.h>

#include "core/text/InventoryTextLocalization.h"
#include "core/text/WordIDs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvTextLocalizer.h"
#include "platform/translation/TranslationFixture.h"

using namespace BrindleMark;

namespace {

class InventoryTextLocalizationTest : public testsupport::TranslationTest {};

}  // namespace

TEST_F(InventoryTextLocalizationTest, CaptionsAreLookedUpByKeyName) {
    // The enumID is taken from WordIDs, so the table still matches if the enum is renumbered.
    UseTable(R"({"allText": [{"ID": "Drop", "enumID": )" + std::to_string(static_cast<int>(WordIDs::Drop)) +
             R"(, "translations": [{"language": 10, "word": "Drop"}, {"language": 30, "word": "Выбросить"}]}]})");
    auto* texts = engine::GameObject::Create("Inventory")->AddComponent<InventoryTextLocalization>();
    EXPECT_EQ(texts->GetText("Drop"), "Drop");
    // Capturing starts after the successful lookup, so the message can only come from the misspelt
    // key.
    engine::LogCapture log;
    EXPECT_EQ(texts->GetText("Dorp"), "");
    EXPECT_TRUE(log.Contains("Dorp could not be found, check your spelling"));
}

TEST_F(InventoryTextLocalizationTest, TheFrameworkAsksItForTextsWhileItIsEnabled) {
    // The word differs from its key on purpose: without a localizer, Localize returns the key
    // itself, and "Drop" for both would hide the difference.
    UseTable(R"({"allText": [{"ID": "Drop", "enumID": )" + std::to_string(static_cast<int>(WordIDs::Drop)) +
             R"(, "translations": [{"language": 10, "word": "Throw away"}]}]})");
    auto* texts = engine::GameObject::Create("Inventory")->AddComponent<InventoryTextLocalization>();
    EXPECT_EQ(engine::InvTextLocalizer::Current(), texts);
    EXPECT_EQ(engine::InvTextLocalizer::Localize("Drop"), "Throw away");
    texts->SetEnabled(false);
    EXPECT_EQ(engine::InvTextLocalizer::Current(), nullptr);
    EXPECT_EQ(engine::InvTextLocalizer::Localize("Drop"), "Drop");
    // Enabled again first, so that the destroyed object is the current localizer and its removal
    // is what the last check sees.
    texts->SetEnabled(true);
    engine::Destroy(&texts->gameObject());
    Tick();
    EXPECT_EQ(engine::InvTextLocalizer::Current(), nullptr);
}

TEST_F(InventoryTextLocalizationTest, ItemNamesComeFromTheirItemKeysAndAMissingOneIsQuietlyEmpty) {
    UseTable(R"({"allText": [{"ID": "I_WoodenChest", "enumID": )" +
             std::to_string(static_cast<int>(WordIDs::I_WoodenChest)) +
             R"(, "translations": [{"language": 10, "word": "Chest"}]}]})");
    engine::GameObject::Create("Inventory")->AddComponent<InventoryTextLocalization>();
    // The item name becomes a key by dropping the space and adding the prefix: "Wooden Chest" is
    // looked up as I_WoodenChest.
    EXPECT_EQ(engine::InvTextLocalizer::LocalizeItemName("Wooden Chest"), "Chest");
    engine::LogCapture log;
    EXPECT_EQ(engine::InvTextLocalizer::LocalizeItemName("Pebble"), "");
    // Unlike GetText with an unknown key, an item without a translation logs no error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

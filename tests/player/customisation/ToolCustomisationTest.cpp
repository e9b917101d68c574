/*
 * Checks that a held tool is drawn from the sprite sheet matching the material of the equipped
 * item. Equipping raises an event with the tool and its item; the component looks up the material
 * and picks a sheet. During the tick it replaces the base sprite on the renderer with the sprite
 * of the same name from that sheet. An equip is honoured once per frame, so the tests tick between
 * equips they want to count.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InventoryFramework.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "player/customisation/ToolCustomisation.h"
#include "player/customisation/ToolTextureCustomisationSwapInfo.h"
#include "player/tools/Tool.h"
#include "player/tools/ToolLibrary.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

// Covers the ways an item can get a material: copper, steel and mythril on the item itself, gold
// from its category, and none at all for the plain hoe. Mythril has a material but no sheet in the
// fixture.
constexpr const char* kDatabase = R"({
  "categories": [{"id": 1, "name": "Tools"}, {"id": 2, "name": "Gold Tools", "parents": ["Tools"],
                  "attributes": {"Material": {"Enum": "Gold"}}}],
  "items": [
    {"id": 1, "name": "Copper Hoe", "category": "Tools", "attributes": {"Material": {"Enum": "Copper"}}},
    {"id": 2, "name": "Steel Hoe", "category": "Tools", "attributes": {"Material": {"Enum": "Steel"}}},
    {"id": 3, "name": "Mythril Hoe", "category": "Tools", "attributes": {"Material": {"Enum": "Mythril"}}},
    {"id": 4, "name": "Plain Hoe", "category": "Tools"},
    {"id": 5, "name": "Gold Hoe", "category": "Gold Tools"}
  ]
})";

// A held-tool renderer showing the base hoe frame "Swing", with sheets for copper, steel and gold.
class ToolCustomisationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(kDatabase, "tool customisation items"));
        hoe = std::make_shared<Tool>();
        // The tool is registered before the swap information that refers to it as "TestHoe" is
        // loaded.
        ToolLibrary::Register("TestHoe", hoe);
        for (const char* material : {"Copper", "Steel", "Gold"})
            Content::RegisterResource(std::string("Sprites/Hoe") + material,
                                      R"({"sprites": [{"name": "Swing", "rect": [0, 0, 16, 16]},
                                                      {"name": "Lift", "rect": [16, 0, 16, 16]}]})");
        // The two lists run in parallel: the position of a material gives the position of its
        // sheet, so Steel at 1 leads to HoeSteel. Adding to one list means adding to the other.
        Content::RegisterResource("Data/ToolTextures/TestTools", R"({"customisationTextureInfos": [
            {"tool": "TestHoe", "cachedTextures": ["HoeCopper", "HoeSteel", "HoeGold"],
             "cachedMaterial": ["Copper", "Steel", "Gold"]}]})");
        GameObject* held = GameObject::Create("Tool");
        renderer = held->AddComponent<SpriteRenderer>();
        base = std::make_shared<Sprite>("Swing", Rect{0, 0, 16, 16});
        renderer->SetSprite(base);
        swap = held->AddComponent<ToolCustomisation>();
        swap->textureCustomisationSwapInfo = ToolTextureCustomisationSwapInfo::Load("TestTools");
        ASSERT_TRUE(swap->textureCustomisationSwapInfo);
    }
    void TearDown() override {
        ToolLibrary::Clear();
        Content::ClearRegistered();
        EngineTest::TearDown();
    }
    // The item information is a local variable, so the pointer passed with the event is valid only
    // during the call.
    void Equip(const char* item) {
        InvItemInfo info = InvRegistry::CreateItemInfo(item, 1);
        EventHandler::CallToolEquipped(hoe.get(), &info);
    }
    // Puts the base sprite back, lets one frame pass and tells which sheet the sprite now comes
    // from. An empty result means that the very same base sprite is still there.
    std::string SheetShown() {
        renderer->SetSprite(base);  // what the animation sets each frame
        Tick();
        return renderer->sprite() == base ? "" : renderer->sprite()->sheet();
    }

    std::shared_ptr<Tool> hoe;
    std::shared_ptr<const Sprite> base;
    SpriteRenderer* renderer = nullptr;
    ToolCustomisation* swap = nullptr;
};

}  // namespace

TEST_F(ToolCustomisationTest, TheShownFrameIsTakenFromTheSheetOfTheMaterialAfterTheUpdates) {
    EXPECT_EQ(SheetShown(), "") << "no sheet before a tool is taken";
    Equip("Steel Hoe");
    ASSERT_TRUE(swap->currentSpritesheet());
    EXPECT_EQ(swap->currentSpritesheet()->name(), "HoeSteel");
    Tick();
    renderer->SetSprite(base);
    Tick();
    EXPECT_EQ(renderer->sprite()->name(), "Swing");
    // Compares the sprite objects themselves: the renderer must show the sheet's own "Swing", not
    // the base frame of the same name.
    EXPECT_EQ(renderer->sprite(), swap->currentSpritesheet()->Find("Swing"));
    Tick();
    Equip("Gold Hoe");
    EXPECT_EQ(swap->currentSpritesheet()->name(), "HoeGold") << "the material of the item's category counts";
}

TEST_F(ToolCustomisationTest, ATwiceEquippedToolSwapsOnceAFrame) {
    Equip("Copper Hoe");
    Equip("Steel Hoe");
    // The second equip falls in the same frame and is ignored, so copper stays. After a tick the
    // same call is accepted.
    EXPECT_EQ(swap->currentSpritesheet()->name(), "HoeCopper");
    Tick();
    Equip("Steel Hoe");
    EXPECT_EQ(swap->currentSpritesheet()->name(), "HoeSteel");
}

TEST_F(ToolCustomisationTest, AMaterialWithoutASheetOrAnItemWithoutOneKeepsTheOldSheet) {
    Equip("Copper Hoe");
    for (const char* item : {"Mythril Hoe", "Plain Hoe"}) {
        // Without this tick the equip would be ignored for coming twice in a frame, and the old
        // sheet would stay for the wrong reason.
        Tick();
        Equip(item);
        EXPECT_EQ(swap->currentSpritesheet()->name(), "HoeCopper") << item;
    }
    Tick();
    // Steel has a sheet for the registered hoe, so the unknown tool is the one reason for keeping
    // copper.
    auto other = std::make_shared<Tool>();
    InvItemInfo steel = InvRegistry::CreateItemInfo("Steel Hoe", 1);
    EventHandler::CallToolEquipped(other.get(), &steel);
    EXPECT_EQ(swap->currentSpritesheet()->name(), "HoeCopper") << "a tool without sheets";
}

TEST_F(ToolCustomisationTest, TheShippedHeldToolsNameSheetsForTwoToolsThatExist) {
    Content::SetRoot(testsupport::ContentDir());
    // Removes the test hoe, so the tools named by the real data have to be found without the
    // fixture's registration.
    ToolLibrary::Clear();
    const auto shipped = ToolTextureCustomisationSwapInfo::Load("HeldTools");
    ASSERT_TRUE(shipped);
    ASSERT_EQ(shipped->customisationTextureInfos.size(), 2u);
    for (const CustomisationTextureInfo& info : shipped->customisationTextureInfos) {
        EXPECT_TRUE(info.tool) << info.toolAsset;
        // Mythril is not in the material list of either tool, and -1 is the answer for that.
        EXPECT_EQ(info.GetIndexOf(::Material::Mythril), -1);
        for (const std::string& sheet : info.cachedTextures) EXPECT_TRUE(SpriteSheet::Load(sheet)) << sheet;
    }
}

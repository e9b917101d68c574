/*
 * Checks what tools share: the base class defaults, the library that loads tools from asset files
 * by name, and the effects of a use on energy, item values and vibration. The library is shared
 * state, so tests clear it before they rely on its contents. A small tool kind defined here shows
 * how settings reach a derived class. One test reads the game's real item database and follows its
 * tool names to their files, and the last group runs in a player scene, since energy and vibration
 * go through the player.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/types/Material.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/inventory/InvRegistry.h"
#include "player/movement/MovementInfo.h"
#include "player/stats/CharacterStats.h"
#include "player/tools/Tool.h"
#include "player/tools/ToolLibrary.h"
#include "support/EngineFixture.h"
#include "support/PlayerScene.h"
#include "support/TestPaths.h"

using namespace engine;

TEST(ToolTest, TheBaseIsValidWithALogAndNoAnimationAndActsOnRelease) {
    Tool tool;
    LogCapture log;
    const Tool::Validity validity = tool.Validate({}, nullptr, InvItemInfo::None());
    EXPECT_TRUE(validity.first);
    EXPECT_EQ(validity.second, BrindleMark::UI::CursorValidityErrorEnum::None);
    // The base accepts any place but logs that it was used, so a tool that forgot to override
    // Validate can be noticed in the log.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Using Of Default Tool!"));
    EXPECT_FALSE(tool.CanCursorBeUsedInInvalidState({}, nullptr, InvItemInfo::None()));
    EXPECT_EQ(tool.GetAnimationType(), PartVariantType::None);
    EXPECT_FALSE(tool.HasLongPressAction());
    EXPECT_FALSE(tool.UsesButtonDownClick());
    // A factor of 1 leaves the joystick distance unchanged.
    EXPECT_FLOAT_EQ(tool.joystickDistanceModifierForSizeOne, 1);
    EXPECT_TRUE(tool.GetToolEffectInfo().effect.empty());
}

TEST(ToolTest, LongPressStepsLeftToTheBaseLogAnErrorEachAndPauseBriefly) {
    Tool tool;
    MovementInfo info;
    LogCapture log;
    tool.DoBeforeUseToolLongPressHoldingAnimation({}, InvItemInfo::None(), {}, info);
    tool.DoBeforeUseToolLongPressAnimation({}, InvItemInfo::None(), {}, info);
    tool.DoAfterUseToolLongPressAnimation({}, InvItemInfo::None(), {});
    tool.DoToCancelUseToolLongPressAnimation(info);
    // The pause getter logs an error as well and still returns a usable 0.02. Together with the
    // four calls above it makes the five errors counted next.
    EXPECT_FLOAT_EQ(tool.GetLongPressUseToolAnimationPause(), 0.02f);
    EXPECT_EQ(log.Count(LogLevel::Error), 5u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Method not implemented. Override this method."));
}

TEST(ToolTest, TheLibraryFindsSharedAssetsByName) {
    // The library is shared by the whole program, so tools from an earlier test could still be in
    // it.
    ToolLibrary::Clear();
    EXPECT_EQ(ToolLibrary::Find("ToolHoe"), nullptr) << "empty until assets are loaded";
    auto hoe = std::make_shared<Tool>();
    ToolLibrary::Register("ToolHoe", hoe);
    EXPECT_EQ(ToolLibrary::Find("ToolHoe"), hoe);
    // Registering null under a name removes the entry, so the size goes back to 0.
    ToolLibrary::Register("ToolHoe", nullptr);
    EXPECT_EQ(ToolLibrary::size(), 0u);
}

namespace {

class Shovel : public Tool {
public:
    std::string blade;
    // Reads just the setting that this kind adds. The pauses, the energy cost and the effect are
    // expected to arrive without any help from this override.
    void ReadSettings(const nlohmann::json& asset, const std::string&) override {
        blade = asset.value("blade", std::string());
    }
};

// Runs during static initialisation, before any test, and ties the type name in an asset to a
// function that makes the object. The result is kept so that a test can assert it.
const bool shovelKind = ToolLibrary::RegisterKind("TestShovel", [] { return std::make_shared<Shovel>(); });

class ToolAssetTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Clearing drops the loaded tools but keeps the registered kinds: the tests below still
        // load a TestShovel afterwards.
        ToolLibrary::Clear();
    }
    void TearDown() override {
        ToolLibrary::Clear();
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(ToolAssetTest, AnAssetFileIsReadOnceAndSharedWithItsSettings) {
    ASSERT_TRUE(shovelKind);
    Content::RegisterResource("Data/Tools/GardenShovel.json", R"({"type": "TestShovel",
        "useToolAnimationPause": 0.3, "afterUseToolAnimationPause": 0.25, "consumeAmountEnergyOnUseTool": 4,
        "joystickDistanceModifierForSizeOne": 1.5, "blade": "steel",
        "toolEffectInfo": {"effect": "Dust", "offsetFromCharacterPivot": [0, 0.5, 0], "timeDelay": 0.1, "ttl": 2}})");
    // Gives nothing but the type, to show the defaults that remain when a setting is left out.
    Content::RegisterResource("Data/Tools/PlainShovel.json", R"({"type": "TestShovel"})");
    const auto shovel = ToolLibrary::Find("GardenShovel");
    ASSERT_NE(shovel, nullptr);
    // The second look-up must return the same object, not a copy, so a change to a tool's settings
    // is seen by all its users.
    EXPECT_EQ(ToolLibrary::Find("GardenShovel"), shovel) << "one shared object";
    EXPECT_FLOAT_EQ(shovel->useToolAnimationPause, 0.3f);
    EXPECT_FLOAT_EQ(shovel->afterUseToolAnimationPause, 0.25f);
    EXPECT_EQ(shovel->consumeAmountEnergyOnUseTool, 4);
    EXPECT_FLOAT_EQ(shovel->joystickDistanceModifierForSizeOne, 1.5f);
    EXPECT_EQ(shovel->GetToolEffectInfo().effect, "Dust");
    EXPECT_FLOAT_EQ(shovel->GetToolEffectInfo().offsetFromCharacterPivot.y, 0.5f);
    EXPECT_FLOAT_EQ(shovel->GetToolEffectInfo().timeDelay, 0.1f);
    EXPECT_FLOAT_EQ(shovel->GetToolEffectInfo().ttl, 2);
    // A cast to a reference throws if the object is not a Shovel, so this also proves that the
    // type name chose the right class.
    EXPECT_EQ(dynamic_cast<Shovel&>(*shovel).blade, "steel");
    const auto plain = ToolLibrary::Find("PlainShovel");
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain, shovel);
    EXPECT_FLOAT_EQ(plain->joystickDistanceModifierForSizeOne, 1) << "the default distance factor";
}

TEST_F(ToolAssetTest, AMissingBrokenOrUnknownAssetIsLoggedOnceAndNamesNoTool) {
    // Three different faults: a well-formed asset of an unregistered kind, text that is not valid
    // JSON, and an object without a type. The fourth name in the table has no asset at all.
    Content::RegisterResource("Data/Tools/Future.json", R"({"type": "ToolTimeMachine"})");
    Content::RegisterResource("Data/Tools/Broken.json", R"({"type": )");
    Content::RegisterResource("Data/Tools/Untyped.json", R"({"useToolAnimationPause": 1})");
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"Future", "which the game does not have yet"},
        {"Broken", "is not a tool"},
        {"Untyped", "is not a tool"},
        {"Nowhere", "not found"},
    };
    for (const auto& c : cases) {
        // A new capture per row, so the count of 1 belongs to this name.
        LogCapture log;
        EXPECT_EQ(ToolLibrary::Find(c.name), nullptr) << c.name;
        // The repeated look-up must give null again without a second error, so the library has to
        // remember that the name failed.
        EXPECT_EQ(ToolLibrary::Find(c.name), nullptr) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.name << ": once, not on every look-up";
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.name;
    }
    EXPECT_EQ(ToolLibrary::Find(""), nullptr);
}

TEST_F(ToolAssetTest, EveryToolTheItemDatabaseNamesHasAnAssetFileAndEveryMaterialIsAMember) {
    // Switches from registered resources to the content directory, so this test reads the game's
    // own data.
    Content::SetRoot(testsupport::ContentDir());
    const auto text = Content::LoadText("Data/Inventory/ItemDatabase");
    ASSERT_TRUE(text.has_value());
    const auto doc = nlohmann::json::parse(*text);
    int tools = 0;
    for (const auto& item : doc.at("items")) {
        // An item without attributes gets an empty object, so the look-ups below find nothing
        // instead of failing.
        const auto& attributes = item.value("attributes", nlohmann::json::object());
        const std::string name = item.value("name", std::string());
        if (attributes.contains("Tool")) {
            ++tools;
            const std::string asset = attributes["Tool"].value("Asset", std::string());
            const auto file = Content::LoadText(std::string(ToolLibrary::kResourceFolder) + asset);
            // Stops the test at the first missing file, because the contents are used right after.
            // The message names the item and the asset.
            ASSERT_TRUE(file.has_value()) << name << " names " << asset;
            // Parsing with exceptions turned off gives a discarded value for bad text. That value
            // is not an object, so the check below fails with the asset's name instead of ending
            // the test with an exception.
            const auto assetDoc = nlohmann::json::parse(*file, nullptr, false);
            EXPECT_TRUE(assetDoc.is_object() && assetDoc.contains("type") && assetDoc["type"].is_string())
                << asset << " has its kind";
        }
        if (attributes.contains("Material")) {
            EXPECT_TRUE(TryParseMaterial(attributes["Material"].value("Enum", std::string())).has_value()) << name;
        }
    }
    // Without this check, a database in which no tool was found would pass, since the loop would
    // have tested nothing.
    EXPECT_GT(tools, 0);
}

TEST(MaterialTest, MembersReadByNameOrNumber) {
    EXPECT_EQ(TryParseMaterial("Copper"), Material::Copper);
    EXPECT_EQ(TryParseMaterial("Mythril"), Material::Mythril);
    // Digits are taken as the member's value, so 2 reads as Gold. A number with no member, such as
    // 4, is refused like an unknown name.
    EXPECT_EQ(TryParseMaterial("2"), Material::Gold);
    EXPECT_EQ(TryParseMaterial("Wood"), std::nullopt);
    EXPECT_EQ(TryParseMaterial("4"), std::nullopt);
    EXPECT_EQ(MaterialToString(Material::Steel), "Steel");
}

namespace {

class ToolUseTest : public testsupport::PlayerSceneTest {};

// The value -1 cannot be mistaken for a reported cost, so it shows whether the event came at all.
int32_t reportedEnergy = -1;
void OnToolConsumedEnergy(int32_t amount) {
    reportedEnergy = amount;
}

}  // namespace

TEST_F(ToolUseTest, EnergyNeverGoesBelowZeroAndTheWholeCostIsReported) {
    auto* stats = player->GetCharacterStats();
    ASSERT_NE(stats, nullptr);
    // The base of 20 leaves room for the energies set below, 3 and 10.
    stats->baseInfo = BrindleMark::Stats::SO_CharacterStats::FromJson(
        R"({"stats": [{"statName": "Energy", "value": 20}]})", "a base of 20 energy");
    stats->SetCurrentEnergy(3);
    Tool tool;
    tool.consumeAmountEnergyOnUseTool = 5;
    reportedEnergy = -1;
    EventHandler::ToolConsumedEnergy.Subscribe(&OnToolConsumedEnergy);
    tool.ConsumeEnergyOnToolSuccessfulUse();
    EventHandler::ToolConsumedEnergy.Unsubscribe(&OnToolConsumedEnergy);
    EXPECT_EQ(stats->CurrentEnergy(), 0);
    // Only 3 energy was there for a cost of 5: the stat stops at 0, but the event carries the full
    // 5, not the 3 really taken.
    EXPECT_EQ(reportedEnergy, 5);
    stats->SetCurrentEnergy(10);
    tool.consumeAmountEnergyOnUseTool = 4;
    // The handler is detached by now; this use checks the plain case, 10 - 4 = 6.
    tool.ConsumeEnergyOnToolSuccessfulUse();
    EXPECT_EQ(stats->CurrentEnergy(), 6);
}

TEST_F(ToolUseTest, RadiusAndDamageComeFromTheItemAndAreZeroWithout) {
    // Each item has at most one of the two attributes, so both a present and a missing value can
    // be read. The Stick has neither.
    InvRegistry::Use(InvDatabaseLoader::LoadFromText(R"({"categories": [{"id": 1, "name": "Tools"}], "items": [
        {"id": 1, "name": "Net", "category": "Tools", "attributes": {"ItemUseRadius": {"Float": 2.5}}},
        {"id": 2, "name": "Sword", "category": "Tools", "attributes": {"ItemDamage": {"Int": 7}}},
        {"id": 3, "name": "Stick", "category": "Tools"}]})",
                                                     "tool items"));
    const auto info = [](const char* name) { return InvRegistry::CreateItemInfo(name, 1); };
    Tool tool;
    EXPECT_FLOAT_EQ(tool.ItemUseRadius(info("Net")), 2.5f);
    EXPECT_EQ(tool.ItemDamage(info("Sword")), 7);
    EXPECT_FLOAT_EQ(tool.ItemUseRadius(info("Stick")), 0);
    EXPECT_EQ(tool.ItemDamage(info("Stick")), 0);
    // With no item at all the answer is the same zero as for an item without the attribute, so
    // callers need no check of their own.
    EXPECT_FLOAT_EQ(tool.ItemUseRadius(InvItemInfo::None()), 0);
    EXPECT_EQ(tool.ItemDamage(InvItemInfo::None()), 0);
    // The registry is shared, so the test's items are taken out again. The checks above do not
    // abort on failure, so this line is reached even when one fails.
    InvRegistry::Reset();
}

TEST_F(ToolUseTest, VibrationReachesTheGamepadThroughThePlayersInput) {
    // The gamepad is made the active controller and given a frame before the vibration is asked
    // for.
    InputMapper::Get().SetLastActiveController(ControllerType::Joystick);
    Tick();
    Tool tool;
    tool.SetVibration(0.3f, 0.2f);
    // One call makes two requests, one per motor. The level is read from the first and the
    // duration from the second.
    ASSERT_EQ(InputMapper::Get().vibrationRequests().size(), 2u);
    EXPECT_FLOAT_EQ(InputMapper::Get().vibrationRequests()[0].level, 0.3f);
    EXPECT_FLOAT_EQ(InputMapper::Get().vibrationRequests()[1].duration, 0.2f);
}

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/inventory/InvItemInfo.h"
#include "player/movement/MovementInfo.h"
#include "player/tools/Tool.h"
#include "player/tools/ToolLibrary.h"

using namespace engine;

TEST(ToolTest, TheBaseIsValidWithALogAndNoAnimationAndActsOnRelease) {
    Tool tool;
    LogCapture log;
    const Tool::Validity validity = tool.Validate({}, nullptr, InvItemInfo::None());
    EXPECT_TRUE(validity.first);
    EXPECT_EQ(validity.second, BrindleMark::UI::CursorValidityErrorEnum::None);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Using Of Default Tool!"));
    EXPECT_FALSE(tool.CanCursorBeUsedInInvalidState({}, nullptr, InvItemInfo::None()));
    EXPECT_EQ(tool.GetAnimationType(), PartVariantType::None);
    EXPECT_FALSE(tool.HasLongPressAction());
    EXPECT_FALSE(tool.UsesButtonDownClick());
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
    EXPECT_FLOAT_EQ(tool.GetLongPressUseToolAnimationPause(), 0.02f);
    EXPECT_EQ(log.Count(LogLevel::Error), 5u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Method not implemented. Override this method."));
}

TEST(ToolTest, TheLibraryFindsSharedAssetsByName) {
    ToolLibrary::Clear();
    EXPECT_EQ(ToolLibrary::Find("ToolHoe"), nullptr) << "empty until assets are loaded";
    auto hoe = std::make_shared<Tool>();
    ToolLibrary::Register("ToolHoe", hoe);
    EXPECT_EQ(ToolLibrary::Find("ToolHoe"), hoe);
    ToolLibrary::Register("ToolHoe", nullptr);
    EXPECT_EQ(ToolLibrary::size(), 0u);
}

#include <gtest/gtest.h>

#include "platform/engine/Screen.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ScreenTest : public testsupport::EngineTest {};

TEST_F(ScreenTest, AHeadlessScreenKeepsWhatTheGameSetsAndRefusesWhatNoScreenCouldBe) {
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::FullScreenWindow);
    Screen::SetFullScreenMode(FullScreenMode::Windowed);
    Screen::SetFullScreenMode(static_cast<FullScreenMode>(7));
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::Windowed);

    Screen::SetResolution(1280, 720);
    Screen::SetResolution(0, 720);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);

    Screen::SetDisplays({{2560, 1440}, {1024, 768}});
    Screen::SetDisplays({});
    ASSERT_EQ(Screen::displays().size(), 2u);
    EXPECT_EQ(Screen::displays()[1].renderingWidth, 1024);
}

TEST_F(ScreenTest, ANewEngineRunStartsFromTheDefaults) {
    Screen::SetFullScreenMode(FullScreenMode::ExclusiveFullScreen);
    Screen::SetResolution(800, 600);
    Engine::Reset();
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::FullScreenWindow);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::displays().size(), 1u);
}

TEST_F(ScreenTest, EachModeHasItsMemberName) {
    EXPECT_EQ(FullScreenModeName(FullScreenMode::ExclusiveFullScreen), "ExclusiveFullScreen");
    EXPECT_EQ(FullScreenModeName(FullScreenMode::FullScreenWindow), "FullScreenWindow");
    EXPECT_EQ(FullScreenModeName(FullScreenMode::MaximizedWindow), "MaximizedWindow");
    EXPECT_EQ(FullScreenModeName(FullScreenMode::Windowed), "Windowed");
    EXPECT_EQ(FullScreenModeName(static_cast<FullScreenMode>(9)), "");
}

}  // namespace

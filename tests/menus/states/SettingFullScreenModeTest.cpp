/*
 * Checks the cycle of window modes behind a settings row, first through its static functions and
 * then through the row's buttons. Next runs from exclusive to maximized to full screen window and
 * back to exclusive, and previous runs the same ring the other way. A plain window lies outside
 * the ring, so both directions enter it at exclusive.
 */
#include <gtest/gtest.h>

#include "menus/states/OptionsFixture.h"
#include "menus/states/SettingFullScreenMode.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

using namespace engine;
using BrindleMark::Settings::SettingFullScreenMode;

namespace {

using Mode = FullScreenMode;

class SettingFullScreenModeTest : public optionstest::OptionsTest {};

TEST_F(SettingFullScreenModeTest, NextThriceFromExclusiveComesBackAndAPlainWindowLeadsToExclusiveBothWays) {
    struct Case {
        Mode from, next, previous;
    };
    // In the first three cases the directions undo each other: maximized comes next after
    // exclusive, and exclusive is previous to maximized. The windowed case can't be undone, as no
    // mode here leads back to it.
    for (const Case& c : {Case{Mode::ExclusiveFullScreen, Mode::MaximizedWindow, Mode::FullScreenWindow},
                          Case{Mode::MaximizedWindow, Mode::FullScreenWindow, Mode::ExclusiveFullScreen},
                          Case{Mode::FullScreenWindow, Mode::ExclusiveFullScreen, Mode::MaximizedWindow},
                          Case{Mode::Windowed, Mode::ExclusiveFullScreen, Mode::ExclusiveFullScreen}}) {
        EXPECT_EQ(SettingFullScreenMode::NextMode(c.from), c.next) << static_cast<int>(c.from);
        EXPECT_EQ(SettingFullScreenMode::PreviousMode(c.from), c.previous) << static_cast<int>(c.from);
    }
    Mode mode = Mode::ExclusiveFullScreen;
    for (int i = 0; i < 3; ++i) mode = SettingFullScreenMode::NextMode(mode);
    EXPECT_EQ(mode, Mode::ExclusiveFullScreen);
}

TEST_F(SettingFullScreenModeTest, TheRowsButtonsSetTheWindowModeAndShowItsName) {
    // Set before the row is made, because the row shows the mode it finds. From here previous
    // gives exclusive, and next then gives maximized.
    Screen::SetFullScreenMode(Mode::Windowed);
    GameObject* row = MakeRow("SettingFullScreenModeRow");
    auto* setting = row->GetComponent<SettingFullScreenMode>();
    ASSERT_NE(setting, nullptr);
    ASSERT_TRUE(setting->fullscreenModeText && setting->nextButton && setting->previousButton);
    EXPECT_EQ(setting->fullscreenModeText->text(), "Windowed");

    ASSERT_TRUE(setting->previousButton->Click());
    EXPECT_EQ(Screen::fullScreenMode(), Mode::ExclusiveFullScreen);
    ASSERT_TRUE(setting->nextButton->Click());
    EXPECT_EQ(Screen::fullScreenMode(), Mode::MaximizedWindow);
    EXPECT_EQ(setting->fullscreenModeText->text(), "Maximized window");

    // The mode is still maximized, so only the language differs from the check before.
    BrindleMark::TextCatalog::Manager::SetCurrentLanguage(BrindleMark::SupportedLanguages::Russian);
    EXPECT_EQ(setting->fullscreenModeText->text(), "Развёрнутое окно") << "a language change shows the new text";
}

}  // namespace

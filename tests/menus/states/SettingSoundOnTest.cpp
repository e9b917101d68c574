/*
 * Checks a sound toggle that shares one preference with the master volume: off stores 0, and on
 * brings back the last level above 0. Changes pass both ways, so a click redraws the volume row
 * and a slider moved to 0 turns the toggle off. MakeRows has to run first in each test, because it
 * fills the pointers that the other helpers use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/states/OptionsFixture.h"
#include "menus/states/SettingSoundMaster.h"
#include "menus/states/SettingSoundOn.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Log.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"

using BrindleMark::Settings::SettingSoundMaster;
using BrindleMark::Settings::SettingSoundOn;

namespace {

// The shipped sound toggle row, alone or below the shipped volume row.
class SettingSoundOnTest : public optionstest::OptionsTest {
protected:
    // Makes the rows through a settings controller and then searches its children for the two
    // components. The sound row is required, while volume stays null when its template isn't in
    // the list.
    void MakeRows(std::vector<std::string> templates) {
        auto* settings =
            engine::GameObject::Create("Settings")->AddComponent<BrindleMark::Settings::SettingsUIController>();
        settings->settingsPrefab = std::move(templates);
        // Asking for the controls makes the rows at once and also gives their order, which the
        // tests compare with the order of the templates.
        rows = settings->GetSelectables();
        Tick();
        for (size_t i = 0; i < settings->gameObject().childCount(); ++i) {
            engine::GameObject* row = settings->gameObject().GetChild(i);
            if (auto* on = row->GetComponent<SettingSoundOn>()) sound = on;
            if (auto* master = row->GetComponent<SettingSoundMaster>()) volume = master;
        }
        ASSERT_TRUE(sound && sound->toggle);
    }
    void Click() {
        engine::ui::PointerEventData click;
        sound->toggle->OnPointerClick(click);
    }
    // The check mark is the toggle's first child. A missing child or graphic counts as not shown.
    bool CheckMarkShown() const {
        const engine::GameObject* check = sound->toggle->gameObject().GetChild(0);
        const auto* mark = check ? check->GetComponent<engine::ui::Graphic>() : nullptr;
        return mark && mark->enabled();
    }

    SettingSoundOn* sound = nullptr;
    SettingSoundMaster* volume = nullptr;
};

}  // namespace

TEST_F(SettingSoundOnTest, OffSilencesTheGameAndOnBringsBackTheLevelItHad) {
    MakeRows({"SettingSoundMasterRow", "SettingSoundOnRow"});
    ASSERT_TRUE(volume && volume->slider);
    ASSERT_EQ(rows.size(), 2u) << "the volume and the toggle, in that order";
    EXPECT_EQ(rows[1], sound->toggle.get());
    EXPECT_TRUE(sound->toggle->isOn());
    EXPECT_TRUE(CheckMarkShown());

    // This is the level to remember. Off writes 0 over it in the preference, so on has to get 0.6
    // from somewhere else.
    volume->slider->SetValue(0.6f);
    Click();
    EXPECT_FALSE(sound->toggle->isOn());
    EXPECT_FALSE(CheckMarkShown());
    EXPECT_FLOAT_EQ(SettingSoundMaster::CurrentSoundState(), 0);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0);
    EXPECT_EQ(volume->textPercent->text(), "0 %") << "the volume row shows the silence";

    // Submit is the keyboard or gamepad way to flip the toggle, and it must work as the pointer
    // click does.
    engine::ui::BaseEventData submit;
    sound->toggle->OnSubmit(submit);
    EXPECT_TRUE(sound->toggle->isOn());
    EXPECT_FLOAT_EQ(SettingSoundMaster::CurrentSoundState(), 0.6f);
    EXPECT_EQ(volume->textPercent->text(), "60 %");
}

TEST_F(SettingSoundOnTest, TheToggleFollowsTheSliderToSilenceAndBack) {
    MakeRows({"SettingSoundMasterRow", "SettingSoundOnRow"});
    volume->slider->SetValue(0);
    EXPECT_FALSE(sound->toggle->isOn());
    volume->slider->SetValue(0.3f);
    EXPECT_TRUE(sound->toggle->isOn());
    // Off and on again. The slider also gave 0 earlier, but silence is not a level to bring back,
    // so 0.3 returns.
    Click();
    Click();
    EXPECT_FLOAT_EQ(SettingSoundMaster::CurrentSoundState(), 0.3f) << "the level the slider last gave";
}

TEST_F(SettingSoundOnTest, AStoredSilenceShowsOffAndOnThenGivesFullVolume) {
    // The silence is stored before the row exists, so the toggle has seen no level above 0. With
    // nothing to bring back, on gives 1.
    SettingSoundMaster::SetCurrentSoundState(0);
    // Started before the rows are made, so that the line the toggle logs while it starts up is
    // caught.
    engine::LogCapture log;
    MakeRows({"SettingSoundOnRow"});
    EXPECT_FALSE(sound->toggle->isOn());
    EXPECT_FALSE(CheckMarkShown());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Sound: off"));
    Click();
    EXPECT_FLOAT_EQ(SettingSoundMaster::CurrentSoundState(), 1) << "without a volume row the preference is set itself";
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Sound: on"));
}

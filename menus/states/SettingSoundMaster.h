#pragma once

#include <string>
#include <string_view>

#include "menus/states/Setting.h"
#include "platform/engine/Object.h"

namespace engine::ui {
class Slider;
class TextLabel;
}  // namespace engine::ui

namespace BrindleMark::Settings {

// The master-volume row: a slider over the volume and its value in whole percent. The volume
// is the one option the game stores itself.
class SettingSoundMaster : public Setting {
public:
    static constexpr std::string_view PreferenceKey = "sndMaster";

    // "slider", "textPercent".
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    // Sets the master volume from the stored preference (full volume when none is stored).
    static void SetSoundVolume();
    static float CurrentSoundState();
    static void SetCurrentSoundState(float volume);
    // The volume in whole percent, a blank and a percent sign, whatever the language: "75 %".
    static std::string PercentText(float volume);

    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::TextLabel> textPercent;

private:
    void OnSliderChanged(float value);
};

}  // namespace BrindleMark::Settings

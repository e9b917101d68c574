#pragma once

#include "menus/states/Setting.h"
#include "platform/engine/Object.h"

namespace engine::ui {
class Toggle;
}  // namespace engine::ui

namespace BrindleMark::Settings {

class SettingSoundMaster;

// The sound row: an on-off toggle over the stored master volume. Off silences the game, on
// brings back the level it had (full volume when it was already silent when the row came up).
// Beside a volume row in the same list it moves that row's slider, and follows it: a slider
// lowered to nothing turns the toggle off.
class SettingSoundOn : public Setting {
public:
    // "toggle".
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    engine::Ref<engine::ui::Toggle> toggle;

private:
    void OnToggled(bool on);
    SettingSoundMaster* VolumeRow() const;

    float levelBeforeSilence_ = 1;
};

}  // namespace BrindleMark::Settings

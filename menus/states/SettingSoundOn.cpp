/*
 * Turns the stored volume into an on-off choice and remembers the last level above zero. With a
 * volume row in the list, a toggle only moves that row's slider, whose listener stores and applies
 * the level; without one, the level is stored and applied here. Slider changes come back the other
 * way and set the toggle quietly.
 */
#include "menus/states/SettingSoundOn.h"

#include "menus/states/SettingSoundMaster.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace BrindleMark::Settings {

void SettingSoundOn::Configure(const engine::ConfigNode& fields) {
    fields.Reference("toggle", toggle);
}

// Looks only at the direct children of this row's parent and takes the first that has a volume
// component; null without a parent or such a child.
SettingSoundMaster* SettingSoundOn::VolumeRow() const {
    const engine::GameObject* list = gameObject().parent();
    if (!list) return nullptr;
    for (size_t i = 0; i < list->childCount(); ++i)
        if (auto* row = list->GetChild(i)->GetComponent<SettingSoundMaster>()) return row;
    return nullptr;
}

void SettingSoundOn::Start() {
    if (!toggle) {
        engine::Log::Error("SettingSoundOn on " + gameObject().name() + " has no toggle");
        return;
    }
    const float stored = SettingSoundMaster::CurrentSoundState();
    // A stored 0 leaves the default of 1 in place, so switching on from silence gives full volume.
    if (stored > 0) levelBeforeSilence_ = stored;
    toggle->SetIsOnWithoutNotify(stored > 0);
    const engine::Ref<SettingSoundOn> self(this);
    toggle->onValueChanged.AddListener([self](bool on) {
        if (self) self->OnToggled(on);
    });
    if (SettingSoundMaster* volume = VolumeRow(); volume && volume->slider)
        volume->slider->onValueChanged.AddListener([self](float value) {
            if (!self || !self->toggle) return;
            if (value > 0) self->levelBeforeSilence_ = value;
            // Set without notifying: a notified change would run OnToggled and move the slider
            // again.
            self->toggle->SetIsOnWithoutNotify(value > 0);
        });
    engine::Log::Info(std::string("Sound: ") + (toggle->isOn() ? "on" : "off"));
}

void SettingSoundOn::OnToggled(bool on) {
    // With the slider at 0.6, off sends 0 and the remembered level stays 0.6, as only values above
    // zero replace it; on then sends 0.6 back.
    const float level = on ? levelBeforeSilence_ : 0.0f;
    engine::Log::Info(std::string("Sound: ") + (on ? "on" : "off"));
    if (SettingSoundMaster* volume = VolumeRow(); volume && volume->slider) {
        volume->slider->SetValue(level);
        return;
    }
    SettingSoundMaster::SetCurrentSoundState(level);
    SettingSoundMaster::SetSoundVolume();
}

HOLLOWMERE_REGISTER_COMPONENT(SettingSoundOn)

}  // namespace BrindleMark::Settings

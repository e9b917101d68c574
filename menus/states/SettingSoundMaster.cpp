/*
 * Keeps the stored volume, the slider and the percent label in step. A slider change is written to
 * the preferences first and the listener volume is then set from the stored value, so the
 * preference is the one source, which the sound row reads too. The static methods need no row,
 * which lets SettingSoundOn change the volume where no slider exists.
 */
#include "menus/states/SettingSoundMaster.h"

#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

namespace BrindleMark::Settings {

void SettingSoundMaster::Configure(const engine::ConfigNode& fields) {
    fields.Reference("slider", slider);
    fields.Reference("textPercent", textPercent);
}

void SettingSoundMaster::Start() {
    if (!slider) {
        engine::Log::Error("SettingSoundMaster on " + gameObject().name() + " has no slider");
        return;
    }
    const engine::Ref<SettingSoundMaster> self(this);
    slider->onValueChanged.AddListener([self](float value) {
        if (self) self->OnSliderChanged(value);
    });
    // Read before SetValue for the comparison below: when the value really changes,
    // OnSliderChanged has already filled the label and logged.
    const float authored = slider->value();
    slider->SetValue(CurrentSoundState());
    if (slider->value() != authored) return;
    // An unchanged slider heard nothing: the label still has to show what is stored.
    if (textPercent) textPercent->SetText(PercentText(slider->value()));
    engine::Log::Info("Master volume: " + PercentText(slider->value()));
}

void SettingSoundMaster::OnSliderChanged(float value) {
    // Stored before it is applied, because SetSoundVolume takes no value and reads the preference
    // back.
    SetCurrentSoundState(value);
    SetSoundVolume();
    if (textPercent) textPercent->SetText(PercentText(value));
    engine::Log::Info("Master volume: " + PercentText(value));
}

std::string SettingSoundMaster::PercentText(float volume) {
    // NaN is shown as 0, since lround has no meaningful result for it; 0.756 becomes 75.6 and so
    // "76 %".
    const long percent = std::isnan(volume) ? 0 : std::lround(static_cast<double>(volume) * 100.0);
    return std::to_string(percent) + " %";
}

float SettingSoundMaster::CurrentSoundState() {
    return engine::PreferencesStore::Instance().GetFloat(PreferenceKey, 1.0f);
}

void SettingSoundMaster::SetCurrentSoundState(float volume) {
    engine::PreferencesStore::Instance().SetFloat(PreferenceKey, volume);
}

void SettingSoundMaster::SetSoundVolume() {
    engine::AudioListener::SetVolume(CurrentSoundState());
}

HOLLOWMERE_REGISTER_COMPONENT(SettingSoundMaster)

}  // namespace BrindleMark::Settings

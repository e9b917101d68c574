#include "menus/states/SettingSoundMaster.h"

#include "platform/audio/AudioListener.h"
#include "platform/engine/Content.h"
#include "platform/storage/PreferencesStore.h"

namespace BrindleMark::Settings {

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

#pragma once

#include <string_view>

#include "menus/states/Setting.h"

namespace BrindleMark::Settings {

// The master-volume row. The volume is the one option the game stores itself.
class SettingSoundMaster : public Setting {
public:
    static constexpr std::string_view PreferenceKey = "sndMaster";

    // Sets the master volume from the stored preference (full volume when none is stored).
    static void SetSoundVolume();
    static float CurrentSoundState();
    static void SetCurrentSoundState(float volume);
};

}  // namespace BrindleMark::Settings

#pragma once

#include <vector>

#include "core/audio/SoundItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace BrindleMark::Dungeon {
class DungeonManager;
}

struct DungeonAudioLevelPreset {
    SoundItem ambient;
    int maxLevel = 0;
};

// The dungeon's ambience by depth: the first preset whose maxLevel reaches the current level's
// serial number plays; deeper than every preset, the sound stays as it was.
class DungeonAudio : public engine::Component {
public:
    // "dungeonAudioLevelPresets": [{"maxLevel", "ambient": {"soundName", "soundClip", "soundVolume", ...}}].
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;

    void SetAmbient(int32_t level);

    // Ordered by ascending maxLevel, equal ones in authored order.
    const std::vector<DungeonAudioLevelPreset>& dungeonAudioLevelPresets() const { return presets_; }

private:
    std::vector<DungeonAudioLevelPreset> presets_;
    engine::Ref<BrindleMark::Dungeon::DungeonManager> subscribedTo_;
};

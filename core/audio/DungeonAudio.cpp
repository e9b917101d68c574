#include "core/audio/DungeonAudio.h"

#include <algorithm>
#include <cmath>

#include "core/audio/AudioManager.h"
#include "core/audio/SO_SoundList.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

HOLLOWMERE_REGISTER_COMPONENT(DungeonAudio)

void DungeonAudio::Configure(const engine::ConfigNode& fields) {
    presets_.clear();
    for (const engine::ConfigNode& p : fields.List("dungeonAudioLevelPresets"))
        presets_.push_back({ReadSoundItem(p.Child("ambient")), p.Int("maxLevel")});
}

void DungeonAudio::Awake() {
    std::stable_sort(
        presets_.begin(), presets_.end(),
        [](const DungeonAudioLevelPreset& a, const DungeonAudioLevelPreset& b) { return a.maxLevel < b.maxLevel; });
    if (auto* dungeon = BrindleMark::Dungeon::DungeonManager::Instance()) {
        dungeon->DungeonLevelChanged.Subscribe(this, &DungeonAudio::SetAmbient);
        subscribedTo_ = dungeon;
    } else {
        engine::Log::Warning("DungeonAudio '" + gameObject().name() + "': no DungeonManager to follow");
    }
}

void DungeonAudio::OnDestroy() {
    if (auto* dungeon = subscribedTo_.get()) dungeon->DungeonLevelChanged.Unsubscribe(this, &DungeonAudio::SetAmbient);
    subscribedTo_.reset();
}

void DungeonAudio::SetAmbient(int32_t /*level*/) {
    const auto* dungeon = BrindleMark::Dungeon::DungeonManager::Instance();
    AudioManager* audio = AudioManager::Instance();
    if (!dungeon || !audio) return;
    const int32_t serial = dungeon->DungeonLevelSerialNumber();
    for (const DungeonAudioLevelPreset& preset : presets_) {
        if (preset.maxLevel < serial) continue;
        audio->PlaySceneSounds(std::nullopt, preset.ambient, 0, 0);
        return;
    }
}

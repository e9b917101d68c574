#include "core/audio/SoundItem.h"

#include "core/audio/SO_SoundList.h"
#include "platform/engine/ConfigNode.h"

SoundItem ReadSoundItem(const engine::ConfigNode& node) {
    SoundItem item;
    item.soundName = SO_SoundList::ReadSoundName(node, "soundName").value_or(SoundName::None);
    item.soundClip = engine::AudioClips::Find(node.String("soundClip"));
    item.soundDescription = node.String("soundDescription");
    item.soundPitchRandomVariationMin = node.Float("soundPitchRandomVariationMin", 1);
    item.soundPitchRandomVariationMax = node.Float("soundPitchRandomVariationMax", 1);
    item.soundVolume = node.Float("soundVolume", 0);
    return item;
}

#include "core/audio/SO_SoundList.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace {

float Fraction(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

}  // namespace

std::optional<SoundName> SO_SoundList::ReadSoundName(const engine::ConfigNode& entry, const std::string& key) {
    const auto& raw = entry.Raw();
    const auto it = raw.find(key);
    if (it == raw.end()) return std::nullopt;
    if (it->is_number_integer()) return TryParseSoundName(std::to_string(it->get<int64_t>()));
    if (it->is_string()) return TryParseSoundName(it->get<std::string>());
    return std::nullopt;
}

std::shared_ptr<const SO_SoundList> SO_SoundList::Load(const std::string& resourcePath) {
    const std::optional<std::string> text = engine::Content::LoadText(resourcePath);
    if (!text) {
        engine::Log::Error("Sound list '" + resourcePath + "' not found");
        return nullptr;
    }
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("soundDetails") || !doc["soundDetails"].is_array()) {
        engine::Log::Error("Sound list '" + resourcePath + "' should be a JSON object with a list \"soundDetails\"");
        return nullptr;
    }
    auto list = std::make_shared<SO_SoundList>();
    const engine::ConfigNode root(&doc, nullptr, "sound list " + resourcePath);
    for (const engine::ConfigNode& entry : root.List("soundDetails")) {
        const std::optional<SoundName> name = ReadSoundName(entry, "soundName");
        if (!name) {
            engine::Log::Error("Sound list '" + resourcePath + "': an entry has no known \"soundName\"; skipped");
            continue;
        }
        SoundItem item;
        item.soundName = *name;
        item.soundClip = engine::AudioClips::Find(entry.String("soundClip"));
        item.soundDescription = entry.String("soundDescription");
        item.soundPitchRandomVariationMin = Fraction(entry.Float("soundPitchRandomVariationMin", 1), 1);
        item.soundPitchRandomVariationMax = Fraction(entry.Float("soundPitchRandomVariationMax", 1), 1);
        if (item.soundPitchRandomVariationMax < item.soundPitchRandomVariationMin)
            std::swap(item.soundPitchRandomVariationMin, item.soundPitchRandomVariationMax);
        item.soundVolume = Fraction(entry.Float("soundVolume", 0), 0);
        list->soundDetails.push_back(std::move(item));
    }
    return list;
}

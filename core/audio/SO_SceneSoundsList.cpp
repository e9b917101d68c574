#include "core/audio/SO_SceneSoundsList.h"

#include <nlohmann/json.hpp>

#include "core/audio/SO_SoundList.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace {

std::optional<EnvironmentCondition> ReadCondition(const engine::ConfigNode& entry) {
    const auto& raw = entry.Raw();
    const auto it = raw.find("condition");
    if (it == raw.end()) return EnvironmentCondition::Default;
    if (it->is_number_integer()) return TryParseEnvironmentCondition(std::to_string(it->get<int64_t>()));
    if (it->is_string()) return TryParseEnvironmentCondition(it->get<std::string>());
    return std::nullopt;
}

std::vector<SceneSoundsEntry> ReadEntries(const engine::ConfigNode& item, const std::string& key,
                                          const std::string& where) {
    std::vector<SceneSoundsEntry> out;
    for (const engine::ConfigNode& entry : item.List(key)) {
        const auto condition = ReadCondition(entry);
        const auto sound = SO_SoundList::ReadSoundName(entry, "soundName");
        if (!condition || !sound) {
            engine::Log::Error(where + ": a " + key + " entry names no known condition or sound; skipped");
            continue;
        }
        out.push_back({*condition, *sound});
    }
    return out;
}

}  // namespace

std::shared_ptr<const SO_SceneSoundsList> SO_SceneSoundsList::Load(const std::string& resourcePath) {
    const std::optional<std::string> text = engine::Content::LoadText(resourcePath);
    if (!text) {
        engine::Log::Error("Scene sounds list '" + resourcePath + "' not found");
        return nullptr;
    }
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sceneSoundsDetails") ||
        !doc["sceneSoundsDetails"].is_array()) {
        engine::Log::Error("Scene sounds list '" + resourcePath +
                           "' should be a JSON object with a list \"sceneSoundsDetails\"");
        return nullptr;
    }
    auto list = std::make_shared<SO_SceneSoundsList>();
    const std::string where = "Scene sounds list '" + resourcePath + "'";
    const engine::ConfigNode root(&doc, nullptr, where);
    for (const engine::ConfigNode& entry : root.List("sceneSoundsDetails")) {
        const std::optional<SceneName> scene = TryParseSceneName(entry.String("sceneName"), true);
        if (!scene) {
            engine::Log::Error(where + ": '" + entry.String("sceneName") + "' is no scene; entry skipped");
            continue;
        }
        SceneSoundsItem item;
        item.sceneName = *scene;
        item.ambient = ReadEntries(entry, "ambient", where);
        item.music = ReadEntries(entry, "music", where);
        list->sceneSoundsDetails.push_back(std::move(item));
    }
    return list;
}

/*
 * Looks up a scene's stored record text and returns its parse, reusing the previous one while the
 * cached entry still matches. Each scene name has one entry, replaced when a check fails and
 * dropped when the text is gone. Callers share ownership of the result, so a parse they hold
 * outlives its replacement.
 */
#include "world/buildables/BuildingRecordCache.h"

#include "platform/inventory/InvSerializationRecord.h"
#include "world/buildables/BuildableItemManager.h"

std::shared_ptr<const BuildingRecordCache::Parsed> BuildingRecordCache::Get(const std::shared_ptr<GameObjectSave>& save,
                                                                            const std::string& sceneName,
                                                                            const std::string& key,
                                                                            const SceneSave** sceneOut) {
    const SceneSave* scene = save ? save->sceneData.Find(sceneName) : nullptr;
    const std::string* text = scene && scene->stringDictionary ? scene->stringDictionary->Find(key) : nullptr;
    if (!text) {
        scenes_.erase(sceneName);
        return nullptr;
    }
    if (sceneOut) *sceneOut = scene;
    Entry& entry = scenes_[sceneName];
    // The text itself is not compared: a hit needs the same save, both version counters, the same
    // addresses and the same length.
    if (entry.parsed && entry.owner == save && entry.scenesVersion == save->sceneData.version() &&
        entry.scene == scene && entry.stringsVersion == scene->stringDictionary->version() && entry.text == text &&
        entry.textSize == text->size())
        return entry.parsed;

    auto parsed = std::make_shared<Parsed>();
    BuildableItemManager::SaveDataContainer container;
    const auto read = engine::inv::UnwrapFromJson(*text, container);
    if (read) {
        parsed->readable = true;
        parsed->records = std::move(container.buildingInfos);
        parsed->byId.reserve(parsed->records.size());
        // A record without data gets no ID. emplace keeps an existing key, so IDs A, B, A map A to
        // 0 and B to 1.
        for (size_t i = 0; i < parsed->records.size(); ++i)
            if (!parsed->records[i].data.empty()) parsed->byId.emplace(parsed->records[i].data[0], i);
    } else {
        parsed->error = read.error;
    }
    // Failed parses are stored too, so unreadable text is not parsed again on every call.
    entry = {save, save->sceneData.version(), scene, scene->stringDictionary->version(), text, text->size(), parsed};
    return parsed;
}

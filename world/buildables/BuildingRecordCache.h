#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/save/GameSave.h"

struct BuildableItemInfo;

// The buildings records of scenes, each parsed once and kept while its scene's stored text is
// unchanged: restoring a scene and every locked chest asking whether it was rebuilt from the
// record share one parse.
class BuildingRecordCache {
public:
    struct Parsed {
        bool readable = false;
        std::string error;  // why the text is not readable
        std::vector<BuildableItemInfo> records;
        // Record index by ID ([0] of its data); the first record of an ID wins.
        std::unordered_map<std::string, size_t> byId;
    };

    // Null when the scene has no record text under the key; otherwise its parse, readable or
    // not. `scene` is set to the scene's record when there is one.
    std::shared_ptr<const Parsed> Get(const std::shared_ptr<GameObjectSave>& save, const std::string& sceneName,
                                      const std::string& key, const SceneSave** scene = nullptr);
    void Clear() { scenes_.clear(); }

private:
    struct Entry {
        std::shared_ptr<GameObjectSave> owner;  // held so that its address is not reused
        int scenesVersion = -1;
        const SceneSave* scene = nullptr;
        int stringsVersion = -1;
        const std::string* text = nullptr;
        size_t textSize = 0;
        std::shared_ptr<const Parsed> parsed;
    };
    std::unordered_map<std::string, Entry> scenes_;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/audio/SceneSoundsItem.h"

// Every scene's background choices, authored as a resource:
// {"sceneSoundsDetails": [{"sceneName", "ambient": [{"condition", "soundName"}], "music": [...]}]}.
class SO_SceneSoundsList {
public:
    std::vector<SceneSoundsItem> sceneSoundsDetails;

    // Null, with a logged error, when the resource is missing or not a list. Entries naming no
    // scene, and sound entries naming no condition or sound, are skipped with a logged error.
    static std::shared_ptr<const SO_SceneSoundsList> Load(const std::string& resourcePath);
};

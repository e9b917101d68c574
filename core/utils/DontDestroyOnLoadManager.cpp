#include "core/utils/DontDestroyOnLoadManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

namespace BrindleMark::Utils {

void DontDestroyOnLoadManager::DontDestroyOnLoad(engine::GameObject* object) {
    engine::SceneManager::DontDestroyOnLoad(object);
    _ddolObjects.emplace_back(object);
}

void DontDestroyOnLoadManager::DestroyAll() {
    for (const auto& object : _ddolObjects)
        if (object) engine::Destroy(object.get());
    _ddolObjects.clear();
}

}  // namespace BrindleMark::Utils

#pragma once

#include <vector>

#include "platform/engine/GameObject.h"

namespace BrindleMark::Utils {

// Scene objects kept across scene loads, in registration order (duplicates kept).
class DontDestroyOnLoadManager {
public:
    static void DontDestroyOnLoad(engine::GameObject* object);
    static void DestroyAll();
    static const std::vector<engine::Ref<engine::GameObject>>& Objects() { return _ddolObjects; }

private:
    static inline std::vector<engine::Ref<engine::GameObject>> _ddolObjects;
};

}  // namespace BrindleMark::Utils

#include "dungeon/DungeonManager.h"

#include "platform/engine/Content.h"

namespace BrindleMark::Dungeon {

HOLLOWMERE_REGISTER_COMPONENT(DungeonManager)

void DungeonManager::Awake() {
    Singleton::Awake();
}

void DungeonManager::SetDungeonLevel(int32_t level) {
    dungeonLevel_ = level;
    DungeonLevelChanged.Raise(level);
}

}  // namespace BrindleMark::Dungeon

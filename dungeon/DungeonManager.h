#pragma once

#include <cstdint>

#include "core/events/Event.h"
#include "core/utils/Singleton.h"

namespace BrindleMark::Dungeon {

// The dungeon's manager, so far only what the game core and the world read of it: whether the
// active scene is the dungeon, the current level and its change event.
class DungeonManager : public Utils::Singleton<DungeonManager> {
public:
    // True while the active scene is a dungeon scene; the scene loading sets it.
    bool isInDungeon = false;

    bool IsInDungeon() const { return isInDungeon; }
    // 0-based.
    int32_t DungeonLevel() const { return dungeonLevel_; }
    // Stores the level and raises DungeonLevelChanged with it.
    void SetDungeonLevel(int32_t level);
    // The level as shown to the player: the first level is 1.
    int32_t DungeonLevelSerialNumber() const { return dungeonLevel_ + 1; }

    // The new 0-based level, raised synchronously whenever the level is set.
    Event<int32_t> DungeonLevelChanged;

    void Awake() override;

private:
    int32_t dungeonLevel_ = 0;
};

}  // namespace BrindleMark::Dungeon

#pragma once

#include <cstdint>

namespace BrindleMark::Dungeon {

class Enemy;

// The data of one kind of enemy, shared by every enemy of the kind; so far what the player's
// stats read of it.
struct EnemyInfo {
    // The Combat experience of killing one.
    int32_t exp = 1;
};

}  // namespace BrindleMark::Dungeon

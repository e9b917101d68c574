#pragma once

#include <cstdint>

#include "core/types/GameMode.h"

// Payload types of the hub's events, declared here so the hub needs none of their owners.
class TimeInfo;
struct MovementInfo;
class Tool;
class TreeInfo;
class NPC_Data;
enum class SceneName : int32_t;
enum class EnemyType : int32_t;

namespace BrindleMark::Quest {
class Quest;
}

namespace engine {
class InvItem;
class InvItemDefinition;
class InvItemInfo;
class InvCrafter;
}  // namespace engine

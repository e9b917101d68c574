/*
 * Names the behaviours; the enemy machines use these values as keys for their state objects.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace BrindleMark::NPC::Enemies {

enum class StateType : int32_t { Idle = 0, Wander = 1, Attack = 2, Death = 3, Kickback = 4 };

std::string_view ToString(StateType type);

}  // namespace BrindleMark::NPC::Enemies

#pragma once

#include "platform/engine/Math.h"

namespace BrindleMark::NPC::Enemies {

class EnemyStateMachine;

// The player's pivot; none when there is no player.
bool PlayerPivot(engine::Vector3& pivot);
// In the plane, from the player's pivot to the machine's moving body; infinite without a player.
float PlayerDistance(const EnemyStateMachine& machine);
// In the plane.
float PlaneDistance(const engine::Vector3& a, const engine::Vector3& b);

}  // namespace BrindleMark::NPC::Enemies

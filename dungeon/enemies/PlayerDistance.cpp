/*
 * Measures how far the player is from an enemy, ignoring z, for the states' range tests.
 */
#include "dungeon/enemies/PlayerDistance.h"

#include <cmath>
#include <limits>

#include "core/steering/Kinematic.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "player/Player.h"

namespace BrindleMark::NPC::Enemies {

bool PlayerPivot(engine::Vector3& pivot) {
    const Player* player = Player::Instance();
    // The caller's pivot is left untouched here, so it may be read only after a true result.
    if (!player) return false;
    pivot = player->GetCharacterPivotPosition();
    return true;
}

float PlaneDistance(const engine::Vector3& a, const engine::Vector3& b) {
    // Offsets of 3 and 4 give 5, whatever the two z values are.
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

float PlayerDistance(const EnemyStateMachine& machine) {
    engine::Vector3 pivot;
    if (!PlayerPivot(pivot) || !machine.character) return std::numeric_limits<float>::infinity();
    return PlaneDistance(pivot, machine.character->position);
}

}  // namespace BrindleMark::NPC::Enemies

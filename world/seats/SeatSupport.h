#pragma once

#include <optional>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class PlayerSittingBehaviour;

namespace engine {
class GameObject;
class SortingGroup;
}  // namespace engine

// What the seats share: reaching the player's sitting behaviour and keeping the seat's
// drawing order and icon in step with the player sitting on it.
namespace seats {

// Null (logged once per call) without a player or its sitting behaviour.
PlayerSittingBehaviour* SittingBehaviour();
std::optional<engine::Vector3> PositionOf(const engine::Ref<engine::GameObject>& pivot);
// Drawn behind the seated player: order -1, icon hidden.
void MarkOccupied(engine::SortingGroup* group, engine::GameObject* icon, bool changeOrder);
// Order 0, icon shown.
void MarkFree(engine::SortingGroup* group, engine::GameObject* icon);

}  // namespace seats

/*
 * Gives the seats access to the player's sitting behaviour and switches a seat's sorting order and
 * icon between occupied and free.
 */
#include "world/seats/SeatSupport.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/SortingGroup.h"
#include "player/Player.h"
#include "player/sitting/PlayerSittingBehaviour.h"

namespace seats {

PlayerSittingBehaviour* SittingBehaviour() {
    Player* player = Player::Instance();
    PlayerSittingBehaviour* behaviour = engine::IsAlive(player) ? player->sittingBehaviour.get() : nullptr;
    if (!behaviour) engine::Log::Error("Seat: the player has no sitting behaviour");
    return behaviour;
}

std::optional<engine::Vector3> PositionOf(const engine::Ref<engine::GameObject>& pivot) {
    // No value, rather than a zero position, lets the caller tell a missing pivot from one
    // standing at the origin.
    if (!pivot) return std::nullopt;
    return pivot->transform().position();
}

void MarkOccupied(engine::SortingGroup* group, engine::GameObject* icon, bool changeOrder) {
    if (group && changeOrder) group->SetSortingOrder(-1);
    if (icon) icon->SetActive(false);
}

void MarkFree(engine::SortingGroup* group, engine::GameObject* icon) {
    if (icon) icon->SetActive(true);
    if (group) group->SetSortingOrder(0);
}

}  // namespace seats

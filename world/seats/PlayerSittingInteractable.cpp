#include "world/seats/PlayerSittingInteractable.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/SortingGroup.h"
#include "player/Player.h"
#include "player/sitting/PlayerSittingBehaviour.h"
#include "world/seats/SeatSupport.h"

void PlayerSittingInteractable::Configure(const engine::ConfigNode& fields) {
    ItemInteractableWithTriggerSensor::Configure(fields);
    fields.Reference("sittingItemSortingGroup", sittingItemSortingGroup);
    fields.Reference("sittingPivotLeft", sittingPivotLeft);
    fields.Reference("sittingPivotRight", sittingPivotRight);
    fields.Reference("sittingPivotUp", sittingPivotUp);
    fields.Reference("sittingPivotDown", sittingPivotDown);
}

void PlayerSittingInteractable::Awake() {
    ItemInteractableWithTriggerSensor::Awake();
    if (!sittingItemSortingGroup) sittingItemSortingGroup = GetComponentInParent<engine::SortingGroup>();
    if (!sittingPivotLeft || !sittingPivotRight || !sittingPivotUp || !sittingPivotDown)
        engine::Log::Error("PlayerSittingInteractable: " + gameObject().name() + " lacks one of its four pivots");
}

void PlayerSittingInteractable::Interact() {
    if (!inTrigger) return;
    PlayerSittingBehaviour* behaviour = seats::SittingBehaviour();
    if (!behaviour) return;
    if (!behaviour->StartSitting(seats::PositionOf(sittingPivotLeft), seats::PositionOf(sittingPivotRight),
                                 seats::PositionOf(sittingPivotUp), seats::PositionOf(sittingPivotDown)))
        return;
    behaviour->StopedSitting.Subscribe(this, &PlayerSittingInteractable::PlayerStoppedSitting);
    occupied_ = true;
    seats::MarkOccupied(sittingItemSortingGroup.get(), iconInteractable.get(), true);
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

void PlayerSittingInteractable::PlayerStoppedSitting() {
    if (auto* behaviour = seats::SittingBehaviour())
        behaviour->StopedSitting.Unsubscribe(this, &PlayerSittingInteractable::PlayerStoppedSitting);
    occupied_ = false;
    seats::MarkFree(sittingItemSortingGroup.get(), iconInteractable.get());
}

void PlayerSittingInteractable::OnDestroy() {
    // A seat destroyed under the player must not be called back later.
    if (!occupied_) return;
    Player* player = Player::Instance();
    if (engine::IsAlive(player) && player->sittingBehaviour)
        player->sittingBehaviour->StopedSitting.Unsubscribe(this, &PlayerSittingInteractable::PlayerStoppedSitting);
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerSittingInteractable)

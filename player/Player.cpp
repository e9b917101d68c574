#include "player/Player.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvInventory.h"
#include "platform/physics/BoxCollider2D.h"
#include "player/input/PlayerInput.h"
#include "player/interaction/PlayerInteractablesRegister.h"
#include "player/sitting/PlayerSittingBehaviour.h"

void Player::Configure(const engine::ConfigNode& fields) {
    fields.Reference("messageQueue", messageQueue);
    fields.Reference("sleepingBehavior", sleepingBehavior);
    fields.Reference("sittingBehaviour", sittingBehaviour);
    fields.Reference("playerInput", playerInput);
    fields.Reference("playerInventory", playerInventory);
}

void Player::Awake() {
    Singleton::Awake();
    if (!sleepingBehavior) sleepingBehavior = GetComponent<BrindleMark::SleepingBehavior>();
    if (!sittingBehaviour) sittingBehaviour = GetComponent<PlayerSittingBehaviour>();
    if (!playerInput) playerInput = GetComponent<PlayerInput>();
    if (!playerInventory) playerInventory = GetComponent<engine::InvInventory>();
    if (!playerInteractablesRegister) playerInteractablesRegister = std::make_shared<PlayerInteractablesRegister>();
    if (const auto* box = GetComponent<engine::BoxCollider2D>())
        playerPivotOffset = {box->offset().x, box->offset().y, 0};
}

engine::Vector3 Player::GetCharacterPivotPosition() const {
    return transform().position() + playerPivotOffset;
}

HOLLOWMERE_REGISTER_COMPONENT(Player)

#include "player/Player.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"

void Player::Configure(const engine::ConfigNode& fields) {
    fields.Reference("messageQueue", messageQueue);
    fields.Reference("sleepingBehavior", sleepingBehavior);
}

void Player::Awake() {
    Singleton::Awake();
    if (!sleepingBehavior) sleepingBehavior = GetComponent<BrindleMark::SleepingBehavior>();
    if (const auto* box = GetComponent<engine::BoxCollider2D>()) playerPivotOffset = {box->offset().x, box->offset().y, 0};
}

engine::Vector3 Player::GetCharacterPivotPosition() const {
    return transform().position() + playerPivotOffset;
}

HOLLOWMERE_REGISTER_COMPONENT(Player)

#include "player/Player.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"

void Player::Configure(const engine::ConfigNode& fields) {
    fields.Reference("messageQueue", messageQueue);
    fields.Reference("sleepingBehavior", sleepingBehavior);
}

void Player::Awake() {
    Singleton::Awake();
    if (!sleepingBehavior) sleepingBehavior = GetComponent<BrindleMark::SleepingBehavior>();
}

HOLLOWMERE_REGISTER_COMPONENT(Player)

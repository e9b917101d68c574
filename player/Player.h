#pragma once

#include <memory>

#include "core/messages/MessagesQueue.h"
#include "core/utils/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "player/sleeping/SleepingBehavior.h"

class PlayerInteractablesRegister;
class PlayerInput;
class PlayerSittingBehaviour;
namespace engine {
class InvInventory;
}

// The player character's hub. So far only what the game core reads of it: the message log
// every writer reaches through it, and the sleeping procedure that saving asks about.
class Player : public BrindleMark::Utils::Singleton<Player> {
public:
    // "messageQueue": the path of the object with the player's MessagesQueue;
    // "sleepingBehavior": the object with the SleepingBehavior (else the one on this object).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    engine::Ref<BrindleMark::MessagesQueue> messageQueue;
    engine::Ref<BrindleMark::SleepingBehavior> sleepingBehavior;
    // The usable objects in reach; made when the player is created.
    std::shared_ptr<PlayerInteractablesRegister> playerInteractablesRegister;
    // "sittingBehaviour", "playerInput", "playerInventory": paths, else the ones on this object.
    engine::Ref<PlayerSittingBehaviour> sittingBehaviour;
    engine::Ref<PlayerInput> playerInput;
    engine::Ref<engine::InvInventory> playerInventory;

    // The character's pivot in world units, where effects and popups are placed.
    engine::Vector3 GetCharacterPivotPosition() const;

    // The pivot's offset from the object's position: the box collider's offset, z 0.
    engine::Vector3 playerPivotOffset;
};

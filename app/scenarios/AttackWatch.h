#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace BrindleMark::NPC::Enemies {
class Enemy;
class EnemyAttackSensorConstantSound;
}  // namespace BrindleMark::NPC::Enemies

namespace app::scenarios {

// Which enemy's attack reached the player: a listener on the attack controller of every enemy
// about (the pool's scene included, where minions and hatchlings live), and the hums that the
// strikes play. A run calls Look every frame and asks Take after the player's health dropped.
class AttackWatch {
public:
    AttackWatch();
    ~AttackWatch();
    AttackWatch(const AttackWatch&) = delete;
    AttackWatch& operator=(const AttackWatch&) = delete;

    // Listens to the enemies not listened to yet; prints each hum that starts.
    void Look();
    // "Kind's Controller (projectile)" of the contact since the last call; empty when none.
    std::string Take();
    void Stop();

private:
    struct Spy;
    struct Hum {
        engine::Ref<BrindleMark::NPC::Enemies::EnemyAttackSensorConstantSound> sound;
        bool playing = false;
    };

    std::vector<std::unique_ptr<Spy>> spies_;
    std::vector<Hum> hums_;
    std::string last_;
};

// The attack's name as a line names it: the controller's type and, for one that fires, the
// template it fires.
std::string AttackName(const BrindleMark::NPC::Enemies::Enemy& enemy);

}  // namespace app::scenarios

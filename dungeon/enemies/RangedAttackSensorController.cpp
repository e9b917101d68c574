/*
 * Fires pooled projectiles for an enemy and keeps track of those in flight. Fire acquires one and
 * lists it; Release takes it off the list and returns it to the pool, and ReleaseAll does so for
 * the whole list when the controller is destroyed. Pool failures are logged here and don't reach
 * the caller.
 */
#include "dungeon/enemies/RangedAttackSensorController.h"

#include <algorithm>
#include <string>

#include "core/constants/Tags.h"
#include "core/pool/ObjectPoolManager.h"
#include "dungeon/enemies/BulletPositionAndDirection.h"
#include "dungeon/enemies/BulletWithRotation.h"
#include "dungeon/enemies/RangedWeapon.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/pool/ObjectPoolException.h"

namespace BrindleMark::NPC::Enemies {

namespace {

void BackToPool(engine::GameObject* object) {
    // A missing object, or one already being destroyed, must not go back to the pool.
    if (!object || engine::ObjectPoolLibrary::IsDying(object)) return;
    // The exception stops here so that one failed return doesn't keep ReleaseAll from handing back
    // the rest.
    try {
        ObjectPoolManager::Instance().Release(engine::Ref<engine::GameObject>(object));
    } catch (const engine::ObjectPoolException& error) {
        engine::Log::Error(std::string("An enemy projectile could not go back to its pool: ") + error.what());
    }
}

}  // namespace

void RangedAttackSensorController::Configure(const engine::ConfigNode& fields) {
    EnemyAttackSensorController::Configure(fields);
    const std::string prefab = fields.String("bulletPrefab");
    // An empty name keeps the template set before.
    if (!prefab.empty()) bulletPrefab = engine::ObjectTemplate(prefab);
}

void RangedAttackSensorController::OnDestroy() {
    ReleaseAll();
    EnemyAttackSensorController::OnDestroy();
}

void RangedAttackSensorController::Release(Weapons::RangedWeapon& bullet) {
    const auto it = std::find_if(bullets.begin(), bullets.end(),
                                 [&bullet](const engine::Ref<Weapons::RangedWeapon>& b) { return b.get() == &bullet; });
    // Only listed projectiles are returned, so a second call for the same one, say from a hit and
    // then its life time, does nothing.
    if (it == bullets.end()) return;
    bullets.erase(it);
    BackToPool(&bullet.gameObject());
}

Weapons::RangedWeapon* RangedAttackSensorController::Fire(const engine::Vector3& position, float zDegrees,
                                                          engine::GameObject* parent) {
    engine::GameObject* object = nullptr;
    try {
        object = ObjectPoolManager::Instance().Acquire(bulletPrefab, position, {0, 0, zDegrees}, parent);
    } catch (const engine::ObjectPoolException& error) {
        engine::Log::Error("Enemy projectile " + bulletPrefab.name() + " could not be fired: " + error.what());
        return nullptr;
    }
    if (!object) return nullptr;
    auto* weapon = object->GetComponent<Weapons::RangedWeapon>();
    if (!weapon) {
        engine::Log::Error("Enemy projectile " + bulletPrefab.name() + " carries no RangedWeapon");
        // The object isn't in the list yet, so it goes straight back to the pool; Release would
        // not find it.
        BackToPool(object);
        return nullptr;
    }
    bullets.emplace_back(weapon);
    return weapon;
}

void RangedAttackSensorController::FirePattern(const BulletPositionAndDirection& pattern, engine::GameObject* parent) {
    const engine::Vector3 origin = transform().position();
    // Stops at the shorter list: five positions with three angles fire three bullets.
    for (size_t i = 0; i < pattern.pos.size() && i < pattern.angle.size(); ++i) {
        const engine::Vector3 at = origin + engine::Vector3{pattern.pos[i].x, pattern.pos[i].y, 0};
        Weapons::RangedWeapon* fired = Fire(at, 0, parent);
        if (!fired) continue;
        auto* bullet = dynamic_cast<Weapons::BulletWithRotation*>(fired);
        if (!bullet) {
            engine::Log::Error("Enemy projectile " + bulletPrefab.name() + " is no turning bullet");
            // Fire has already listed this projectile, so Release is needed to drop the entry as
            // well as return the object.
            Release(*fired);
            continue;
        }
        // The controller is both the owner the bullet returns to and the listener for its sensor.
        // The pattern's angle travels in the direction's x.
        bullet->Init(this, this, {pattern.angle[i], 0}, std::string(Tags::Player));
        bullet->SetRotation(pattern.rotation);
        bullet->SetSpeed(pattern.speed);
    }
}

void RangedAttackSensorController::ReleaseAll() {
    // The list is emptied before anything is returned, so a Release arriving meanwhile finds no
    // entry and can't disturb this loop.
    const std::vector<engine::Ref<Weapons::RangedWeapon>> live = std::move(bullets);
    bullets.clear();
    for (const engine::Ref<Weapons::RangedWeapon>& bullet : live)
        if (bullet) BackToPool(&bullet->gameObject());
}

}  // namespace BrindleMark::NPC::Enemies

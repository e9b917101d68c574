/*
 * Plays out an enemy's death on entering the state: the animation is triggered, the body is booked
 * for a delayed release and the loot is dropped where the enemy stood. Each collaborator may be
 * absent; a missing animator is passed over, while a missing manager is logged, and the remaining
 * steps still run as far as they can.
 */
#include "dungeon/enemies/DeathState.h"

#include "dungeon/enemies/EnemiesManager.h"
#include "dungeon/enemies/Enemy.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/items/SceneItemsManager.h"

namespace BrindleMark::NPC::Enemies {

void DeathState::Enter(EnemyStateMachine& machine) {
    if (engine::Animator* animator = machine.Animator()) {
        animator->SetBool("isWalking", false);
        animator->SetTrigger("Death");
    }
    Enemy* enemy = machine.CharacterMonobehavior();
    if (!enemy) return;
    // The delay keeps the object in place while the death animation plays and while its name and
    // position are read below.
    if (EnemiesManager* manager = EnemiesManager::Instance())
        manager->Release(&enemy->gameObject(), DEATH_RELEASE_DELAY);
    else
        engine::Log::Error("DeathState: no EnemiesManager to take " + enemy->gameObject().name() + " back");

    // Fetched once, so the emptiness check and the drop work on the same result.
    const EnemyInfo::Loot loot = machine.Info().GetLoot();
    SceneItemsManager* items = SceneItemsManager::Instance();
    if (!items) {
        if (!loot.empty())
            engine::Log::Error("DeathState: no SceneItemsManager to drop the loot of " + enemy->gameObject().name());
        return;
    }
    const engine::Rigidbody2D* body = machine.Rigidbody2D();
    const engine::Vector2 at = body ? body->position() : engine::Vector2(enemy->transform().position());
    const engine::Vector3 dropPoint{at.x, at.y, 0};
    for (const auto& [definition, amount] : loot) {
        if (!definition) continue;
        // Units are dropped one by one: an amount of 3 makes three separate items, each with its
        // own push, and zero or less makes none.
        for (int32_t unit = 0; unit < amount; ++unit) items->InstantiateSceneItem(*definition, 1, dropPoint, LOOT_PUSH);
    }
}

}  // namespace BrindleMark::NPC::Enemies

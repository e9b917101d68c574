/*
 * Runs a pooled egg that hatches a wasp unless it is broken first. Enabling it resets its state
 * and starts two independent timers, one for hatching and one for going back to the pool. A hit
 * that uses up its health stops both, announces the kill and releases the egg at once. Disabling
 * it also stops the timers, so none carries over into the next life.
 */
#include "dungeon/bosses/BossWaspEgg.h"

#include <exception>
#include <string>

#include "core/audio/AudioManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "dungeon/enemies/EnemiesManager.h"
#include "dungeon/enemies/Enemy.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvEventBus.h"

namespace BrindleMark::NPC::Enemies {

namespace {

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

}  // namespace

void BossWaspEgg::Configure(const engine::ConfigNode& fields) {
    const std::string info = fields.String("enemyInfo");
    if (!info.empty()) enemyInfo = EnemyInfo::Load(info);
    maxHealth = fields.Int("maxHealth", maxHealth);
    timeToReturnToPool = fields.Float("timeToReturnToPool", timeToReturnToPool);
    timeToSpawnEnemy = fields.Float("timeToSpawnEnemy", timeToSpawnEnemy);
}

void BossWaspEgg::OnEnable() {
    dead = false;
    hatched_ = false;
    health = maxHealth;
    // The wait objects are made once and serve all later lives, so the times must be configured
    // before the first enable.
    if (!wfsReturnToPool) wfsReturnToPool = std::make_unique<engine::WaitForSeconds>(timeToReturnToPool);
    if (!wfsSpawnEnemy) wfsSpawnEnemy = std::make_unique<engine::WaitForSeconds>(timeToSpawnEnemy);
    returnToPoolCr = StartRoutine(ReturnToPool());
    spawnObjectCr = StartRoutine(SpawnObject());
}

void BossWaspEgg::OnDisable() {
    StopRoutine(returnToPoolCr);
    StopRoutine(spawnObjectCr);
}

engine::Routine BossWaspEgg::ReturnToPool() {
    co_await *wfsReturnToPool;
    Release();
}

engine::Routine BossWaspEgg::SpawnObject() {
    co_await *wfsSpawnEnemy;
    // Hatching doesn't release the egg: it can still be hit until its return timer ends.
    hatched_ = true;
    if (EnemiesManager* enemies = EnemiesManager::Instance())
        enemies->InstantiateEnemy(EnemyType::Wasp, transform().position());
    else
        engine::Log::Error("BossWaspEgg: no enemies manager to hatch a wasp");
    Play(SoundName::BossWaspFromEggWaspAppears);
}

void BossWaspEgg::Release() {
    try {
        ObjectPoolManager::Instance().Release(engine::Ref<engine::GameObject>(&gameObject()));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("BossWaspEgg: no pool to take the egg back: ") + error.what());
        // Without the pool the egg is at least switched off, so it doesn't stay in the scene.
        gameObject().SetActive(false);
    }
}

int32_t BossWaspEgg::GetHit(int32_t damage, IHitter* /*hitter*/) {
    // A broken egg is already back in its pool: a late hit must not release it twice.
    if (dead) return 0;
    // With 3 health, a hit of 2 leaves 1 and a second hit of 2 breaks the egg; both return 2, as
    // the result isn't cut to the health left.
    health -= damage;
    if (health > 0) {
        Play(SoundName::StubSoftFlesh1);
        return damage;
    }
    // Stopped first, so that a broken egg can't hatch.
    StopRoutine(spawnObjectCr);
    StopRoutine(returnToPoolCr);
    Play(SoundName::SquishDeath1);
    // Set before the event and the release, so that a hit arriving during either returns 0.
    dead = true;
    // The egg is not an Enemy, so listeners get its info with a null enemy; the cast gives that
    // null the pointer type the event expects.
    engine::InvEventBus::ExecuteGlobal(engine::InvEventNames::OnEnemyKilled_EnemyType_Enemy, enemyInfo.get(),
                                       static_cast<Enemy*>(nullptr));
    Release();
    return damage;
}

HOLLOWMERE_REGISTER_COMPONENT(BossWaspEgg)

}  // namespace BrindleMark::NPC::Enemies

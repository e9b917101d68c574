/*
 * Keeps a pool of tentacles and decides when and where one rises. Start subscribes to the
 * appearance component beside it and fills the pool; the Appeared event then starts three
 * routines, and Disappeared stops them. One routine flips the tired flag, and the other two wait
 * out their periods and ask MaySpawnNearPlayer before they raise anything. A raised tentacle gets
 * this object as its owner and calls back to report a touch or to be put back. The active state of
 * the pooled objects is the only record of which ones are free.
 */
#include "dungeon/bosses/BossSlimeTentaclesInstantiation.h"

#include "dungeon/bosses/BossSlimeAppearanceAndDeath.h"
#include "dungeon/bosses/BossSlimeTentacle.h"
#include "dungeon/enemies/PlayerDistance.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Random.h"
#include "platform/physics/PolygonCollider2D.h"
#include "player/stats/CharacterStats.h"

namespace BrindleMark::NPC::Enemies {

void BossSlimeTentaclesInstantiation::Configure(const engine::ConfigNode& fields) {
    fields.Reference("intstantiationZoneCollider2D", intstantiationZoneCollider2D);
    tentaclePrefab = fields.String("tentaclePrefab", tentaclePrefab);
    tantaclesPoolAmount = fields.Int("tantaclesPoolAmount", tantaclesPoolAmount);
    timeToSpawnAtRandomPosition = fields.Float("timeToSpawnAtRandomPosition", timeToSpawnAtRandomPosition);
    timeToSpawnAtPlayerPosition = fields.Float("timeToSpawnAtPlayerPosition", timeToSpawnAtPlayerPosition);
    tentacleLifeTime = fields.Float("tentacleLifeTime", tentacleLifeTime);
    damageToPlayer = fields.Int("damageToPlayer", damageToPlayer);
    waitUntilBossTiredTime = fields.Float("waitUntilBossTiredTime", waitUntilBossTiredTime);
    waitBossTiredTime = fields.Float("waitBossTiredTime", waitBossTiredTime);
}

void BossSlimeTentaclesInstantiation::Start() {
    // A pool runs this again on every life it gives the boss: one subscription, one set of
    // tentacles, all of them back in the pool and nothing running.
    Unsubscribe();
    StopAllRoutines();
    bossTired = false;
    // Replaced only after Unsubscribe above has used the old reference; the other way round, the
    // old component would keep its subscription.
    appearance = GetComponent<BossSlimeAppearanceAndDeath>();
    if (appearance) {
        appearance->Appeared.Subscribe(this, &BossSlimeTentaclesInstantiation::BossSlimeAppearanceAndDeath_Appeared);
        appearance->Disappeared.Subscribe(this,
                                          &BossSlimeTentaclesInstantiation::BossSlimeAppearanceAndDeath_Disappeared);
    } else {
        engine::Log::Error("BossSlimeTentaclesInstantiation on " + gameObject().name() +
                           " has no BossSlimeAppearanceAndDeath beside it; no tentacle will rise");
    }
    if (!intstantiationZoneCollider2D)
        engine::Log::Error("BossSlimeTentaclesInstantiation on " + gameObject().name() +
                           " has no zone; no tentacle will rise");
    // A filled pool is reused as it is, so a changed amount or template has no effect on later
    // starts.
    if (!tentacles.empty()) {
        for (const engine::Ref<engine::GameObject>& tentacle : tentacles)
            if (tentacle) tentacle->SetActive(false);
        return;
    }
    // With the default amount of 0 the loop makes nothing, and every later spawn finds no free
    // tentacle.
    for (int32_t i = 0; i < tantaclesPoolAmount; ++i) {
        engine::GameObject* tentacle = engine::Instantiate(tentaclePrefab, transform().position(), &gameObject());
        if (!tentacle) {
            engine::Log::Error("BossSlimeTentaclesInstantiation: no tentacle template \"" + tentaclePrefab + "\"");
            // The same template would fail on each further pass, so one error is logged and the
            // pool keeps what it has.
            break;
        }
        tentacle->SetActive(false);
        tentacles.emplace_back(tentacle);
    }
}

void BossSlimeTentaclesInstantiation::OnDestroy() {
    Unsubscribe();
}

void BossSlimeTentaclesInstantiation::Unsubscribe() {
    // Empty before the first Start, when there is nothing to undo yet.
    if (!appearance) return;
    appearance->Appeared.Unsubscribe(this, &BossSlimeTentaclesInstantiation::BossSlimeAppearanceAndDeath_Appeared);
    appearance->Disappeared.Unsubscribe(this,
                                        &BossSlimeTentaclesInstantiation::BossSlimeAppearanceAndDeath_Disappeared);
}

void BossSlimeTentaclesInstantiation::BossSlimeAppearanceAndDeath_Appeared() {
    // Clears routines left from an earlier Appeared, so that two tired cycles never fight over the
    // flag and the timers don't double the spawn rate.
    StopAllRoutines();
    StartRoutine(TiredCycle());
    StartRoutine(SpawnAtRandomPositionTimer());
    StartRoutine(SpawnAtPlayerPositionTimer());
}

void BossSlimeTentaclesInstantiation::BossSlimeAppearanceAndDeath_Disappeared() {
    StopAllRoutines();
}

engine::Routine BossSlimeTentaclesInstantiation::TiredCycle() {
    const engine::WaitForSeconds active(waitUntilBossTiredTime);
    const engine::WaitForSeconds tired(waitBossTiredTime);
    // With both times at their default of 1, the boss is active for the first second, tired for
    // the next, then active again, until the routines are stopped.
    for (;;) {
        bossTired = false;
        co_await active;
        bossTired = true;
        co_await tired;
    }
}

engine::Routine BossSlimeTentaclesInstantiation::SpawnAtPlayerPositionTimer() {
    const engine::WaitForSeconds period(timeToSpawnAtPlayerPosition);
    for (;;) {
        // The wait comes first, so no tentacle rises at the very start of the fight. A refused
        // attempt isn't retried early; it costs a whole period.
        co_await period;
        engine::Vector3 pivot;
        if (MaySpawnNearPlayer(pivot)) SpawnTentacle(pivot);
    }
}

engine::Routine BossSlimeTentaclesInstantiation::SpawnAtRandomPositionTimer() {
    const engine::WaitForSeconds period(timeToSpawnAtRandomPosition);
    for (;;) {
        co_await period;
        engine::Vector3 pivot;
        // The player's position is only a gate here: it must be in the zone with no tentacle near
        // it, but the tentacle itself rises at the drawn point.
        if (!MaySpawnNearPlayer(pivot)) continue;
        const auto [found, point] = GetRandomPointInArea();
        if (found) SpawnTentacle(point);
    }
}

bool BossSlimeTentaclesInstantiation::MaySpawnNearPlayer(engine::Vector3& pivot) const {
    // The pivot is meant for use only when this returns true; a tired boss returns before the
    // player is even looked up.
    if (bossTired || !PlayerPivot(pivot)) return false;
    return ZoneContains(pivot) && NoTentacleNearPosition(pivot);
}

bool BossSlimeTentaclesInstantiation::ZoneContains(const engine::Vector3& point) const {
    const engine::PolygonCollider2D* zone = intstantiationZoneCollider2D.get();
    // Without a zone no point counts as inside, which blocks both spawn timers.
    return zone && zone->OverlapPoint({point.x, point.y});
}

bool BossSlimeTentaclesInstantiation::NoTentacleNearPosition(const engine::Vector3& position) const {
    for (const engine::Ref<engine::GameObject>& tentacle : tentacles) {
        // Tentacles resting in the pool still hold the position of their last life, so they must
        // not count.
        if (!tentacle || !tentacle->activeInHierarchy()) continue;
        // Comparing squares avoids a square root. An offset of (1, 1) gives exactly 2 and is far
        // enough; (1, 0.9) gives 1.81 and is near.
        if ((tentacle->transform().position() - position).sqrMagnitude() < kNearSquaredDistance) return false;
    }
    return true;
}

std::pair<bool, engine::Vector3> BossSlimeTentaclesInstantiation::GetRandomPointInArea() const {
    const engine::PolygonCollider2D* zone = intstantiationZoneCollider2D.get();
    if (!zone) return {false, {}};
    const engine::Bounds bounds = zone->bounds();
    const engine::Vector3 c = bounds.center;
    const engine::Vector3 e = bounds.extents;
    // The bounds are a rectangle around the polygon, so a draw can land outside the zone and is
    // then repeated. If the zone fills half its bounds, twenty misses in a row happen about once
    // in a million calls. The limit keeps a very thin zone from looping forever.
    for (int i = 0; i < kRandomPointTries; ++i) {
        const float x = engine::Random::Range(c.x - e.x, c.x + e.x);
        const float y = engine::Random::Range(c.y - e.y, c.y + e.y);
        if (zone->OverlapPoint({x, y})) return {true, {x, y, 0}};
    }
    return {false, {}};
}

engine::GameObject* BossSlimeTentaclesInstantiation::GetFirstInactiveTentacle() const {
    for (const engine::Ref<engine::GameObject>& tentacle : tentacles)
        if (tentacle && !tentacle->activeSelf() && !tentacle->activeInHierarchy()) return tentacle.get();
    return nullptr;
}

void BossSlimeTentaclesInstantiation::SpawnTentacle(const engine::Vector3& position) {
    engine::GameObject* tentacle = GetFirstInactiveTentacle();
    if (!tentacle) return;
    // Move first, then activate, then initialise: the tentacle is already in place when its rise
    // animation and life timer start.
    tentacle->transform().SetPosition(position);
    tentacle->SetActive(true);
    if (BossSlimeTentacle* body = tentacle->GetComponent<BossSlimeTentacle>())
        body->Initialise(*this);
    else
        engine::Log::Error("BossSlimeTentaclesInstantiation: the tentacle template \"" + tentaclePrefab +
                           "\" has no BossSlimeTentacle");
}

void BossSlimeTentaclesInstantiation::StopTentacle(engine::GameObject& tentacle) {
    // Matched by address, so an object from elsewhere is left as it is.
    for (const engine::Ref<engine::GameObject>& pooled : tentacles)
        if (pooled.get() == &tentacle) {
            tentacle.SetActive(false);
            return;
        }
}

void BossSlimeTentaclesInstantiation::PlayerOverlappedTentacle() {
    // The player's stats are looked up on every touch rather than kept; without a player the touch
    // costs nothing.
    if (Stats::CharacterStats* stats = Stats::CharacterStats::OfPlayer()) stats->DealDamage(damageToPlayer);
}

HOLLOWMERE_REGISTER_COMPONENT(BossSlimeTentaclesInstantiation)

}  // namespace BrindleMark::NPC::Enemies

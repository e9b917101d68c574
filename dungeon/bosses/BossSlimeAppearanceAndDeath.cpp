/*
 * Stages the slime boss's entrance and exit with two routines that OnEnable starts side by side.
 * WaitForPlayerNear raises the sunken body and opens the dialogue; the answer comes in through
 * OnBossMadeDecision to WaitForBossDecision, which starts the fight or notes a peaceful choice.
 * WatchForDeath waits for the health to run out, then sinks the body and reports the defeat.
 * OnDisable stops both routines and ends the subscription.
 */
#include "dungeon/bosses/BossSlimeAppearanceAndDeath.h"

#include "core/constants/Constants.h"
#include "core/events/EventHandler.h"
#include "dungeon/bosses/BossSlimeEnemy.h"
#include "dungeon/bosses/BossSlimeEnemyStateMachine.h"
#include "dungeon/enemies/PlayerDistance.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweener.h"

namespace BrindleMark::NPC::Enemies {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetLocalY(engine::Transform& transform, float y) {
    engine::Vector3 at = transform.localPosition();
    at.y = y;
    transform.SetLocalPosition(at);
}

// Moves the body's local y to `to` over the seconds given.
void TweenLocalY(engine::GameObject& body, float to, float seconds, engine::TweenOptions options = {}) {
    // The getter and setter below hold a reference to this transform, so it has to outlive the
    // tween.
    engine::Transform& transform = body.transform();
    engine::Tweener::Float(
        &body, [&transform] { return transform.localPosition().y; }, [&transform](float y) { SetLocalY(transform, y); },
        to, seconds, std::move(options));
}

void SetSorting(engine::SpriteRenderer& body, std::string_view layer, int order) {
    body.SetSortingLayerName(std::string(layer));
    body.SetSortingOrder(order);
}

}  // namespace

void BossSlimeAppearanceAndDeath::Configure(const engine::ConfigNode& fields) {
    fields.Reference("bossUI", bossUI);
    fields.Reference("spriteRenderer", spriteRenderer);
    fields.Reference("dialogueGO", dialogueGO);
    fields.Reference("enemy", enemy);
    waitTime = fields.Float("waitTime", waitTime);
}

void BossSlimeAppearanceAndDeath::OnEnable() {
    // Each enabling starts afresh: an earlier decision is forgotten, and attack is the assumed
    // outcome until another is made.
    bossMadeDecision = false;
    bossWillAttack = true;
    SetActive(bossUI, false);
    if (engine::SpriteRenderer* body = spriteRenderer.get()) {
        body->SetEnabled(false);
        body->gameObject().SetActive(false);
    }
    StartRoutine(WaitForPlayerNear());
    StartRoutine(WatchForDeath());
    // The flag pairs each Subscribe with one Unsubscribe, so a second OnEnable without an
    // OnDisable between adds no second handler.
    if (!subscribed_)
        EventHandler::OnBossMadeDecision.Subscribe(this, &BossSlimeAppearanceAndDeath::WaitForBossDecision);
    subscribed_ = true;
}

void BossSlimeAppearanceAndDeath::OnDisable() {
    StopAllRoutines();
    if (subscribed_)
        EventHandler::OnBossMadeDecision.Unsubscribe(this, &BossSlimeAppearanceAndDeath::WaitForBossDecision);
    subscribed_ = false;
}

engine::Routine BossSlimeAppearanceAndDeath::WaitForPlayerNear() {
    co_await engine::NextFrame();
    for (;;) {
        engine::Vector3 pivot;
        // Polled once a frame. A missing player counts as not near, and a distance of exactly 6 is
        // already enough.
        if (PlayerPivot(pivot) && (pivot - transform().position()).magnitude() <= kRiseDistance) break;
        co_await engine::NextFrame();
    }
    engine::Animator* animator = nullptr;
    if (engine::SpriteRenderer* body = spriteRenderer.get()) {
        engine::GameObject& bodyObject = body->gameObject();
        bodyObject.SetActive(true);
        // The local y must be read before the body is lowered, as it is the target of the rise: a
        // resting y of 1 puts the body at 1 - 6 = -5 and tweens it back to 1.
        const float restingY = bodyObject.transform().localPosition().y;
        SetLocalY(bodyObject.transform(), restingY - kDepth);
        TweenLocalY(bodyObject, restingY, waitTime);
        body->SetEnabled(true);
        // The body stays in the Ground2 layer while it rises and moves to Instances only after the
        // wait below.
        SetSorting(*body, Constants::SortingLayer_Ground2, -1);
    }
    animator = GetComponentInChildren<engine::Animator>(true);
    if (animator) animator->SetEnabled(false);
    co_await engine::NextFrame();

    if (animator) animator->SetEnabled(true);
    float counter = 0;
    // Time is counted here, apart from the tween. The loop ends once the counter is past waitTime:
    // with 2 seconds and frames of 0.5 it takes five passes, since 2.0 still satisfies the
    // condition.
    while (counter <= waitTime) {
        co_await engine::NextFrame();
        counter += engine::Time::deltaTime();
    }
    if (engine::SpriteRenderer* body = spriteRenderer.get()) SetSorting(*body, Constants::SortingLayer_Instances, 0);
    SetActive(dialogueGO, true);
    const auto decided = [this] { return bossMadeDecision; };
    co_await engine::WaitUntil(decided);
}

engine::Routine BossSlimeAppearanceAndDeath::WatchForDeath() {
    const engine::Ref<Enemy> self = GetComponent<Enemy>();
    if (!self) {
        engine::Log::Error("BossSlimeAppearanceAndDeath on " + gameObject().name() + " has no enemy to watch");
        co_return;
    }
    // The lambda captures self by reference; that holds across the waits because self lives in the
    // coroutine's frame.
    const auto built = [&self] { return !self || self->IsStateMachineInitialized(); };
    co_await engine::WaitUntil(built);
    // Health is watched only after the machine is built, so a value not yet set up is not mistaken
    // for death.
    const auto alive = [&self] { return self && self->CurrentHealth() > 0; };
    co_await engine::WaitWhile(alive);

    SetActive(bossUI, false);
    Disappeared.Raise();
    if (engine::SpriteRenderer* body = spriteRenderer.get()) {
        engine::GameObject& bodyObject = body->gameObject();
        const engine::Vector3 resting = bodyObject.transform().localPosition();
        const engine::Ref<engine::SpriteRenderer> renderer = body;
        // The callback runs after this routine has moved on, so it keeps its own copies of the Ref
        // and the resting position. Hidden at -5, the body is put back at its resting y of 1,
        // which the next rise reads as its target; left sunk, it would rise only to -5.
        TweenLocalY(bodyObject, resting.y - kDepth, waitTime, engine::TweenOptions().OnComplete([renderer, resting] {
            if (!renderer) return;
            renderer->SetEnabled(false);
            renderer->gameObject().transform().SetLocalPosition(resting);
        }));
        SetSorting(*body, Constants::SortingLayer_Ground2, -1);
    }
    // The defeat is reported as soon as the sinking starts, without waiting for the tween to
    // finish.
    if (Dungeon::DungeonManager* dungeon = Dungeon::DungeonManager::Instance())
        dungeon->SetKeyForBossInDungeon(EnemyType::BossSlime);
    else
        engine::Log::Error("BossSlimeAppearanceAndDeath: no dungeon manager to remember the slime boss's defeat");
}

void BossSlimeAppearanceAndDeath::WaitForBossDecision(EnemyType type, const std::string& key) {
    // Decisions about other kinds of boss arrive through the same event and are ignored.
    if (type != EnemyType::BossSlime) return;
    // A key that is neither of the two changes nothing, so WaitForPlayerNear goes on waiting.
    if (key == Constants::BossAttack) {
        bossMadeDecision = true;
        bossWillAttack = true;
        // The fight starts through the configured reference, whereas WatchForDeath follows the
        // Enemy found on this object.
        if (BossSlimeEnemy* boss = enemy.get()) boss->StartAttack();
        SetActive(dialogueGO, false);
        SetActive(bossUI, true);
        Appeared.Raise();
    } else if (key == Constants::BossPeaceful) {
        // A peaceful choice also ends the wait, but it starts no fight and does not raise
        // Appeared.
        bossMadeDecision = true;
        bossWillAttack = false;
    }
}

HOLLOWMERE_REGISTER_COMPONENT(BossSlimeAppearanceAndDeath)

}  // namespace BrindleMark::NPC::Enemies

/*
 * Runs one tentacle from the moment the pool sends it out until it is handed back. The controller
 * calls Initialise, which switches the hurting area off, restarts the rise animation and starts
 * the life timer. Events in the animation then switch the area on and off, and a touch in between
 * is reported to the controller, which deals the damage. When the timer ends, the controller is
 * asked to take the object back.
 */
#include "dungeon/bosses/BossSlimeTentacle.h"

#include "core/audio/AudioManager.h"
#include "core/constants/Tags.h"
#include "core/utils/TriggerSensor.h"
#include "dungeon/bosses/BossSlimeTentaclesInstantiation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider2D.h"

namespace BrindleMark::NPC::Enemies {

namespace {

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

}  // namespace

void BossSlimeTentacle::Configure(const engine::ConfigNode& fields) {
    fields.Reference("tentacleTriggerSensor", tentacleTriggerSensor);
    riseState = fields.String("riseState", riseState);
}

void BossSlimeTentacle::Awake() {
    if (!tentacleTriggerSensor) tentacleTriggerSensor = GetComponentInChildren<Utils::TriggerSensor>(true);
}

void BossSlimeTentacle::Initialise(BossSlimeTentaclesInstantiation& owner) {
    controller = &owner;
    wfs = owner.TentacleLifeTime();
    if (Utils::TriggerSensor* sensor = tentacleTriggerSensor.get()) {
        sensor->Init(this, std::string(Tags::Player));
        // A tentacle put back while still risen keeps its area enabled, so it is switched off
        // here; otherwise the next life could hurt before TentacleAppeared.
        if (engine::Collider2D* area = sensor->GetCollider()) area->SetEnabled(false);
    }
    // A pooled tentacle's animator stands where its last life left it.
    if (engine::Animator* animator = GetComponent<engine::Animator>(); animator && !riseState.empty())
        animator->Play(riseState);
    StartRoutine(Life());
}

engine::Routine BossSlimeTentacle::Life() {
    co_await engine::WaitForSeconds(wfs);
    // The controller is looked up after the wait, so an empty reference at that moment simply ends
    // the routine.
    if (BossSlimeTentaclesInstantiation* owner = controller.get()) owner->StopTentacle(gameObject());
}

void BossSlimeTentacle::TentacleAppeared() {
    Utils::TriggerSensor* sensor = tentacleTriggerSensor.get();
    engine::Collider2D* area = sensor ? sensor->GetCollider() : nullptr;
    // An area that is already on means the rise was handled; a repeated event then doesn't play
    // the sound a second time.
    if (!area || area->enabled()) return;
    area->SetEnabled(true);
    Play(SoundName::BossSliimeTentacleAttack);
}

void BossSlimeTentacle::TentacleDisappearing() {
    Utils::TriggerSensor* sensor = tentacleTriggerSensor.get();
    if (engine::Collider2D* area = sensor ? sensor->GetCollider() : nullptr) area->SetEnabled(false);
}

bool BossSlimeTentacle::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
    if (animationEvent.functionName == "TentacleAppeared") {
        TentacleAppeared();
        return true;
    }
    if (animationEvent.functionName == "TentacleDisappearing") {
        TentacleDisappearing();
        return true;
    }
    return false;
}

void BossSlimeTentacle::OnSensorTriggerEnter2D(Utils::TriggerSensor& /*sensor*/, engine::Collider2D& /*collider*/) {
    // No damage is worked out here: the amount belongs to the controller, and each enter event
    // reports one more touch.
    if (BossSlimeTentaclesInstantiation* owner = controller.get()) owner->PlayerOverlappedTentacle();
}

void BossSlimeTentacle::OnSensorTriggerExit2D(Utils::TriggerSensor& /*sensor*/, engine::Collider2D& /*collider*/) {}

int32_t BossSlimeTentacle::GetHit(int32_t /*damage*/, IHitter* /*hitter*/) {
    const float r = engine::Random::value();
    // One draw picks among three sounds in nearly equal shares: 0.5 is not below 0.33 but is below
    // 0.66, so it plays the second.
    if (r < kFirstSoundBelow)
        Play(SoundName::PunchImpactFlesh1);
    else if (r < kSecondSoundBelow)
        Play(SoundName::PunchImpactFlesh2);
    else
        Play(SoundName::PunchImpactFlesh3);
    return 0;
}

HOLLOWMERE_REGISTER_COMPONENT(BossSlimeTentacle)

}  // namespace BrindleMark::NPC::Enemies

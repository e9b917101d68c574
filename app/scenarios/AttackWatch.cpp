#include "app/scenarios/AttackWatch.h"

#include <algorithm>

#include "dungeon/enemies/Enemy.h"
#include "dungeon/enemies/EnemyAttackMeleeContinuousCircleMovementSensorController.h"
#include "dungeon/enemies/EnemyAttackMeleeEachFrameDifferentTriggerShapeSensorController.h"
#include "dungeon/enemies/EnemyAttackMeleeSensorController.h"
#include "dungeon/enemies/EnemyAttackOrthoRangeSensorController.h"
#include "dungeon/enemies/EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController.h"
#include "dungeon/enemies/EnemyAttackRangeMultipleDirectedSensorController.h"
#include "dungeon/enemies/EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController.h"
#include "dungeon/enemies/EnemyAttackRangeSensorController.h"
#include "dungeon/enemies/EnemyAttackSensorConstantSound.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace app::scenarios {

namespace {

using namespace BrindleMark::NPC::Enemies;

std::string ControllerName(const EnemyAttackSensorController* controller) {
    if (!controller) return "no attack controller";
    if (dynamic_cast<const EnemyAttackMeleeEachFrameDifferentTriggerShapeSensorController*>(controller))
        return "EnemyAttackMeleeEachFrameDifferentTriggerShapeSensorController";
    if (dynamic_cast<const EnemyAttackMeleeContinuousCircleMovementSensorController*>(controller))
        return "EnemyAttackMeleeContinuousCircleMovementSensorController";
    if (dynamic_cast<const EnemyAttackMeleeSensorController*>(controller)) return "EnemyAttackMeleeSensorController";
    if (dynamic_cast<const EnemyAttackOrthoRangeSensorController*>(controller))
        return "EnemyAttackOrthoRangeSensorController";
    if (dynamic_cast<const EnemyAttackRangeMultipleDirectedSensorController*>(controller))
        return "EnemyAttackRangeMultipleDirectedSensorController";
    if (dynamic_cast<const EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController*>(controller))
        return "EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController";
    if (dynamic_cast<const EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController*>(controller))
        return "EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController";
    if (dynamic_cast<const EnemyAttackRangeSensorController*>(controller)) return "EnemyAttackRangeSensorController";
    return "an attack controller";
}

}  // namespace

std::string AttackName(const Enemy& enemy) {
    const EnemyAttackSensorController* controller = enemy.GetEnemyAttackSensorController();
    std::string name = engine::Concat(ToString(enemy.Type()), "'s ", ControllerName(controller));
    if (const auto* ranged = dynamic_cast<const RangedAttackSensorController*>(controller))
        name = engine::Concat(name, " (", ranged->bulletPrefab.name(), ")");
    return name;
}

struct AttackWatch::Spy {
    AttackWatch* watch = nullptr;
    engine::Ref<Enemy> enemy;
    engine::Ref<EnemyAttackSensorController> controller;

    void OnContact() {
        if (const Enemy* owner = enemy.get()) watch->last_ = AttackName(*owner);
    }
};

AttackWatch::AttackWatch() = default;

AttackWatch::~AttackWatch() {
    Stop();
}

void AttackWatch::Look() {
    for (Enemy* enemy : engine::FindObjectsOfType<Enemy>()) {
        EnemyAttackSensorController* controller = enemy->GetEnemyAttackSensorController();
        if (!controller || enemy->gameObject().IsBeingDestroyed()) continue;
        const bool known = std::any_of(spies_.begin(), spies_.end(), [&](const std::unique_ptr<Spy>& spy) {
            return spy->controller.get() == controller;
        });
        if (known) continue;
        auto spy = std::make_unique<Spy>();
        spy->watch = this;
        spy->enemy = enemy;
        spy->controller = controller;
        controller->InPositionToDealDamage.Subscribe(spy.get(), &Spy::OnContact);
        spies_.push_back(std::move(spy));
    }
    for (EnemyAttackSensorConstantSound* sound : engine::FindObjectsOfType<EnemyAttackSensorConstantSound>())
        if (std::none_of(hums_.begin(), hums_.end(), [&](const Hum& hum) { return hum.sound.get() == sound; }))
            hums_.push_back({sound, false});
    for (Hum& hum : hums_) {
        const EnemyAttackSensorConstantSound* sound = hum.sound.get();
        const engine::AudioSource* source = sound ? sound->attackSound.get() : nullptr;
        const bool playing = source && source->isPlaying();
        if (playing && !hum.playing && sound->enemy)
            engine::Log::Info(engine::Concat(ToString(sound->enemy->Type()), "'s strike hums: ",
                                             source->clip() ? source->clip()->name() : std::string("no clip"),
                                             " (EnemyAttackSensorConstantSound)"));
        hum.playing = playing;
    }
}

std::string AttackWatch::Take() {
    std::string last = std::move(last_);
    last_.clear();
    return last;
}

void AttackWatch::Stop() {
    for (const std::unique_ptr<Spy>& spy : spies_)
        if (EnemyAttackSensorController* controller = spy->controller.get())
            controller->InPositionToDealDamage.Unsubscribe(spy.get(), &Spy::OnContact);
    spies_.clear();
    hums_.clear();
    last_.clear();
}

}  // namespace app::scenarios

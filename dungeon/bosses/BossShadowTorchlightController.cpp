/*
 * Keeps the torchlight cycle going between a routine and a trigger: EnableRandomTorchlight puts
 * all out, waits and lights one, and the shadow entering a sensor starts the routine again.
 * Nothing else here restarts it, so a lit torch burns until that contact. The four lists run in
 * parallel: index i stands for the same torchlight in each.
 */
#include "dungeon/bosses/BossShadowTorchlightController.h"

#include <string>

#include "core/constants/Tags.h"
#include "core/utils/TriggerSensor.h"
#include "dungeon/bosses/BossShadowEnemy.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/physics/CircleCollider2D.h"

namespace BrindleMark::NPC::Enemies {

void BossShadowTorchlightController::Configure(const engine::ConfigNode& fields) {
    fields.ReferenceList("torchlightLight", torchlightLight);
    fields.ReferenceList("torchlightTriggers", torchlightTriggers);
    fields.ReferenceList("torchlightAnimators", torchlightAnimators);
    fields.ReferenceList("torchlightSensors", torchlightSensors);
}

void BossShadowTorchlightController::Start() {
    const size_t count = torchlightSensors.size();
    if (torchlightLight.size() != count || torchlightTriggers.size() != count || torchlightAnimators.size() != count)
        engine::Log::Error("BossShadowTorchlightController " + gameObject().name() +
                           ": the four torchlight lists differ in length; only the torchlights all four name work");
    for (const auto& sensor : torchlightSensors)
        if (sensor) sensor->Init(this, std::string(Tags::Enemy));
    StopTorchlights();
    StartRoutine(EnableRandomTorchlight());
}

void BossShadowTorchlightController::OnDestroy() {
    StopAllRoutines();
}

void BossShadowTorchlightController::StopTorchlights() {
    // The animator list sets the number of passes and the other lists are checked against their
    // own length. With 3 animators and 2 sensors, the third pass handles the animator and skips
    // the sensor.
    for (size_t i = 0; i < torchlightAnimators.size(); ++i) {
        if (engine::Animator* animator = torchlightAnimators[i].get()) animator->SetTrigger("stopedWorking");
        if (i < torchlightSensors.size() && torchlightSensors[i]) torchlightSensors[i]->SetEnabled(false);
        if (i < torchlightLight.size() && torchlightLight[i]) torchlightLight[i]->SetActive(false);
        if (i < torchlightTriggers.size() && torchlightTriggers[i]) torchlightTriggers[i]->SetEnabled(false);
    }
}

engine::Routine BossShadowTorchlightController::EnableRandomTorchlight() {
    // One wait serves two cases: after Start the torches are already out, so it only lengthens the
    // dark, while after a contact it lets the lit torch burn on.
    co_await engine::WaitForSeconds(keepLitAfterContact);
    StopTorchlights();
    co_await engine::WaitForSeconds(darkBeforeNext);
    // An empty list has no valid index, and the access to torchlightSensors[i] below is not
    // checked against the size.
    if (torchlightSensors.empty()) co_return;
    // The size is passed as the upper bound, and the indexing relies on it being excluded: 4
    // sensors give 0 to 3. The torch lit last is not ruled out, so it can come up twice running.
    const auto i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(torchlightSensors.size())));
    if (torchlightSensors[i]) torchlightSensors[i]->SetEnabled(true);
    if (i < torchlightAnimators.size() && torchlightAnimators[i]) torchlightAnimators[i]->SetTrigger("working");
    if (i < torchlightLight.size() && torchlightLight[i]) torchlightLight[i]->SetActive(true);
    if (i < torchlightTriggers.size() && torchlightTriggers[i]) torchlightTriggers[i]->SetEnabled(true);
}

void BossShadowTorchlightController::OnSensorTriggerEnter2D(Utils::TriggerSensor& /*sensor*/,
                                                            engine::Collider2D& collider) {
    const engine::Transform* parent = collider.transform().parent();
    BossShadowEnemy* shadow = parent ? parent->gameObject().GetComponent<BossShadowEnemy>() : nullptr;
    // A collider without a parent, or with a parent that is no shadow boss, leaves the cycle as it
    // is.
    if (!shadow) return;
    shadow->ConfuseBossByTorchlight();
    // The cycle restarts on the contact itself, even when ConfuseBossByTorchlight did nothing
    // because the boss was not in Attack.
    StartRoutine(EnableRandomTorchlight());
}

void BossShadowTorchlightController::OnSensorTriggerExit2D(Utils::TriggerSensor& /*sensor*/,
                                                           engine::Collider2D& /*collider*/) {}

// The enabled trigger collider decides what counts as lit, not the light object or the animator.
// Indices come out in ascending order, and the list is empty while all are dark.
std::vector<int> BossShadowTorchlightController::LitTorchlights() const {
    std::vector<int> lit;
    for (size_t i = 0; i < torchlightTriggers.size(); ++i)
        if (torchlightTriggers[i] && torchlightTriggers[i]->enabled()) lit.push_back(static_cast<int>(i));
    return lit;
}

HOLLOWMERE_REGISTER_COMPONENT(BossShadowTorchlightController)

}  // namespace BrindleMark::NPC::Enemies

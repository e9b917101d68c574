#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneData.h"

namespace engine {

Component::Component() = default;

Component::~Component() {
    MarkDead();
    Engine::Get().Unregister(this);
}

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::tag() const {
    return owner_->tag();
}
bool Component::CompareTag(const std::string& tag) const {
    return owner_->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || owner_->IsConstructing() || !owner_->activeInHierarchy()) return;
    DispatchScope scope;
    if (enabled)
        Lifecycle::EnableComponent(*this);
    else
        Lifecycle::DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (owner_ ? owner_->name() : std::string()) + "' is inactive!");
        return {};
    }
    return Engine::Get().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    Engine::Get().StopRoutine(routine);
}

void Component::StopAllRoutines() {
    Engine::Get().StopRoutinesOf(this);
}

void Component::InvokeStart() {
    started_ = true;
    Lifecycle::Guard("Start", *this, [this] { Start(); });
}

}  // namespace engine

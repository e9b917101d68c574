#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneData.h"

namespace engine {

void Lifecycle::EnableComponent(Component& c) {
    if (!c.IsAlive()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        Guard("Awake", c, [&] { c.Awake(); });
    }
    if (c.IsAlive() && c.enabled_ && !c.enableCalled_ && !c.destroyPending_ && c.owner_->activeInHierarchy()) {
        c.enableCalled_ = true;
        Guard("OnEnable", c, [&] { c.OnEnable(); });
    }
}

void Lifecycle::DisableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    Guard("OnDisable", c, [&] { c.OnDisable(); });
}

// Components may add components or children while they wake; indexes keep the walk valid.
void Lifecycle::Activate(GameObject& o) {
    if (!o.activeInHierarchy() || o.constructing_) return;
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (!c->destroyPending_) EnableComponent(*c);
        if (!o.IsAlive() || !o.activeInHierarchy()) return;
    }
    for (size_t i = 0; i < o.children_.size(); ++i) {
        GameObject& child = *o.children_[i];
        if (child.activeSelf_) Activate(child);
    }
}

void Lifecycle::Deactivate(GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        DisableComponent(c);
        Engine::Get().StopRoutinesOf(&c);
    }
    for (size_t i = 0; i < o.children_.size(); ++i) {
        GameObject& child = *o.children_[i];
        if (child.activeSelf_) Deactivate(child);
    }
}

void Lifecycle::DestroyTree(GameObject& o) {
    o.destroyPending_ = true;
    if (o.activeInHierarchy()) Deactivate(o);
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        Engine::Get().StopRoutinesOf(&c);
        if (c.awoken_) {
            c.awoken_ = false;
            Guard("OnDestroy", c, [&] { c.OnDestroy(); });
        }
    }
    for (size_t i = 0; i < o.children_.size(); ++i) DestroyTree(*o.children_[i]);
}

void Lifecycle::DestroyComponent(Component& c) {
    c.destroyPending_ = true;
    DisableComponent(c);
    Engine::Get().StopRoutinesOf(&c);
    if (c.awoken_) {
        c.awoken_ = false;
        Guard("OnDestroy", c, [&] { c.OnDestroy(); });
    }
}

void Lifecycle::ClearConstructing(GameObject& o) {
    o.constructing_ = false;
    for (auto& child : o.children_) ClearConstructing(*child);
}

}  // namespace engine

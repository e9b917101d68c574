#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) : transform_(*this) {
    SetName(std::move(name));
}

GameObject::~GameObject() {
    MarkDead();
    for (auto& c : components_) c->MarkDead();
}

GameObject* GameObject::Create(std::string name) {
    return SceneManager::AdoptRoot(std::make_unique<GameObject>(std::move(name)));
}

namespace {

GameObject* FindFirst(const std::function<bool(const GameObject&)>& match) {
    GameObject* found = nullptr;
    for (GameObject* o : detail::AllObjectsInStableOrder(false))
        if (!found && match(*o)) found = o;
    return found;
}

}  // namespace

GameObject* GameObject::Find(const std::string& name) {
    const auto slash = name.find('/');
    if (slash == std::string::npos) return FindFirst([&](const GameObject& o) { return o.name() == name; });
    GameObject* root =
        FindFirst([&](const GameObject& o) { return o.parent() == nullptr && o.name() == name.substr(0, slash); });
    GameObject* target = root ? root->FindChild(name.substr(slash + 1)) : nullptr;
    return target && target->activeInHierarchy() ? target : nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    return FindFirst([&](const GameObject& o) { return o.tag() == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (GameObject* o : detail::AllObjectsInStableOrder(false))
        if (o->tag() == tag) out.push_back(o);
    return out;
}

void GameObject::RefreshActiveInHierarchy() {
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (auto& child : children_) child->RefreshActiveInHierarchy();
}

bool GameObject::IsBeingDestroyed() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->destroyPending_) return true;
    return false;
}

bool GameObject::IsConstructing() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->constructing_) return true;
    return false;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    DispatchScope scope;
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    const bool isActive = activeInHierarchy();
    if (IsConstructing() || destroyPending_) return;
    if (wasActive && !isActive) {
        Lifecycle::Deactivate(*this);
    } else if (!wasActive && isActive) {
        Lifecycle::Activate(*this);
    }
}

Scene GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return Scene(o->sceneHandle_);
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

GameObject* GameObject::FindChild(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& c : children_) {
        if (c->name() != head) continue;
        if (slash == std::string::npos) return c.get();
        if (GameObject* deeper = c->FindChild(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto take = [this](std::vector<std::unique_ptr<GameObject>>& list) -> std::unique_ptr<GameObject> {
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
        if (it == list.end()) return nullptr;
        std::unique_ptr<GameObject> owned = std::move(*it);
        list.erase(it);
        return owned;
    };
    if (parent_) {
        auto owned = take(parent_->children_);
        parent_ = nullptr;
        RefreshActiveInHierarchy();
        return owned;
    }
    if (SceneData* s = Engine::Get().FindScene(sceneHandle_)) return take(s->roots);
    return nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            Log::Error("Cannot make '" + name() + "' a child of its own descendant");
            return;
        }
    DispatchScope scope;
    const Vector3 worldPos = transform_.position();
    const Vector3 worldEuler = transform_.eulerAngles();
    const bool wasActive = activeInHierarchy();
    const int oldScene = scene().handle();
    std::unique_ptr<GameObject> self = DetachFromOwner();
    if (!self) return;
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
        RefreshActiveInHierarchy();
    } else {
        SceneManager::AdoptRoot(std::move(self), oldScene);
    }
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetEulerAngles(worldEuler);
    }
    const bool isActive = activeInHierarchy();
    if (IsConstructing()) return;
    if (wasActive && !isActive) {
        Lifecycle::Deactivate(*this);
    } else if (!wasActive && isActive) {
        Lifecycle::Activate(*this);
    }
}

int GameObject::GetSiblingIndex() const {
    const std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent_)
        list = &parent_->children_;
    else if (SceneData* s = Engine::Get().FindScene(sceneHandle_))
        list = &s->roots;
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent_)
        list = &parent_->children_;
    else if (SceneData* s = Engine::Get().FindScene(sceneHandle_))
        list = &s->roots;
    if (!list) return;
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    auto owned = std::move((*list)[from]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(owned));
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    DispatchScope scope;
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    Engine::Get().Register(c);
    if (!IsConstructing() && !destroyPending_ && activeInHierarchy()) Lifecycle::EnableComponent(*c);
    return c;
}

}  // namespace engine

#include "platform/pool/ObjectPoolLibrary.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

std::string WithoutClone(std::string_view name) {
    std::string out(name);
    for (auto at = out.find(kCloneSuffix); at != std::string::npos; at = out.find(kCloneSuffix, at))
        out.erase(at, kCloneSuffix.size());
    return out;
}

void DestroyUnlessDying(GameObject* object) {
    if (!ObjectPoolLibrary::IsDying(object)) Destroy(object);
}

void SetScriptsEnabled(GameObject& object, bool enabled) {
    std::vector<Ref<Component>> scripts;
    for (Component* c : object.GetComponentsInChildren<Component>(true)) scripts.emplace_back(c);
    for (const auto& c : scripts)
        if (c) c->SetEnabled(enabled);
}

void RunStartAgain(GameObject& object) {
    Ref<GameObject> held(&object);
    std::vector<Ref<Component>> components;
    for (const auto& c : object.components()) components.emplace_back(c.get());
    for (const auto& c : components)
        if (c && held && held->activeInHierarchy()) c->InvokeStart();
}

int32_t CopiesToMake(const ObjectPoolLibrary::Pool& pool) {
    const int32_t wanted = pool.maximum;
    const int32_t made = std::clamp(wanted, 0, ObjectPoolLibrary::kMaxCopiesPerPool);
    if (made != wanted)
        Log::Error("Pool '" + pool.name + "' asks for " + std::to_string(wanted) + " copies; making " +
                   std::to_string(made));
    return made;
}

}  // namespace

// A copy on its way out (itself or an ancestor queued for destruction) is neither handed out
// nor destroyed again.
bool ObjectPoolLibrary::IsDying(const GameObject* object) {
    return !IsAlive(object) || object->IsBeingDestroyed();
}

size_t ObjectPoolLibrary::Pool::FreeCount() const {
    return static_cast<size_t>(
        std::count_if(copies.begin(), copies.end(), [](const PooledCopy& c) { return c.object && !c.acquired; }));
}

void ObjectPoolLibrary::AddPool(std::string name, ObjectTemplate objectTemplate, int32_t maximum) {
    auto pool = std::make_shared<Pool>();
    pool->name = std::move(name);
    pool->objectTemplate = std::move(objectTemplate);
    pool->maximum = maximum;
    pools_.push_back(std::move(pool));
}

void ObjectPoolLibrary::AddPools(const std::vector<ConfigNode>& definitions) {
    for (const ConfigNode& d : definitions) {
        const std::string name = d.String("name");
        const std::string templateName = d.String("template");
        if (templateName.empty()) {
            Log::Error("Pool definition '" + name + "' names no template; it is skipped");
            continue;
        }
        AddPool(name, ObjectTemplate(templateName), d.Int("maximum"));
    }
}

void ObjectPoolLibrary::AddDefinitionsOf(const ObjectPoolLibrary& other) {
    for (const PoolPtr& p : other.pools_) AddPool(p->name, p->objectTemplate, p->maximum);
}

ObjectPoolLibrary::PoolPtr ObjectPoolLibrary::FindPool(std::string_view name) const {
    const std::string wanted = WithoutClone(name);
    for (const PoolPtr& p : pools_)
        if (p->name == wanted) return p;
    return nullptr;
}

ObjectPoolLibrary::PoolPtr ObjectPoolLibrary::FindPool(const ObjectTemplate& objectTemplate) const {
    for (const PoolPtr& p : pools_)
        if (p->objectTemplate == objectTemplate) return p;
    return nullptr;
}

void ObjectPoolLibrary::SortPools() {
    std::stable_sort(pools_.begin(), pools_.end(),
                     [](const PoolPtr& a, const PoolPtr& b) { return a->name < b->name; });
}

void ObjectPoolLibrary::Initialise() {
    const std::vector<PoolPtr> pools = pools_;
    for (const PoolPtr& p : pools) Initialise(*p);
}

void ObjectPoolLibrary::Initialise(Pool& pool) {
    if (pool.initialised) return;
    pool.initialised = true;
    GameObject* container = GameObject::Create(pool.name);
    // Copies are made under an inactive container so that they wake only when first acquired.
    container->SetActive(false);
    if (GameObject* root = root_.get(); root && !IsDying(root)) container->SetParent(root, false);
    pool.container = container;
    const int32_t count = CopiesToMake(pool);
    if (count > 0 && !Content::HasTemplate(pool.objectTemplate.name())) {
        Log::Error("Pool '" + pool.name + "': template '" + pool.objectTemplate.name() + "' not found");
    } else {
        const Vector3 at = container->transform().position();
        for (int32_t i = 0; i < count; ++i) {
            GameObject* copy = Instantiate(pool.objectTemplate.name(), at, container, pool.name);
            if (!copy) continue;
            copy->SetActive(false);
            pool.copies.push_back({copy, false});
        }
    }
    if (pool.container) pool.container->SetActive(true);
}

GameObject* ObjectPoolLibrary::Acquire(Pool& pool, const Vector3& position, const Vector3& eulerAngles) {
    for (PooledCopy& entry : pool.copies) {
        GameObject* copy = entry.object.get();
        if (entry.acquired || IsDying(copy)) continue;
        // Marked first: the copy's own callbacks may acquire from this pool again.
        entry.acquired = true;
        Ref<GameObject> held(copy);
        copy->SetActive(true);
        if (!held) return nullptr;
        copy->transform().SetPosition(position);
        copy->transform().SetEulerAngles(eulerAngles);
        SetScriptsEnabled(*copy, true);
        if (held) RunStartAgain(*copy);
        return held.get();
    }
    return nullptr;
}

bool ObjectPoolLibrary::Release(Pool& pool, GameObject* object, const Vector3& position, const Vector3& eulerAngles) {
    auto isThis = [object](const PooledCopy& c) { return object && c.object.get() == object; };
    if (std::none_of(pool.copies.begin(), pool.copies.end(), isThis)) return false;
    if (!IsDying(object)) {
        Ref<GameObject> held(object);
        object->SetActive(false);
        if (held) {
            object->transform().SetPosition(position);
            object->transform().SetEulerAngles(eulerAngles);
        }
        if (GameObject* container = pool.container.get(); held && container && !IsDying(container))
            object->SetParent(container, false);
        if (held) SetScriptsEnabled(*object, false);
    }
    // Found again: callbacks above may have purged the list.
    for (PooledCopy& c : pool.copies)
        if (isThis(c)) c.acquired = false;
    return true;
}

void ObjectPoolLibrary::PurgeDestroyed() {
    for (const PoolPtr& p : pools_) std::erase_if(p->copies, [](const PooledCopy& c) { return !c.object; });
}

void ObjectPoolLibrary::Shutdown() {
    const std::vector<PoolPtr> pools = pools_;
    for (const PoolPtr& p : pools) Shutdown(*p);
}

void ObjectPoolLibrary::Shutdown(Pool& pool) {
    const std::vector<PooledCopy> copies = std::move(pool.copies);
    pool.copies.clear();
    for (const PooledCopy& c : copies)
        if (!IsDying(c.object.get())) Destroy(c.object.get());
    DestroyUnlessDying(pool.container.get());
    pool.container.reset();
    pool.initialised = false;
}

bool ObjectPoolLibrary::RemovePool(std::string_view name) {
    PoolPtr pool = FindPool(name);
    if (!pool) return false;
    Shutdown(*pool);
    std::erase(pools_, pool);
    return true;
}

}  // namespace engine

#include "platform/pool/ObjectPoolLibrary.h"

#include <algorithm>
#include <functional>
#include <optional>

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

void PushFree(std::vector<size_t>& heap, size_t place) {
    heap.push_back(place);
    std::push_heap(heap.begin(), heap.end(), std::greater<>());
}

size_t PopFree(std::vector<size_t>& heap) {
    std::pop_heap(heap.begin(), heap.end(), std::greater<>());
    const size_t place = heap.back();
    heap.pop_back();
    return place;
}

// The place of `object` among the pool's copies, or none. A dead copy matches nothing, even
// when a new object now lives at its address.
std::optional<size_t> PlaceOf(const ObjectPoolLibrary::Pool& pool, const GameObject* object) {
    if (!object) return std::nullopt;
    const auto found = pool.placeOf.find(object);
    if (found == pool.placeOf.end() || found->second >= pool.copies.size() ||
        pool.copies[found->second].object.get() != object)
        return std::nullopt;
    return found->second;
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

void ObjectPoolLibrary::Pool::Reindex() {
    placeOf.clear();
    freePlaces.clear();
    for (size_t i = 0; i < copies.size(); ++i) {
        if (GameObject* object = copies[i].object.get()) placeOf[object] = i;
        // Ascending, so already a min-heap.
        if (!copies[i].acquired) freePlaces.push_back(i);
    }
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
    pool.Reindex();
    if (pool.container) pool.container->SetActive(true);
}

GameObject* ObjectPoolLibrary::Acquire(Pool& pool, const Vector3& position, const Vector3& eulerAngles) {
    return Acquire(pool, position, eulerAngles, nullptr);
}

GameObject* ObjectPoolLibrary::Acquire(Pool& pool, const Vector3& position, const Vector3& eulerAngles,
                                       GameObject* parent) {
    // Free copies on their way out are passed over, and stay in the heap: a copy is dying while
    // an ancestor's destruction is pending, and may be moved out from under it before it runs.
    std::vector<size_t> passed;
    GameObject* copy = nullptr;
    while (!copy && !pool.freePlaces.empty()) {
        const size_t place = PopFree(pool.freePlaces);
        if (place >= pool.copies.size()) continue;
        PooledCopy& entry = pool.copies[place];
        if (entry.acquired) continue;
        if (IsDying(entry.object.get())) {
            passed.push_back(place);
            continue;
        }
        // Marked first: the copy's own callbacks may acquire from this pool again.
        entry.acquired = true;
        copy = entry.object.get();
    }
    for (const size_t place : passed) PushFree(pool.freePlaces, place);
    if (!copy) return nullptr;
    Ref<GameObject> held(copy);
    if (parent && !IsDying(parent)) copy->SetParent(parent, false);
    copy->SetActive(true);
    if (!held) return nullptr;
    copy->transform().SetPosition(position);
    copy->transform().SetEulerAngles(eulerAngles);
    SetScriptsEnabled(*copy, true);
    if (held) RunStartAgain(*copy);
    return held.get();
}

bool ObjectPoolLibrary::Release(Pool& pool, GameObject* object, const Vector3& position, const Vector3& eulerAngles) {
    if (!PlaceOf(pool, object)) return false;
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
    if (const auto place = PlaceOf(pool, object); place && pool.copies[*place].acquired) {
        pool.copies[*place].acquired = false;
        PushFree(pool.freePlaces, *place);
    }
    return true;
}

void ObjectPoolLibrary::PurgeDestroyed() {
    for (const PoolPtr& p : pools_) {
        std::erase_if(p->copies, [](const PooledCopy& c) { return !c.object; });
        p->Reindex();
    }
}

void ObjectPoolLibrary::Shutdown() {
    const std::vector<PoolPtr> pools = pools_;
    for (const PoolPtr& p : pools) Shutdown(*p);
}

void ObjectPoolLibrary::Shutdown(Pool& pool) {
    const std::vector<PooledCopy> copies = std::move(pool.copies);
    pool.copies.clear();
    pool.Reindex();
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

#include "core/pool/ObjectPoolManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

using engine::GameObject;
using engine::ObjectPoolLibrary;
using engine::Vector3;

namespace {

constexpr const char* kNoManager =
    "No Object Pool object found in scene, but another behaviour still attempted to access it!";
constexpr const char* kNoLibrary = "Pool Library is null, something failed to initialize!";
constexpr const char* kNothingAcquired = "Object could not be acquired or instantiated!";
constexpr const char* kOverdraw =
    "Failed to release object. Object not destroyed as pooling is enforced. A pool overdraw has occured. Ensure that "
    "no new objects were instantiated by the pool if \"Enforce Pooling\" was at one point disabled during runtime.";
constexpr const char* kReleasedDestroyed = "Объект из пула был уничтожен.";

std::shared_ptr<ObjectPoolPreset> ReadPreset(const engine::ConfigNode& entry) {
    if (entry.Raw().is_string()) return ObjectPoolPreset::Load(entry.AsString());
    if (entry.Raw().is_object()) return ObjectPoolPreset::FromConfig(entry);
    engine::Log::Error("Object pool preset entry should be a resource path or an object");
    return nullptr;
}

}  // namespace

HOLLOWMERE_REGISTER_COMPONENT(ObjectPoolManager)

ObjectPoolManager& ObjectPoolManager::Instance() {
    if (m_singleton) return *m_singleton;
    GameObject* holder = GameObject::Find("ObjectPoolManager");
    ObjectPoolManager* manager = holder ? holder->GetComponent<ObjectPoolManager>() : nullptr;
    if (!manager) Fail(kNoManager);
    m_singleton = manager;
    return *manager;
}

void ObjectPoolManager::Fail(const std::string& message) {
    engine::Log::Error(message);
    throw engine::ObjectPoolException(message);
}

void ObjectPoolManager::Configure(const engine::ConfigNode& fields) {
    m_persistent = fields.Bool("m_persistent");
    m_debug = fields.Bool("m_debug");
    m_usePreset = fields.Bool("m_usePreset");
    m_enforcePooling = fields.Bool("m_enforcePooling");
    m_allowInstantiation = fields.Bool("m_allowInstantiation");
    m_detach = fields.Bool("m_detach");
    m_presets.clear();
    for (const engine::ConfigNode& entry : fields.List("m_presets")) m_presets.push_back(ReadPreset(entry));
    m_poolLibrary.reset();
    if (fields.Has("m_poolLibrary")) {
        m_poolLibrary.emplace();
        m_poolLibrary->AddPools(fields.List("m_poolLibrary"));
    }
}

void ObjectPoolManager::Start() {
    if (m_persistent) engine::SceneManager::DontDestroyOnLoad(&gameObject());
    if (!m_poolLibrary) Fail(kNoLibrary);
    // Releases scheduled before the start are kept rather than dropped.
    if (m_usePreset)
        for (const auto& preset : m_presets)
            if (preset) m_poolLibrary->AddDefinitionsOf(preset->Library());
    m_poolLibrary->SetRoot(&gameObject());
    m_poolLibrary->SortPools();
    m_poolLibrary->Initialise();
    shutdown = false;
}

void ObjectPoolManager::LateUpdate() {
    const float step = engine::Time::deltaTime();
    for (size_t i = m_timedReleaseObjects.size(); i-- > 0;) {
        if (i >= m_timedReleaseObjects.size()) continue;
        const std::shared_ptr<DelayedReleaseObject> entry = m_timedReleaseObjects[i];
        entry->SetCurrentTime(entry->CurrentTime() + step);
        if (entry->CurrentTime() < entry->Delay()) continue;
        try {
            Release(entry->gameObject());
        } catch (const engine::ObjectPoolException&) {
            continue;  // logged by Release; tried again next frame
        }
        auto it = std::find(m_timedReleaseObjects.begin(), m_timedReleaseObjects.end(), entry);
        if (it != m_timedReleaseObjects.end()) m_timedReleaseObjects.erase(it);
    }
}

void ObjectPoolManager::OnDisable() {
    if (shutdown) return;
    if (m_poolLibrary) m_poolLibrary->Shutdown();
    shutdown = true;
}

ObjectPoolLibrary::PoolPtr ObjectPoolManager::FindPool(const std::string& name) const {
    return m_poolLibrary ? m_poolLibrary->FindPool(name) : nullptr;
}

GameObject* ObjectPoolManager::Acquire(const std::string& name) {
    return AcquireByName(name, transform().position(), transform().eulerAngles(), false);
}

GameObject* ObjectPoolManager::Acquire(const std::string& name, const Vector3& position, const Vector3& rotation) {
    return AcquireByName(name, position, rotation, true);
}

GameObject* ObjectPoolManager::Acquire(const engine::ObjectTemplate& objectTemplate) {
    const auto pool = m_poolLibrary ? m_poolLibrary->FindPool(objectTemplate) : nullptr;
    return Acquire(pool ? pool->name : objectTemplate.name());
}

GameObject* ObjectPoolManager::Acquire(const engine::ObjectTemplate& objectTemplate, const Vector3& position,
                                       const Vector3& rotation) {
    const auto pool = m_poolLibrary ? m_poolLibrary->FindPool(objectTemplate) : nullptr;
    return Acquire(pool ? pool->name : objectTemplate.name(), position, rotation);
}

GameObject* ObjectPoolManager::Acquire(const engine::ObjectTemplate& objectTemplate, const Vector3& position,
                                       const Vector3& rotation, GameObject* parent) {
    const auto pool = m_poolLibrary ? m_poolLibrary->FindPool(objectTemplate) : nullptr;
    return AcquireByName(pool ? pool->name : objectTemplate.name(), position, rotation, true, parent);
}

GameObject* ObjectPoolManager::AcquireByName(const std::string& name, const Vector3& position, const Vector3& rotation,
                                             bool explicitPlacement, GameObject* parent) {
    GameObject* obtained = nullptr;
    const auto pool = FindPool(name);
    if (pool) obtained = m_poolLibrary->Acquire(*pool, position, rotation, parent);
    if (!obtained && !m_enforcePooling && pool) {
        // Copies made here belong to no pool.
        const std::string& templateName = pool->objectTemplate.name();
        obtained = explicitPlacement ? engine::Instantiate(templateName, position, rotation, nullptr, name)
                                     : engine::Instantiate(templateName, position, rotation, nullptr);
    }
    if (!obtained && m_allowInstantiation) obtained = InstantiateResource(name, position, rotation);
    if (obtained && parent && !obtained->transform().parent()) obtained->SetParent(parent, true);
    if (obtained && m_detach && !parent) obtained->SetParent(nullptr, explicitPlacement);
    if (obtained || m_enforcePooling) return obtained;
    Fail(kNothingAcquired);
}

GameObject* ObjectPoolManager::InstantiateResource(const std::string& resourcePath, const Vector3& position,
                                                   const Vector3& rotation) {
    if (resourcePath.empty() || resourcePath.find("..") != std::string::npos) return nullptr;
    if (!engine::Content::HasTemplate(resourcePath)) return nullptr;
    return engine::Instantiate(resourcePath, position, rotation, nullptr);
}

void ObjectPoolManager::Release(const engine::Ref<GameObject>& object) {
    GameObject* target = object.get();
    if (!target) {
        engine::Log::Warning(kReleasedDestroyed);
        if (m_poolLibrary) m_poolLibrary->PurgeDestroyed();
        return;
    }
    if (const auto pool = FindPool(target->name())) {
        if (m_poolLibrary->Release(*pool, target, transform().position(), transform().eulerAngles())) return;
        if (m_enforcePooling) Fail(kOverdraw);
        target->SetActive(false);
        Destroy(target);
        return;
    }
    if (m_allowInstantiation) Destroy(target);
}

void ObjectPoolManager::Release(const engine::Ref<GameObject>& object, float seconds) {
    m_timedReleaseObjects.push_back(std::make_shared<DelayedReleaseObject>(object, seconds));
}

bool ObjectPoolManager::ReleaseIfInQueueToRelease(const engine::Ref<GameObject>& object) {
    auto it = std::find_if(m_timedReleaseObjects.begin(), m_timedReleaseObjects.end(),
                           [&](const auto& entry) { return entry->gameObject() == object.get(); });
    if (it == m_timedReleaseObjects.end()) return false;
    const engine::Ref<GameObject> target = (*it)->gameObject();
    m_timedReleaseObjects.erase(it);
    Release(target);
    return true;
}

void ObjectPoolManager::Add(const engine::ObjectTemplate& objectTemplate, const std::string& name, int amount) {
    if (!m_poolLibrary) m_poolLibrary.emplace();
    if (!m_poolLibrary->Root()) m_poolLibrary->SetRoot(&gameObject());
    m_poolLibrary->AddPool(name, objectTemplate, amount);
    const ObjectPoolLibrary::PoolPtr added = m_poolLibrary->Pools().back();
    m_poolLibrary->Initialise(*added);
    m_poolLibrary->SortPools();
}

void ObjectPoolManager::Remove(const std::string& name) {
    if (m_poolLibrary) m_poolLibrary->RemovePool(name);
}

GameObject* ObjectPoolManager::Instantiate(const engine::ObjectTemplate& objectTemplate) {
    return engine::Instantiate(objectTemplate.name());
}

GameObject* ObjectPoolManager::Instantiate(const engine::ObjectTemplate& objectTemplate, const Vector3& position,
                                           const Vector3& rotation) {
    return engine::Instantiate(objectTemplate.name(), position, rotation, nullptr);
}

GameObject* ObjectPoolManager::Instantiate(const std::string& resourcePath) {
    return InstantiateResource(resourcePath, {}, {});
}

GameObject* ObjectPoolManager::Instantiate(const std::string& resourcePath, const Vector3& position,
                                           const Vector3& rotation) {
    return InstantiateResource(resourcePath, position, rotation);
}

void ObjectPoolManager::Destroy(GameObject* object) {
    if (!ObjectPoolLibrary::IsDying(object)) engine::Destroy(object);
}

void ObjectPoolManager::Destroy(GameObject* object, float seconds) {
    StartRoutine(DestroyAfter(object, seconds));
}

engine::Routine ObjectPoolManager::DestroyAfter(engine::Ref<GameObject> object, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Destroy(object.get());
}

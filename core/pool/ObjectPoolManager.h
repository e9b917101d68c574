#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pool/DelayedReleaseObject.h"
#include "core/pool/ObjectPoolPreset.h"
#include "core/utils/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/pool/ObjectPoolException.h"
#include "platform/pool/ObjectPoolLibrary.h"
#include "platform/pool/ObjectTemplate.h"

// Hands out pre-made copies of templates and takes them back, at once or after game time.
// Whoever acquires an object releases it. Reached through its own Instance, never the base's.
//
// Acquiring re-runs the copy's Start (the pool contract in ObjectPoolLibrary.h): a pooled
// component subscribes in OnEnable and unsubscribes in OnDisable, never in Start without
// undoing it, or a reused object reacts twice.
class ObjectPoolManager : public BrindleMark::Utils::Singleton<ObjectPoolManager> {
public:
    // The component on the scene object named "ObjectPoolManager"; throws the pool error when there is none.
    static ObjectPoolManager& Instance();

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    // None only with enforced pooling and an exhausted pool; otherwise the pool error when nothing can be made.
    engine::GameObject* Acquire(const std::string& name);
    engine::GameObject* Acquire(const std::string& name, const engine::Vector3& position,
                                const engine::Vector3& rotation);
    engine::GameObject* Acquire(const engine::ObjectTemplate& objectTemplate);
    engine::GameObject* Acquire(const engine::ObjectTemplate& objectTemplate, const engine::Vector3& position,
                                const engine::Vector3& rotation);
    // A child of parent (world position and angles), which it follows until released.
    engine::GameObject* Acquire(const engine::ObjectTemplate& objectTemplate, const engine::Vector3& position,
                                const engine::Vector3& rotation, engine::GameObject* parent);

    void Release(const engine::Ref<engine::GameObject>& object);
    void Release(const engine::Ref<engine::GameObject>& object, float seconds);
    bool ReleaseIfInQueueToRelease(const engine::Ref<engine::GameObject>& object);

    void Add(const engine::ObjectTemplate& objectTemplate, const std::string& name, int amount);
    void Remove(const std::string& name);

    // Plain creation and destruction, outside the pools. A resource path names a template.
    engine::GameObject* Instantiate(const engine::ObjectTemplate& objectTemplate);
    engine::GameObject* Instantiate(const engine::ObjectTemplate& objectTemplate, const engine::Vector3& position,
                                    const engine::Vector3& rotation);
    engine::GameObject* Instantiate(const std::string& resourcePath);
    engine::GameObject* Instantiate(const std::string& resourcePath, const engine::Vector3& position,
                                    const engine::Vector3& rotation);
    void Destroy(engine::GameObject* object);
    void Destroy(engine::GameObject* object, float seconds);

    bool Persistent() const { return m_persistent; }
    void SetPersistent(bool value) { m_persistent = value; }
    bool UseDebug() const { return m_debug; }
    void SetUseDebug(bool value) { m_debug = value; }
    bool EnforcePooling() const { return m_enforcePooling; }
    void SetEnforcePooling(bool value) { m_enforcePooling = value; }
    bool AllowInstantiation() const { return m_allowInstantiation; }
    void SetAllowInstantiation(bool value) { m_allowInstantiation = value; }
    bool Detatch() const { return m_detach; }
    void SetDetatch(bool value) { m_detach = value; }
    bool UsePreset() const { return m_usePreset; }
    void SetUsePreset(bool value) { m_usePreset = value; }
    const std::vector<std::shared_ptr<ObjectPoolPreset>>& Presets() const { return m_presets; }
    void SetPresets(std::vector<std::shared_ptr<ObjectPoolPreset>> presets) { m_presets = std::move(presets); }
    // None when the content gave the manager no library.
    engine::ObjectPoolLibrary* PoolLibrary() { return m_poolLibrary ? &*m_poolLibrary : nullptr; }

private:
    engine::GameObject* AcquireByName(const std::string& name, const engine::Vector3& position,
                                      const engine::Vector3& rotation, bool explicitPlacement,
                                      engine::GameObject* parent = nullptr);
    engine::GameObject* InstantiateResource(const std::string& resourcePath, const engine::Vector3& position,
                                            const engine::Vector3& rotation);
    engine::ObjectPoolLibrary::PoolPtr FindPool(const std::string& name) const;
    [[noreturn]] static void Fail(const std::string& message);
    engine::Routine DestroyAfter(engine::Ref<engine::GameObject> object, float seconds);

    bool m_persistent = false;
    bool m_debug = false;
    bool m_usePreset = false;
    bool m_enforcePooling = false;
    bool m_allowInstantiation = false;
    bool m_detach = false;
    std::vector<std::shared_ptr<ObjectPoolPreset>> m_presets;
    std::optional<engine::ObjectPoolLibrary> m_poolLibrary;

    // Shared so that an entry stays identifiable while releases run callbacks that edit the list.
    std::vector<std::shared_ptr<DelayedReleaseObject>> m_timedReleaseObjects;
    bool shutdown = false;
    static inline engine::Ref<ObjectPoolManager> m_singleton;
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/pool/ObjectTemplate.h"

namespace engine {

class ConfigNode;

// Named pools of pre-made copies of templates. Each pool makes its `maximum` copies once,
// when initialised, and never grows; what to do when a pool runs dry is the caller's choice.
//
// The contract for everything that gets pooled (popups, effects, enemies, projectiles):
// - acquiring activates the copy, enables every script on it and its children, and runs Start
//   again on the copy's own components; releasing hides the copy and disables its scripts.
//   So each use brings one OnEnable, one OnDisable and one more Start.
// - subscribe to events (and register with managers) in OnEnable and undo it in OnDisable.
//   Never subscribe in Start unless Start undoes it first: a reused object would then react
//   twice after its second acquire, three times after its third.
// - reset per-use state in OnEnable or Start; fields keep the values of the copy's last use.
class ObjectPoolLibrary {
public:
    // Content may not ask for more copies than this in one pool.
    static constexpr int32_t kMaxCopiesPerPool = 4096;

    // True for a destroyed object and for one whose (or whose ancestor's) destruction is pending:
    // it goes with that ancestor, and destroying or moving it again would trouble the engine.
    static bool IsDying(const GameObject* object);

    struct PooledCopy {
        Ref<GameObject> object;
        bool acquired = false;
    };

    struct Pool {
        std::string name;
        ObjectTemplate objectTemplate;
        int32_t maximum = 0;
        Ref<GameObject> container;
        std::vector<PooledCopy> copies;
        bool initialised = false;

        size_t FreeCount() const;

        // Kept by the library so that acquiring and releasing never walk the copies: each copy's
        // place in `copies`, and the places of the free ones as a min-heap (lowest first, which
        // is creation order). The heap may hold places taken since; they are skipped when met.
        std::unordered_map<const GameObject*, size_t> placeOf;
        std::vector<size_t> freePlaces;
        // After `copies` was edited: the two above made again from it.
        void Reindex();
    };
    using PoolPtr = std::shared_ptr<Pool>;

    void AddPool(std::string name, ObjectTemplate objectTemplate, int32_t maximum);
    // Appends the pools of content entries {"name", "template", "maximum"}.
    void AddPools(const std::vector<ConfigNode>& definitions);
    // Appends copies of another library's definitions (none of its run-time state).
    void AddDefinitionsOf(const ObjectPoolLibrary& other);
    const std::vector<PoolPtr>& Pools() const { return pools_; }

    // Every "(Clone)" is dropped from the name first, so copies find the pool they came from.
    PoolPtr FindPool(std::string_view name) const;
    PoolPtr FindPool(const ObjectTemplate& objectTemplate) const;
    void SortPools();

    void SetRoot(GameObject* root) { root_ = root; }
    GameObject* Root() const { return root_.get(); }

    void Initialise();
    // Makes the pool's container and copies; a pool already made is left as it is.
    void Initialise(Pool& pool);

    // The first free copy in creation order, activated, placed and started again; none when all are out.
    GameObject* Acquire(Pool& pool, const Vector3& position, const Vector3& eulerAngles);
    // The same, made a child of parent before it starts (it then follows the parent); the
    // position and angles are world ones. A parent that is gone or dying leaves it where the
    // pool keeps its copies.
    GameObject* Acquire(Pool& pool, const Vector3& position, const Vector3& eulerAngles, GameObject* parent);
    // False when the object is not one of the pool's copies.
    bool Release(Pool& pool, GameObject* object, const Vector3& position, const Vector3& eulerAngles);

    void PurgeDestroyed();
    void Shutdown();
    void Shutdown(Pool& pool);
    // Shuts the pool of that name down and drops it; false when there is none.
    bool RemovePool(std::string_view name);

private:
    std::vector<PoolPtr> pools_;
    Ref<GameObject> root_;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace BrindleMark {

// The physics lookups tools use to find what lies at the cursor: the components of one type
// on the colliders at a point or in a box. The z of every point is ignored, and results come
// in the physics query's collider order. An object with two colliders in the area gives its
// component twice. The array variants return n entries, empty where nothing was found.
class HelperMethods final {
public:
    HelperMethods() = delete;

    // Largest n the array variants accept; a larger request is cut to it.
    static constexpr int MaxCollidersPerQuery = 1024;

    // T on the collider's object, else on its active descendants; all layers.
    template <class T>
    static bool GetComponentAtCursorLocation(std::vector<T*>& componentsAtPosition,
                                             const engine::Vector3& positionToCheck) {
        return GetComponentAtCursorLocation(componentsAtPosition, positionToCheck, -1);
    }

    // T on the collider's object, else on its active descendants.
    template <class T>
    static bool GetComponentAtCursorLocation(std::vector<T*>& componentsAtPosition,
                                             const engine::Vector3& positionToCheck, std::int32_t layerMask) {
        componentsAtPosition.clear();
        for (engine::Collider2D* c : CollidersAtPoint(positionToCheck, layerMask))
            if (T* t = OnObjectOrActiveDescendants<T>(c->gameObject())) componentsAtPosition.push_back(t);
        return !componentsAtPosition.empty();
    }

    // A square of side sizeOfBox centred on the point, not rotated.
    template <class T>
    static bool GetComponentAtCursorBoxLocation(std::vector<T*>& componentsAtBoxPosition, const engine::Vector3& point,
                                                std::int32_t layerMask, float sizeOfBox) {
        componentsAtBoxPosition.clear();
        for (engine::Collider2D* c : CollidersInBox(point, {sizeOfBox, sizeOfBox}, 0.0f, layerMask))
            if (T* t = OnObjectOrActiveDescendants<T>(c->gameObject())) componentsAtBoxPosition.push_back(t);
        return !componentsAtBoxPosition.empty();
    }

    // T on the collider's object or its ancestors, else on its active descendants.
    template <class T>
    static bool GetComponentAtBoxLocation(std::vector<T*>& componentsAtBoxPosition, const engine::Vector3& point,
                                          engine::Vector2 size, float angle, std::int32_t layerMask) {
        componentsAtBoxPosition.clear();
        for (engine::Collider2D* c : CollidersInBox(point, size, angle, layerMask)) {
            T* t = c->gameObject().GetComponentInParent<T>();
            if (!t) t = c->gameObject().GetComponentInChildren<T>();
            if (t) componentsAtBoxPosition.push_back(t);
        }
        return !componentsAtBoxPosition.empty();
    }

    // T on the collider's object only; at most n colliders, all layers.
    template <class T>
    static std::vector<T*> GetComponentAtBoxLocationNonAlloc(int numberOfCollidersToTest, const engine::Vector3& point,
                                                             engine::Vector2 size, float angle) {
        return GetComponentAtBoxLocationNonAlloc<T>(numberOfCollidersToTest, point, size, angle, -1);
    }

    template <class T>
    static std::vector<T*> GetComponentAtBoxLocationNonAlloc(int numberOfCollidersToTest, const engine::Vector3& point,
                                                             engine::Vector2 size, float angle,
                                                             std::int32_t layerMask) {
        const auto buffer = FirstCollidersInBox(numberOfCollidersToTest, point, size, angle, layerMask);
        std::vector<T*> found(buffer.size(), nullptr);
        for (size_t i = 0; i < buffer.size(); ++i)
            if (buffer[i]) found[i] = buffer[i]->gameObject().GetComponent<T>();
        return found;
    }

    // T on the body attached to each collider; triggers are skipped unless withTriggers.
    template <class T>
    static std::vector<T*> GetComponentInAttachedRigidbodyAtBoxLocationNonAlloc(int numberOfCollidersToTest,
                                                                                const engine::Vector3& point,
                                                                                engine::Vector2 size, float angle,
                                                                                std::int32_t layerMask,
                                                                                bool withTriggers) {
        const auto buffer = FirstCollidersInBox(numberOfCollidersToTest, point, size, angle, layerMask);
        std::vector<T*> found(buffer.size(), nullptr);
        for (size_t i = 0; i < buffer.size(); ++i) found[i] = OnAttachedBody<T>(buffer[i], withTriggers);
        return found;
    }

    template <class T>
    static std::vector<T*> GetComponentInAttachedRigidbodyAtBoxLocationNonAllocReturnList(
        int numberOfCollidersToTest, const engine::Vector3& point, engine::Vector2 size, float angle,
        std::int32_t layerMask, bool withTriggers) {
        std::vector<T*> found;
        for (engine::Collider2D* c : FirstCollidersInBox(numberOfCollidersToTest, point, size, angle, layerMask))
            if (T* t = OnAttachedBody<T>(c, withTriggers)) found.push_back(t);
        return found;
    }

private:
    static std::vector<engine::Collider2D*> CollidersAtPoint(const engine::Vector3& point, std::int32_t layerMask);
    static std::vector<engine::Collider2D*> CollidersInBox(const engine::Vector3& point, engine::Vector2 size,
                                                           float angle, std::int32_t layerMask);
    // Exactly n slots (after the cap), the colliders found first and empty slots after them.
    static std::vector<engine::Collider2D*> FirstCollidersInBox(int n, const engine::Vector3& point,
                                                                engine::Vector2 size, float angle,
                                                                std::int32_t layerMask);

    template <class T>
    static T* OnObjectOrActiveDescendants(const engine::GameObject& object) {
        if (T* t = object.GetComponent<T>()) return t;
        return object.GetComponentInChildren<T>();
    }

    template <class T>
    static T* OnAttachedBody(const engine::Collider2D* collider, bool withTriggers) {
        if (!collider || (collider->isTrigger() && !withTriggers)) return nullptr;
        const engine::Rigidbody2D* body = collider->attachedRigidbody();
        return body ? body->gameObject().GetComponent<T>() : nullptr;
    }
};

}  // namespace BrindleMark

#pragma once

#include <cassert>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// Base of everything the engine owns. Its liveness token lets checked references see a
// destruction, so a destroyed object is absent everywhere it is held.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    std::shared_ptr<const bool> LivenessToken() const { return alive_; }
    bool IsAlive() const { return *alive_; }

protected:
    void MarkDead() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_;
    int instanceId_;
    std::string name_;
};

// Thrown by a checked reference used through * or -> after its target is gone; the engine's
// hook and routine guards log it and the frame goes on.
class DeadReference : public std::logic_error {
public:
    DeadReference() : std::logic_error("use of a destroyed or missing object through a reference") {}
};

// A reference that turns false once its target has been destroyed. Using a dead one through
// * or -> never touches the target: it asserts in debug builds and throws DeadReference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                                                   // NOLINT
    Ref(T* target) : target_(target), alive_(target ? target->LivenessToken() : nullptr) {}  // NOLINT
    template <class U>
    Ref(const Ref<U>& other)
        : target_(other.get()), alive_(other.get() ? other.get()->LivenessToken() : nullptr) {}  // NOLINT

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T& Checked() const {
        T* target = get();
        assert(target && "dereferencing a dead reference");
        if (!target) throw DeadReference();
        return *target;
    }

    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

template <class T>
bool IsAlive(const T* object) {
    return object != nullptr && object->IsAlive();
}

}  // namespace engine

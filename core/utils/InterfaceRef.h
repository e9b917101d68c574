#pragma once

#include <memory>

#include "platform/engine/Object.h"

namespace BrindleMark::Utils {

// A reference to an object through one of its interfaces (a listener, a behaviour). When the
// object behind it is an engine object, the reference turns empty once that is destroyed.
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(I* target) : target_(target) {  // NOLINT: as convenient as a pointer
        if (const auto* object = dynamic_cast<const engine::Object*>(target)) alive_ = object->LivenessToken();
    }

    I* get() const { return target_ && (!alive_ || *alive_) ? target_ : nullptr; }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    I* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace BrindleMark::Utils

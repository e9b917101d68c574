#include "platform/tween/TweenHandle.h"

#include "platform/tween/Tweener.h"

namespace engine {

bool TweenHandle::IsActive() const {
    return Tweener::IsActive(*this);
}

}  // namespace engine

#pragma once

namespace engine {

struct AnimationEvent;

// A component that takes the events of the clips its object's animator plays.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // True when the component has the event's function.
    virtual bool OnAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

}  // namespace engine

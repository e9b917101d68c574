#pragma once

namespace BrindleMark::Scheduler {

// Work the frame scheduler runs on its record's frames instead of every frame.
class IScheduleBehaviour {
public:
    virtual ~IScheduleBehaviour() = default;
    // time: the share of the frame's time budget left for this run, in seconds.
    virtual void Run(float time) = 0;
};

}  // namespace BrindleMark::Scheduler

#pragma once

#include <vector>

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/engine/Math.h"

// One rod-tip offset from the player's pivot, held for its time in seconds.
struct TimeAndOffset {
    float time = 0;
    engine::Vector2 offset;
};

// Reports, frame by frame of its animation state, where the rod tip is to the player's fishing
// attempt, found through the animator's PlayerAnimatorLinker.
class FishingEnableLine : public engine::StateMachineBehaviour {
public:
    // "timeAndOffsets": [{"time": seconds, "offset": [x, y]}, ...].
    void Configure(const engine::ConfigNode& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    // The offset of the entry whose running sum of times first reaches `elapsed`; the last
    // entry's past the end, none for an empty list.
    static engine::Vector2 OffsetAt(const std::vector<TimeAndOffset>& entries, float elapsed);
    static void UpdateLine(engine::Animator& animator, engine::Vector2 offset);

    std::vector<TimeAndOffset> timeAndOffsets;

private:
    bool useOnStateUpdate = false;
    float time = 0;
    float clipLength = 0;
    bool entered_ = false;
};

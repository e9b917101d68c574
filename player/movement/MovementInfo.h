#pragma once

#include <cstdint>

#include "core/types/Direction.h"

// The player character's one movement and animation record, shared by reference between the
// input, the movement, the tools and the animators. Never saved.
struct MovementInfo {
    Direction direction = Direction::Down;
    float xInput = 0;
    float yInput = 0;
    bool isWalking = false;
    bool isRunning = false;
    bool isIdle = false;
    bool isCarrying = false;
    bool isEating = false;
    // One-frame triggers of the tool animations, by direction.
    bool isUsingToolRight = false;
    bool isUsingToolLeft = false;
    bool isUsingToolUp = false;
    bool isUsingToolDown = false;
    bool isLiftingToolRight = false;
    bool isLiftingToolLeft = false;
    bool isLiftingToolUp = false;
    bool isLiftingToolDown = false;
    bool isSwingingToolRight = false;
    bool isSwingingToolLeft = false;
    bool isSwingingToolUp = false;
    bool isSwingingToolDown = false;
    bool idleRight = false;
    bool idleLeft = false;
    bool idleUp = false;
    bool idleDown = false;
    bool sow = false;
    bool pullUp = false;
    bool sitOnChair = false;
    bool useSword = false;
    bool holding = false;
    int32_t actionIndex = -1;
    bool fishingRod = false;
    bool fishingStop = false;
    bool fishingFail = false;
    bool reel = false;
    bool dash = false;

    // Facing Down, no action, every flag and input cleared.
    void Reset();
    // The input's start of a frame: the same as Reset, but the facing is kept.
    void ResetKeepingDirection();
};

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What a clip shows, whatever the part and variant; the clips of one name stand in for each
// other when a part changes its variant. Count is the number of names, not a name.
enum class AnimationName : int32_t {
    IdleDown = 0,
    IdleUp = 1,
    IdleRight = 2,
    IdleLeft = 3,
    WalkUp = 4,
    WalkDown = 5,
    WalkRight = 6,
    WalkLeft = 7,
    RunUp = 8,
    RunDown = 9,
    RunRight = 10,
    RunLeft = 11,
    UsingToolUp = 12,
    UsingToolDown = 13,
    UsingToolRight = 14,
    UsingToolLeft = 15,
    SwingToolUp = 16,
    SwingToolDown = 17,
    SwingToolRight = 18,
    SwingToolLeft = 19,
    LiftToolUp = 20,
    LiftToolDown = 21,
    LiftToolRight = 22,
    LiftToolLeft = 23,
    PickUp = 24,
    PickDown = 25,
    PickRight = 26,
    PickLeft = 27,
    BowShotUp = 28,
    BowShotDown = 29,
    BowShotRight = 30,
    BowShotLeft = 31,
    SowUp = 36,
    SowDown = 37,
    SowRight = 38,
    SowLeft = 39,
    SwordSlashUp1 = 32,
    SwordSlashUp2 = 40,
    SwordSlashDown1 = 33,
    SwordSlashDown2 = 41,
    SwordSlashRight1 = 34,
    SwordSlashRight2 = 42,
    SwordSlashLeft1 = 35,
    SwordSlashLeft2 = 43,
    Eating = 50,
    Count = 51,
};

std::string_view ToString(AnimationName name);
// A member by its name; none for any other text (Count included).
std::optional<AnimationName> TryParseAnimationName(std::string_view name);

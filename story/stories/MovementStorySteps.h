#pragma once

#include <string>
#include <vector>

#include "core/types/Direction.h"
#include "platform/engine/Math.h"
#include "story/stories/StorySteps.h"

namespace engine {
class Animator;
}

namespace BrindleMark::Story {

class StoryStepSetLookDirection;

// Waiting kinds that walk an object in a straight line from one marker to another, one move
// per physics step, and report on arrival. The move that reaches the end marker's arrival
// distance lands on the marker, so a walk of any speed arrives.

// A character's walk; idle facing its way at the end, also when its time ran out.
class StoryStepMoveCharacterFromOnePointToOther : public StoryStep {
public:
    // "charStartPosition", "charEndPosition": marker paths in the story; "transformToMove",
    // "bossAnimator": object paths; "speed" (units a second, 1), "movementTimeout" (seconds, 10).
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;
    // Left or Right when the line runs at least as much sideways as up or down, else Down or Up.
    static Direction GetDirection(const engine::Vector3& direction);

    engine::Ref<engine::GameObject> charStartPosition;
    engine::Ref<engine::GameObject> charEndPosition;
    std::string transformToMove;
    std::string bossAnimator;
    float speed = 1;
    float movementTimeout = 10;

private:
    engine::Routine Walk();
};

// The boss walking between two markers of its room, facing one way; past its time limit it is
// left where it is, still walking.
class BossRoomWalk : public StoryStep {
public:
    // "startTransform", "finishTransform": marker paths; "transformToMove", "bossAnimator":
    // object paths; "speed" (1).
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;

    engine::Ref<engine::GameObject> startTransform;
    engine::Ref<engine::GameObject> finishTransform;
    std::string transformToMove;
    std::string bossAnimator;
    float speed = 1;

protected:
    BossRoomWalk(Direction facing, float timeLimit) : facing_(facing), timeLimit_(timeLimit) {}

private:
    engine::Routine Walk();

    Direction facing_;
    float timeLimit_;
};

// The boss walks up out of its room; after 7 s it is left where it is, still walking.
class StoryStepBossGoesOutOfRoom : public BossRoomWalk {
public:
    StoryStepBossGoesOutOfRoom();
};

// The boss walks down into its room, however long it takes.
class StoryStepBossGoesToTheRoom : public BossRoomWalk {
public:
    StoryStepBossGoesToTheRoom();
};

class StoryStepPelicanFliesToWindow : public StoryStep {
public:
    // "startTransform", "finishTransform": marker paths; "transformToMove", "pelicanAnimator":
    // object paths; "speed" (1).
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;

    engine::Ref<engine::GameObject> startTransform;
    engine::Ref<engine::GameObject> finishTransform;
    std::string transformToMove;
    std::string pelicanAnimator;
    float speed = 1;

private:
    engine::Routine Fly();
};

// Walks the player to a marker through its own movement, the controls put aside meanwhile.
class StoryStepMovePlayerToThePoint : public StoryStep {
public:
    // "transformToMove": the marker's path in the story.
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;

    engine::Ref<engine::GameObject> transformToMove;

protected:
    // A story cut short mid-walk gives the player's controls back.
    void GiveBack() override;

private:
    engine::Routine Walk();
    bool walking_ = false;
};

// Moves the meeting to the prepared spot nearest the player: the villager's walks there and
// back, where the player walks to and which way the player then looks.
class StoryStepChangeReferencesForMayorFirstMeetOnFarm : public StoryStep {
public:
    struct ReferencesInfo {
        engine::Ref<engine::GameObject> closestTransformCandidates;
        engine::Ref<engine::GameObject> mayorStartPointTransform;
        engine::Ref<engine::GameObject> mayorEndPointTransform;
        engine::Ref<engine::GameObject> playerTargetPosition;
        Direction playerDirection = Direction::Down;
    };

    // "referencesInfo": a list of spots, each with the marker paths above and "playerDirection";
    // "mayor", "mayorGoesBack", "playerMoveToPoint", "setLookDirection": paths of the steps' objects.
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;

    std::vector<ReferencesInfo> referencesInfo;
    engine::Ref<StoryStepMoveCharacterFromOnePointToOther> mayor;
    engine::Ref<StoryStepMoveCharacterFromOnePointToOther> mayorGoesBack;
    engine::Ref<StoryStepMovePlayerToThePoint> playerMoveToPoint;
    engine::Ref<StoryStepSetLookDirection> setLookDirection;
};

}  // namespace BrindleMark::Story

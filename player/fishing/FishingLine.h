#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "player/fishing/RopeSegment.h"

class FishingBob;
class FishingProcessHandler;
class ICharacterPivot;
namespace engine {
class LineRenderer;
}

// The line from the rod tip to the bob: a small rope that hangs slack under gravity and goes
// straight while the player reels.
class FishingLine : public engine::Component {
public:
    static constexpr float kUntightenAfter = 1.5f;

    // "character" (the object whose pivot is the rod's base), "ropeMaxIterations",
    // "velocityModifier", "segmentLength" (rope points, at least 2).
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;

    // Shows the line from the rod tip (pivot + offset) to the bob, through the bob's renderer.
    void EnableLine(engine::Vector2 rodTipOffset, FishingBob* end);
    // A throw began: the line is tight, then slack after a while unless the player reels.
    void CastStarted(FishingProcessHandler* reeling);
    void DisableLine();

    // Every point onto the straight segment, at rest.
    void RopePointsLinearInterpolation(engine::Vector2 start, engine::Vector2 end);
    void Simulate(bool tight);
    // One pass pulling neighbouring points towards the rest length; the rod end stays put.
    void ApplyConstraint(float restLength);
    void DrawLine();

    bool Show() const { return show; }
    bool IsLineTight() const { return isLineTight; }
    const std::vector<RopeSegment>& RopeSegments() const { return ropeSegments; }
    std::vector<RopeSegment>& RopeSegments() { return ropeSegments; }
    engine::Vector3 RodTip() const;

    engine::Ref<engine::GameObject> character;
    int ropeMaxIterations = 20;
    float velocityModifier = 0.95f;
    int segmentLength = 12;

private:
    engine::Routine MakeLineUntightAfterTime(float seconds);
    ICharacterPivot* Pivot();

    engine::Ref<engine::LineRenderer> line;
    engine::Vector2 offset;
    bool show = false;
    engine::Ref<FishingBob> bob;
    std::vector<engine::Vector3> points;
    bool isLineTight = false;
    engine::Ref<FishingProcessHandler> fishingProcessHandler;
    ICharacterPivot* characterPivot = nullptr;
    engine::Ref<engine::GameObject> pivotOwner_;
    std::vector<RopeSegment> ropeSegments;
    engine::RoutineHandle untighten_;
};

/*
 * Keeps a row of rope points between the rod tip and the bob and draws them through the bob's own
 * renderer. EnableLine picks the bob and sets show, DisableLine clears it, and nothing is
 * simulated or drawn while it is false. FixedUpdate moves the points in ropeSegments, either onto
 * a straight line or as a hanging rope, and Update copies them to the renderer between those
 * steps. OnEnable has to fill ropeSegments first, because Simulate and DrawLine do nothing with
 * fewer than two points.
 */
#include "player/fishing/FishingLine.h"

#include <algorithm>
#include <cmath>

#include "core/types/ICharacterPivot.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Concat.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/LineRenderer.h"
#include "player/fishing/FishingBob.h"
#include "player/fishing/FishingProcessHandler.h"

namespace {

// Simulate adds this times dt straight to a position, so with a 0.02 s step a point sinks by an
// extra 0.03 per step.
constexpr engine::Vector2 kGravity{0, -1.5f};

}  // namespace

void FishingLine::Configure(const engine::ConfigNode& fields) {
    fields.Reference("character", character);
    ropeMaxIterations = fields.Int("ropeMaxIterations", ropeMaxIterations);
    velocityModifier = fields.Float("velocityModifier", velocityModifier);
    segmentLength = fields.Int("segmentLength", segmentLength);
    // The rest length is divided by this count and the vectors are sized from it through a cast to
    // size_t, so zero or a negative number must not get past here.
    if (segmentLength < 2) {
        engine::Log::Error(engine::Concat("FishingLine: \"segmentLength\" ", segmentLength,
                                          " is fewer than the rope's two ends; using 2"));
        segmentLength = 2;
    }
}

ICharacterPivot* FishingLine::Pivot() {
    // The raw interface pointer is only good together with the object it came from, so it is
    // looked up again when character is another object or pivotOwner_ tests false.
    if (!characterPivot || pivotOwner_.get() != character.get() || !pivotOwner_) {
        pivotOwner_ = character;
        characterPivot = character ? character->GetComponent<ICharacterPivot>() : nullptr;
    }
    return pivotOwner_ ? characterPivot : nullptr;
}

// Without a pivot the line's own object serves as the rod's base. The offset shifts x and y only.
// The cast is there because Pivot() may refresh its cache.
engine::Vector3 FishingLine::RodTip() const {
    const ICharacterPivot* pivot = const_cast<FishingLine*>(this)->Pivot();
    const engine::Vector3 base = pivot ? pivot->GetCharacterPivotPosition() : transform().position();
    return {base.x + offset.x, base.y + offset.y, base.z};
}

void FishingLine::Start() {
    points.assign(static_cast<size_t>(segmentLength), {});
}

void FishingLine::OnEnable() {
    const engine::Vector3 tip = RodTip();
    ropeSegments.assign(static_cast<size_t>(segmentLength), RopeSegment({tip.x, tip.y}));
}

void FishingLine::EnableLine(engine::Vector2 rodTipOffset, FishingBob* end) {
    bob = end;
    offset = rodTipOffset;
    line = end ? end->line.get() : nullptr;
    if (line) line->SetEnabled(true);
    show = true;
    isLineTight = true;
}

void FishingLine::CastStarted(FishingProcessHandler* reeling) {
    fishingProcessHandler = reeling;
    isLineTight = true;
    // The pending timer is stopped before its handle is overwritten, since it could not be stopped
    // through untighten_ afterwards.
    if (untighten_) StopRoutine(untighten_);
    untighten_ = StartRoutine(MakeLineUntightAfterTime(kUntightenAfter));
}

engine::Routine FishingLine::MakeLineUntightAfterTime(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Reeling is asked when the wait is over, not when it began, so a player who is reeling by
    // then keeps the line tight.
    isLineTight = fishingProcessHandler && fishingProcessHandler->Reeling();
}

void FishingLine::DisableLine() {
    show = false;
    if (line) line->SetEnabled(false);
}

void FishingLine::FixedUpdate() {
    if (!show) return;
    isLineTight = fishingProcessHandler && fishingProcessHandler->Reeling();
    Simulate(isLineTight);
}

void FishingLine::Update() {
    if (show) DrawLine();
}

void FishingLine::RopePointsLinearInterpolation(engine::Vector2 start, engine::Vector2 end) {
    const size_t n = ropeSegments.size();
    for (size_t i = 0; i < n; ++i) {
        // Dividing by n - 1 puts the last point exactly on the end: with 12 points t runs 0, 1/11,
        // 2/11 and so on up to 1. A single point takes t = 0 and avoids 0/0.
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
        const engine::Vector2 at{start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t};
        ropeSegments[i] = RopeSegment(at);
    }
}

void FishingLine::Simulate(bool tight) {
    if (ropeSegments.size() < 2) return;
    const engine::Vector3 tip = RodTip();
    const engine::Vector3 end = bob ? bob->transform().position() : tip;
    // Reeling overwrites the whole rope, so when the line goes slack again it starts to sag from
    // the straight line.
    if (tight) {
        RopePointsLinearInterpolation({tip.x, tip.y}, {end.x, end.y});
        return;
    }
    const float dt = engine::Time::fixedDeltaTime();
    for (size_t i = 1; i < ropeSegments.size(); ++i) {
        RopeSegment& s = ropeSegments[i];
        // The speed is not stored: it is the distance moved in the last step. With the default
        // 0.95 and a 0.02 s step, a point that last moved 0.1 to the right now moves 0.095 to the
        // right and 0.03 down.
        const engine::Vector2 velocity = s.posNow - s.posOld;
        s.posOld = s.posNow;
        s.posNow = s.posNow + velocity * velocityModifier + kGravity * dt;
    }
    // Both ends are pinned before the passes below, so that the points between them are pulled
    // into place around the real rod tip and bob.
    ropeSegments.front().posNow = {tip.x, tip.y};
    ropeSegments.back().posNow = {end.x, end.y};
    // The rest length follows the current gap and is worked out anew each step: 6 units with 12
    // points gives 0.5.
    const float restLength = engine::Vector2::Distance(ropeSegments.front().posNow, ropeSegments.back().posNow) /
                             static_cast<float>(segmentLength);
    for (int i = 0; i < ropeMaxIterations; ++i) ApplyConstraint(restLength);
}

void FishingLine::ApplyConstraint(float restLength) {
    for (size_t i = 0; i + 1 < ropeSegments.size(); ++i) {
        RopeSegment& a = ropeSegments[i];
        RopeSegment& b = ropeSegments[i + 1];
        const float d = engine::Vector2::Distance(a.posNow, b.posNow);
        const float error = std::fabs(d - restLength);
        engine::Vector2 direction;
        if (d > restLength)
            direction = (a.posNow - b.posNow).normalized();
        else if (d < restLength)
            direction = (b.posNow - a.posNow).normalized();
        // The change points from b to a when the link is too long and from a to b when it is too
        // short. With a rest length of 0.5 and a distance of 0.7 the error is 0.2, so an inner
        // link moves each point 0.1 towards the other.
        const engine::Vector2 change = direction * error;
        // The first point is the rod tip and must not move, so its neighbour takes the whole
        // correction.
        if (i == 0) {
            b.posNow = b.posNow + change;
        } else {
            a.posNow = a.posNow - change * 0.5f;
            b.posNow = b.posNow + change * 0.5f;
        }
    }
}

void FishingLine::DrawLine() {
    if (!line) return;
    const size_t n = ropeSegments.size();
    if (n < 2) return;
    points.resize(n);
    points.front() = RodTip();
    for (size_t i = 1; i + 1 < n; ++i) points[i] = {ropeSegments[i].posNow.x, ropeSegments[i].posNow.y, 0};
    // The ends are read live, not from ropeSegments: the passes can shift the last segment off the
    // bob, and both ends may have moved since the last physics step.
    points.back() = bob ? bob->transform().position() : RodTip();
    line->SetPositionCount(static_cast<int>(n));
    line->SetPositions(points);
}

HOLLOWMERE_REGISTER_COMPONENT(FishingLine)

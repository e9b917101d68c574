/*
 * Plays a timed list of rod-tip offsets alongside an animation state and forwards each to the
 * player's fishing handler. Entering the state reports the first entry; later updates advance a
 * clock, wrap it at the clip's length and look up the entry for that time. A list with a single
 * entry is reported on entry only.
 */
#include "player/fishing/FishingEnableLine.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "player/Player.h"
#include "player/animation/PlayerAnimatorLinker.h"
#include "player/fishing/FishingHandler.h"

void FishingEnableLine::Configure(const engine::ConfigNode& fields) {
    timeAndOffsets.clear();
    for (const engine::ConfigNode& entry : fields.List("timeAndOffsets"))
        timeAndOffsets.push_back({entry.Float("time"), entry.Vec2("offset")});
}

engine::Vector2 FishingEnableLine::OffsetAt(const std::vector<TimeAndOffset>& entries, float elapsed) {
    float sum = 0;
    // With times 0.2 and 0.3 the running sums are 0.2 and 0.5, so an elapsed 0.2 still gives the
    // first offset and 0.4 gives the second.
    for (const TimeAndOffset& entry : entries) {
        sum += entry.time;
        if (sum >= elapsed) return entry.offset;
    }
    return entries.empty() ? engine::Vector2{} : entries.back().offset;
}

void FishingEnableLine::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                     int /*layerIndex*/) {
    time = 0;
    useOnStateUpdate = timeAndOffsets.size() > 1;
    clipLength = stateInfo.length;
    entered_ = true;
    if (!timeAndOffsets.empty()) UpdateLine(animator, timeAndOffsets.front().offset);
}

void FishingEnableLine::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                      int /*layerIndex*/) {
    // The entering frame was reported by OnStateEnter.
    if (entered_) {
        // Skipping this update keeps the clock at 0 for the entering frame.
        entered_ = false;
        return;
    }
    if (!useOnStateUpdate) return;
    time += engine::Time::deltaTime();
    // Wraps for looping clips: 1.3 seconds into a clip of length 1 reads the list at 0.3. The
    // length check keeps fmod from dividing by zero.
    if (time > clipLength && stateInfo.length > 0) time = std::fmod(time, stateInfo.length);
    UpdateLine(animator, OffsetAt(timeAndOffsets, time));
}

void FishingEnableLine::UpdateLine(engine::Animator& animator, engine::Vector2 offset) {
    const auto* linker = animator.gameObject().GetComponent<PlayerAnimatorLinker>();
    Player* player = linker ? linker->GetPlayer() : nullptr;
    if (!player || !player->fishingHandler) return;
    player->fishingHandler->EnableLine(true, offset);
}

HOLLOWMERE_REGISTER_STATE_BEHAVIOUR(FishingEnableLine)

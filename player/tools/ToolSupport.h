#pragma once

#include "core/audio/SoundName.h"
#include "core/types/Direction.h"
#include "platform/engine/Math.h"

class GridPropertiesManager;
struct MovementInfo;

// What the tool kinds share: the four unit cell vectors a tool is used in and the animation
// triggers that match them, the long-press run, and the game services they call, each of
// which is skipped when its manager is absent.
namespace tooldirection {

// Right for (1, 0), Left for (-1, 0), Up for (0, 1), Down for (0, -1); None for anything else.
Direction ToDirection(const engine::Vector3Int& direction);
// Sets the one of the four isUsingTool triggers that matches; none for another vector.
void SetUsingTool(MovementInfo& movementInfo, const engine::Vector3Int& direction);
void SetLiftingTool(MovementInfo& movementInfo, const engine::Vector3Int& direction);
void SetSwingingTool(MovementInfo& movementInfo, const engine::Vector3Int& direction);

}  // namespace tooldirection

namespace toolservices {

void ShowLongHoldEffect();
void HideLongHoldEffect();
void PlaySound(SoundName sound);
bool IsRainy();
// Null (logged) without the grid manager.
GridPropertiesManager* Grid();

}  // namespace toolservices

// Tells the first frame of an uninterrupted run of long-press holding calls from the frames
// after it. One per tool asset: items naming the asset share it.
class LongPressRun {
public:
    // True when this frame does not follow the last call's frame; remembers this frame.
    bool StartsRun(int frame);

private:
    int lastFrameWhenLongPressOccured = -2;
};

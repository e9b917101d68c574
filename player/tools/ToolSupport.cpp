/*
 * Translates unit cell vectors into directions and animation flags, detects the start of a long
 * press, and forwards calls to game managers. The three flag setters differ only in which four
 * fields they pass to SetMatching. Managers are looked up on every call, so no pointer is kept
 * between calls.
 */
#include "player/tools/ToolSupport.h"

#include "core/audio/AudioManager.h"
#include "core/vfx/VFXManager.h"
#include "platform/engine/Log.h"
#include "player/movement/MovementInfo.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/weather/WeatherManager.h"

namespace tooldirection {

namespace {

// Only ever sets flags and clears none, so old triggers must be reset by whoever owns them. A
// diagonal (1, 1) or a longer (2, 0) matches nothing.
void SetMatching(const engine::Vector3Int& d, bool& right, bool& left, bool& up, bool& down) {
    if (d.x == 1 && d.y == 0) right = true;
    if (d.x == -1 && d.y == 0) left = true;
    if (d.x == 0 && d.y == 1) up = true;
    if (d.x == 0 && d.y == -1) down = true;
}

}  // namespace

Direction ToDirection(const engine::Vector3Int& d) {
    if (d.x == 1 && d.y == 0) return Direction::Right;
    if (d.x == -1 && d.y == 0) return Direction::Left;
    if (d.x == 0 && d.y == 1) return Direction::Up;
    if (d.x == 0 && d.y == -1) return Direction::Down;
    return Direction::None;
}

void SetUsingTool(MovementInfo& m, const engine::Vector3Int& d) {
    SetMatching(d, m.isUsingToolRight, m.isUsingToolLeft, m.isUsingToolUp, m.isUsingToolDown);
}

void SetLiftingTool(MovementInfo& m, const engine::Vector3Int& d) {
    SetMatching(d, m.isLiftingToolRight, m.isLiftingToolLeft, m.isLiftingToolUp, m.isLiftingToolDown);
}

void SetSwingingTool(MovementInfo& m, const engine::Vector3Int& d) {
    SetMatching(d, m.isSwingingToolRight, m.isSwingingToolLeft, m.isSwingingToolUp, m.isSwingingToolDown);
}

}  // namespace tooldirection

// Frames 10, 11, 12 and 14 give true, false, false, true. A second call within one frame also
// gives true, so call it once per frame. The initial -2 lets even frame 0 start a run, which -1
// would not.
bool LongPressRun::StartsRun(int frame) {
    const bool first = frame != lastFrameWhenLongPressOccured + 1;
    lastFrameWhenLongPressOccured = frame;
    return first;
}

namespace toolservices {

void ShowLongHoldEffect() {
    if (VFXManager* vfx = VFXManager::Instance()) vfx->ShowToolLongButtonHoldEffect();
}

void HideLongHoldEffect() {
    if (VFXManager* vfx = VFXManager::Instance()) vfx->HideToolLongButtonHoldEffect();
}

void PlaySound(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

// Without a weather manager it counts as not raining.
bool IsRainy() {
    const WeatherManager* weather = WeatherManager::Instance();
    return weather && weather->IsRainy();
}

GridPropertiesManager* Grid() {
    GridPropertiesManager* grid = GridPropertiesManager::Instance();
    if (!grid) engine::Log::Error("A tool changed a cell without a grid manager to keep it");
    return grid;
}

}  // namespace toolservices

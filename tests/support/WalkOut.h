#pragma once

#include <functional>

#include "app/WalkOut.h"
#include "platform/engine/Engine.h"

namespace testsupport {

// Frames stepped as the game's new-game runs step them: once the prologue frees the player in
// the flat, the player walks down through the flat's door to the farm.
class WalkingOut {
public:
    bool TickUntil(const std::function<bool()>& done, int maxFrames, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            engine::Engine::Get().Tick(seconds);
            walkOut_.AfterFrame();
        }
        return done();
    }

private:
    app::WalkOut walkOut_{true};
};

}  // namespace testsupport

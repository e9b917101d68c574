#pragma once

namespace app {

// For runs started with --new-game: reads through the prologue's lines in the flat and, once
// the prologue frees the player there, walks it down through the flat's door by the movement
// axis, as a player would, letting go of the axis when the switch to the farm begins. Later
// input then finds the player on the farm.
class WalkOut {
public:
    explicit WalkOut(bool active) : active_(active) {}
    void AfterFrame();

private:
    bool active_;
    bool walking_ = false;
    bool held_ = false;
};

}  // namespace app

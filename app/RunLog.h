#pragma once

#include <string>
#include <vector>

namespace app {

// Prints what a player would see of the game's flow: every scene loaded and unloaded, every
// scene and loading event of the hub as it is raised, where the player stands each second of
// play, where it sits down and stands up, when it falls asleep, wakes and faints, and each morning.
class RunLog {
public:
    RunLog();
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    // Compares the loaded scenes with those of the last call; called after every frame.
    void AfterFrame();

private:
    struct LoadedScene {
        int handle;
        std::string name;
    };
    std::vector<LoadedScene> scenes_;
    int lastSecond_ = -1;
    bool seatsWatched_ = false;
};

}  // namespace app

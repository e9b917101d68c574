#pragma once

#include <string>
#include <vector>

namespace app {

// Prints what a player would see of the game's flow: every scene loaded and unloaded, and
// every scene and loading event of the hub as it is raised.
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
};

}  // namespace app

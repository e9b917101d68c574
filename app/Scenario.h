#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app {

// A scripted play-through for headless runs: steps taken one after another once the game has
// reached its first gameplay scene. A step is an action, or a wait for the game to settle
// (a scene switch to end, a day to roll over). Each step is logged as it runs, so a run's
// output tells what the player would have seen happen.
class Scenario {
public:
    explicit Scenario(std::string name) : name_(std::move(name)) {}

    // An action; it may fail by returning false, which ends the scenario as failed.
    Scenario& Do(std::string what, std::function<bool()> action);
    // Waits until ready() holds; fails after maxFrames frames.
    Scenario& WaitUntil(std::string what, std::function<bool()> ready, int maxFrames = 1800);
    // Lets the given number of frames pass.
    Scenario& WaitFrames(int frames);
    // Waits for a scene switch in progress to end and the new scene's data to be restored.
    Scenario& WaitForSceneSwitch();

    // Called after every frame.
    void AfterFrame();
    bool finished() const { return next_ >= steps_.size() || failed_; }
    bool failed() const { return failed_; }
    const std::string& name() const { return name_; }

private:
    struct Step {
        std::string what;
        std::function<bool()> run;
        bool isWait = false;
        int maxFrames = 0;
    };
    void Fail(const std::string& why);

    std::string name_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    int waitedFrames_ = 0;
    bool started_ = false;
    bool failed_ = false;
};

// The scenarios the program offers; null for an unknown name.
std::unique_ptr<Scenario> MakeScenario(const std::string& name);
std::vector<std::string> ScenarioNames();

// The game reached a gameplay scene and no switch or load is in progress.
bool GameSettled();

}  // namespace app

#pragma once

#include <functional>
#include <vector>

namespace engine {

// Progress of work the engine completes over frames (scene loads and unloads).
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool succeeded() const { return succeeded_; }
    // While false, a scene load stops at 0.9 and does not activate.
    bool allowSceneActivation = true;

    void OnCompleted(std::function<void(AsyncOperation&)> callback) { callbacks_.push_back(std::move(callback)); }

    void SetProgress(float p) { progress_ = p; }
    void Complete(bool success) {
        progress_ = 1.0f;
        done_ = true;
        succeeded_ = success;
        auto callbacks = std::move(callbacks_);
        for (auto& cb : callbacks) cb(*this);
    }

private:
    float progress_ = 0.0f;
    bool done_ = false;
    bool succeeded_ = false;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

}  // namespace engine

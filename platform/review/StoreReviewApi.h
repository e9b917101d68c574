#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// The store's in-app review flow, simulated. A review manager asks for the flow and launches
// it; each step is an operation that completes on the main thread, at the start of a later
// frame, with an error code. The player's rating is never reported. What the steps end with is
// scripted (tests, runs); unscripted steps complete without error one frame later.
namespace review {

enum class ErrorCode { NoError = 0, PlayStoreNotFound = 1, InvalidRequest = 2, InternalError = 3 };

// The member name ("NoError", ...).
std::string_view ToString(ErrorCode code);

// What a successful request hands to the launch.
struct ReviewInfo {
    int flowId = 0;
};

template <class Result>
class ReviewOperation {
public:
    bool isDone() const { return done_; }
    ErrorCode error() const { return error_; }
    const Result& result() const { return result_; }
    // Runs once the operation completes (at once when it already has).
    void OnCompleted(std::function<void(const ReviewOperation&)> callback) {
        if (done_)
            callback(*this);
        else
            callbacks_.push_back(std::move(callback));
    }
    void Complete(ErrorCode error, Result result) {
        done_ = true;
        error_ = error;
        result_ = result;
        auto callbacks = std::move(callbacks_);
        for (auto& callback : callbacks) callback(*this);
    }

private:
    bool done_ = false;
    ErrorCode error_ = ErrorCode::NoError;
    Result result_{};
    std::vector<std::function<void(const ReviewOperation&)>> callbacks_;
};

struct NoResult {};
using RequestOperation = ReviewOperation<ReviewInfo>;
using LaunchOperation = ReviewOperation<NoResult>;

// One step's scripted end: its error code, after a number of frames (at least 1).
struct ScriptedStep {
    ErrorCode error = ErrorCode::NoError;
    int frames = 1;
};

class ReviewManager {
public:
    std::shared_ptr<RequestOperation> RequestReviewFlow();
    std::shared_ptr<LaunchOperation> LaunchReviewFlow(const ReviewInfo& info);
};

// The service's script and its counters, per engine run.
class StoreReviewApi {
public:
    // Steps are taken in order, requests and launches alike.
    static void Script(std::vector<ScriptedStep> steps);
    static int requestsMade();
    static int launchesMade();
};

}  // namespace review

}  // namespace engine

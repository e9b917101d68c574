#include "platform/review/StoreReviewApi.h"

#include "platform/engine/Engine.h"

namespace engine::review {

namespace {

struct Pending {
    int framesLeft;
    std::function<void()> complete;
};

// One engine run's state; a new run (tests reset the engine) starts afresh.
struct Service {
    std::deque<ScriptedStep> script;
    std::vector<Pending> pending;
    int requests = 0;
    int launches = 0;
    int nextFlowId = 1;
    std::weak_ptr<int> runToken;

    void StepFrame() {
        std::vector<std::function<void()>> due;
        for (auto it = pending.begin(); it != pending.end();) {
            if (--it->framesLeft <= 0) {
                due.push_back(std::move(it->complete));
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& complete : due) complete();
    }
};

Service& TheService() {
    static Service service;
    if (service.runToken.expired()) {
        service = Service{};
        auto token = std::make_shared<int>(0);
        service.runToken = token;
        Engine::Get().AddFrameStartHook([token] { TheService().StepFrame(); });
    }
    return service;
}

ScriptedStep NextStep() {
    Service& service = TheService();
    if (service.script.empty()) return {};
    const ScriptedStep step = service.script.front();
    service.script.pop_front();
    return step;
}

}  // namespace

std::string_view ToString(ErrorCode code) {
    switch (code) {
        case ErrorCode::NoError:
            return "NoError";
        case ErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ErrorCode::InternalError:
            return "InternalError";
    }
    return "";
}

std::shared_ptr<RequestOperation> ReviewManager::RequestReviewFlow() {
    auto operation = std::make_shared<RequestOperation>();
    const ScriptedStep step = NextStep();
    Service& service = TheService();
    ++service.requests;
    const ReviewInfo info{service.nextFlowId++};
    service.pending.push_back({step.frames, [operation, step, info] { operation->Complete(step.error, info); }});
    return operation;
}

std::shared_ptr<LaunchOperation> ReviewManager::LaunchReviewFlow(const ReviewInfo& /*info*/) {
    auto operation = std::make_shared<LaunchOperation>();
    const ScriptedStep step = NextStep();
    ++TheService().launches;
    TheService().pending.push_back({step.frames, [operation, step] { operation->Complete(step.error, {}); }});
    return operation;
}

void StoreReviewApi::Script(std::vector<ScriptedStep> steps) {
    TheService().script.assign(steps.begin(), steps.end());
}

int StoreReviewApi::requestsMade() {
    return TheService().requests;
}

int StoreReviewApi::launchesMade() {
    return TheService().launches;
}

}  // namespace engine::review

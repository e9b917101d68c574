#pragma once

#include <memory>

#include "core/types/GameMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/review/StoreReviewApi.h"

namespace BrindleMark::Ad {

// Asks the store's in-app review flow for its rating dialog when the player opens the in-game
// menu after more than 200 s of real time, at most once a run, and only until three flows have
// completed over the game's life (the preference "Review" counts them).
class NativeRatingController : public engine::Component {
public:
    static constexpr int MAX_TIMES_REVIEW_SHOWN = 3;
    static constexpr float kRunSecondsBeforeAsking = 200.0f;
    static constexpr float kDelaySeconds = 0.5f;
    static constexpr const char* kReviewKey = "Review";

    void Start() override;
    void OnDestroy() override;

    // The handler of every game-mode switch (spelled as the hub's callers know it).
    void CheckShowReveiw(GameMode mode);
    engine::Routine ShowReviewCr();
    void RequestInAppReviewAndroid();
    // The same request; nothing calls it.
    void RequestReview();

    static int ReviewShownTimes();
    static void SetReviewShownTimes(int times);

    bool thisSessionAskedForReview = false;
    bool subscribed() const { return subscribed_; }

private:
    bool subscribed_ = false;
    std::shared_ptr<engine::review::ReviewManager> reviewManager_;
};

}  // namespace BrindleMark::Ad

/*
 * Decides on each game-mode change whether to ask for a store review, and runs the request.
 * CheckShowReveiw applies the conditions and starts a short wait, after which the store is asked
 * in two asynchronous steps: request a flow, then launch it with the result. The count of
 * completed flows lives in the preferences, so it outlasts the run, while
 * thisSessionAskedForReview covers the current one.
 */
#include "menus/services/NativeRatingController.h"

#include "core/events/EventHandler.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/storage/PreferencesStore.h"

namespace BrindleMark::Ad {

void NativeRatingController::Start() {
    if (subscribed_ || ReviewShownTimes() > MAX_TIMES_REVIEW_SHOWN) return;
    EventHandler::OnGameModeChanged.Subscribe(this, &NativeRatingController::CheckShowReveiw);
    subscribed_ = true;
}

void NativeRatingController::OnDestroy() {
    if (subscribed_) EventHandler::OnGameModeChanged.Unsubscribe(this, &NativeRatingController::CheckShowReveiw);
    subscribed_ = false;
}

int NativeRatingController::ReviewShownTimes() {
    return engine::PreferencesStore::Instance().GetInt(kReviewKey, 0);
}

void NativeRatingController::SetReviewShownTimes(int times) {
    engine::PreferencesStore::Instance().SetInt(kReviewKey, times);
}

void NativeRatingController::CheckShowReveiw(GameMode mode) {
    if (mode != GameMode::MainMenu) return;
    // Stored counts of 0, 1 and 2 still allow a request; 3 ends them.
    if (ReviewShownTimes() >= MAX_TIMES_REVIEW_SHOWN) return;
    // Strictly more is needed: at exactly 200 seconds the request waits for a later visit to the
    // menu.
    if (!(engine::Time::realtimeSinceStartup() > kRunSecondsBeforeAsking)) return;
    if (thisSessionAskedForReview) return;
    StartRoutine(ShowReviewCr());
}

engine::Routine NativeRatingController::ShowReviewCr() {
    // Waits in real time, so a slowed or stopped game clock does not delay it.
    co_await engine::WaitForSecondsRealtime(kDelaySeconds);
    RequestInAppReviewAndroid();
}

void NativeRatingController::RequestInAppReviewAndroid() {
    reviewManager_ = std::make_shared<engine::review::ReviewManager>();
    const std::shared_ptr<engine::review::RequestOperation> request = reviewManager_->RequestReviewFlow();
    engine::Log::Info("Review flow requested");
    // Set once the request is out, whatever it ends with.
    thisSessionAskedForReview = true;
    // The callback holds its own share of the manager, so the manager is still there for the
    // launch if the component is destroyed meanwhile.
    const std::shared_ptr<engine::review::ReviewManager> manager = reviewManager_;
    request->OnCompleted([manager](const engine::review::RequestOperation& asked) {
        if (asked.error() != engine::review::ErrorCode::NoError) {
            engine::Log::Error(
                engine::Concat("Error requesting review flow: ", engine::review::ToString(asked.error())));
            return;
        }
        // Launching needs the result of the first step, so it can only happen inside that step's
        // completion.
        manager->LaunchReviewFlow(asked.result())->OnCompleted([](const engine::review::LaunchOperation& launched) {
            if (launched.error() != engine::review::ErrorCode::NoError) {
                engine::Log::Error(
                    engine::Concat("Error launching review flow: ", engine::review::ToString(launched.error())));
                return;
            }
            engine::Log::Info("In-app review completed successfully.");
            // Reached only when both steps end without error, for example taking 1 to 2; a failed
            // one leaves the count alone. It uses static access only, so it does not need the
            // component to be alive.
            SetReviewShownTimes(engine::PreferencesStore::Instance().GetInt(kReviewKey, 0) + 1);
        });
    });
}

void NativeRatingController::RequestReview() {
    RequestInAppReviewAndroid();
}

HOLLOWMERE_REGISTER_COMPONENT(NativeRatingController)

}  // namespace BrindleMark::Ad

/*
 * Simulates an ad service with one worker thread and a job queue. Initialize, Show and
 * RevokeConsent queue a job and block until it has run, so their call backs are finished when they
 * return. Two locks divide the state: mutex_ guards settings, consent and subscriptions, and
 * jobsMutex_ guards the queue and the stop flag. Listeners are called with neither lock held, so
 * they may call back into the service.
 */
#include "platform/ads/AdMediationSdk.h"

#include <algorithm>
#include <future>

#include "platform/engine/Concat.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/storage/PersistentData.h"

namespace engine {

AdMediationSdk& AdMediationSdk::Get() {
    static AdMediationSdk service;
    service.EnsureRun();
    return service;
}

// thread_ is declared last in the class, so the queue, locks and flags that ServiceLoop uses are
// constructed before the thread starts.
AdMediationSdk::AdMediationSdk() : thread_([this] { ServiceLoop(); }) {}

AdMediationSdk::~AdMediationSdk() {
    {
        // The flag is set under the lock that ServiceLoop waits with. Otherwise the change could
        // fall between its test and its sleep, the notification would be missed and join would
        // wait forever.
        std::lock_guard lock(jobsMutex_);
        stopping_ = true;
    }
    jobsChanged_.notify_all();
    if (thread_.joinable()) thread_.join();
}

// A new engine run (tests reset the engine) starts from a fresh service, as a new start-up would.
void AdMediationSdk::EnsureRun() {
    // A listener that calls Get() from the service's thread must not reset the state in the middle
    // of a job.
    if (OnServiceThread()) return;
    std::lock_guard lock(mutex_);
    if (!runToken_.expired()) return;
    auto token = std::make_shared<int>(0);
    runToken_ = token;
    settings_ = Settings{};
    initialized_ = initFailed_ = false;
    // Forgetting the cached status makes the new run read the consent file again. nextId_ is not
    // reset, so an id kept from an earlier run cannot remove a new subscription.
    consent_.reset();
    subscriptions_.clear();
    // The empty hook exists only to own the token. Once this function returns, the hook holds the
    // sole strong reference, so runToken_ expires when the engine drops its hooks, and the next
    // Get() resets the service.
    Engine::Get().AddFrameStartHook([token] {});
}

void AdMediationSdk::Configure(const Settings& settings) {
    std::lock_guard lock(mutex_);
    settings_ = settings;
}

void AdMediationSdk::ServiceLoop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(jobsMutex_);
            jobsChanged_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Only an empty queue ends the loop: jobs still waiting when stopping_ is set are run
            // first, so their callers are released.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs outside the lock, so other threads can queue jobs meanwhile.
        job();
    }
}

// The caller must not hold mutex_: the jobs lock it themselves, and the caller would wait here for
// a job that waits for the caller.
void AdMediationSdk::RunOnServiceThread(std::function<void()> job) {
    // A request made from inside a call back runs at once, because queueing it would leave the
    // thread waiting for itself.
    if (OnServiceThread()) {
        job();
        return;
    }
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    {
        std::lock_guard lock(jobsMutex_);
        jobs_.push_back([job = std::move(job), done] {
            try {
                job();
            } catch (const std::exception& e) {
                Log::Error(Concat("The ad service's call back failed: ", e.what()));
            } catch (...) {
                Log::Error("The ad service's call back failed");
            }
            // Reached after an exception too, since both handlers only log. Without it the caller
            // would stay blocked in wait().
            done->set_value();
        });
    }
    jobsChanged_.notify_one();
    finished.wait();
}

// Copies the matching listeners under the lock and calls them after releasing it, in order of
// subscription. A listener may therefore subscribe or unsubscribe, but the change counts only from
// the next Call. If one throws, those after it are not called.
void AdMediationSdk::Call(Callback callback, const CallbackInfo& info) {
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(mutex_);
        for (const Subscription& s : subscriptions_)
            if (s.callback == callback) listeners.push_back(s.listener);
    }
    for (const Listener& listener : listeners) listener(info);
}

void AdMediationSdk::Initialize(const std::string& appKey, int adTypes, InitializationListener* listener) {
    RunOnServiceThread([this, appKey, adTypes, listener] {
        std::vector<std::string> errors;
        {
            std::lock_guard lock(mutex_);
            if (initialized_) errors.push_back("The ad service is already initialised");
            if (!initialized_ && appKey.empty()) errors.push_back("The app key is empty");
            if (!initialized_ && (adTypes & (kInterstitial | kRewardedVideo)) == 0)
                errors.push_back("No ad type was asked for");
            if (!initialized_) {
                initialized_ = true;
                // A failed first attempt also counts as the one initialisation. An empty key with
                // mask 2 collects two errors and sets initFailed_; a later call with a valid key
                // then reports only "already initialised", and initialized() stays false.
                initFailed_ = !errors.empty();
            }
        }
        // The list is local to the job, so the pointer is valid only during this call. A listener
        // that needs the errors later has to copy them.
        if (listener) listener->OnInitializationFinished(errors.empty() ? nullptr : &errors);
    });
}

bool AdMediationSdk::initialized() const {
    std::lock_guard lock(mutex_);
    return initialized_ && !initFailed_;
}

bool AdMediationSdk::IsLoaded(int adType) const {
    std::lock_guard lock(mutex_);
    if (!initialized_ || initFailed_) return false;
    // Compares a single type, not a mask: 1 | 4 = 5 matches neither and gives false.
    if (adType == kInterstitial) return settings_.interstitialLoaded;
    if (adType == kRewardedVideo) return settings_.rewardedVideoLoaded;
    return false;
}

void AdMediationSdk::SetLoaded(int adType, bool loaded) {
    std::lock_guard lock(mutex_);
    if (adType == kInterstitial) settings_.interstitialLoaded = loaded;
    if (adType == kRewardedVideo) settings_.rewardedVideoLoaded = loaded;
}

bool AdMediationSdk::Show(int showStyle) {
    const bool interstitial = showStyle == kShowInterstitial;
    if (!interstitial && showStyle != kShowRewardedVideo) {
        Log::Error(Concat("The ad service has no show style ", showStyle));
        return false;
    }
    bool shown = false;
    // Capturing shown by reference works because RunOnServiceThread returns only after the job has
    // run. With the default settings, style 32 reports RewardedVideoShown, then
    // RewardedVideoFinished with amount 1 and name "Reward", and Show returns true.
    RunOnServiceThread([this, interstitial, &shown] {
        Outcome outcome;
        CallbackInfo reward;
        {
            std::lock_guard lock(mutex_);
            const bool loaded = initialized_ && !initFailed_ &&
                                (interstitial ? settings_.interstitialLoaded : settings_.rewardedVideoLoaded);
            outcome = !loaded ? Outcome::Failed
                              : (interstitial ? settings_.interstitialOutcome : settings_.rewardedVideoOutcome);
            reward = {settings_.rewardAmount, settings_.rewardName};
        }
        // Set before the call backs, so a listener that throws does not change the result.
        shown = outcome != Outcome::Failed;
        if (interstitial && !shown) {
            Call(Callback::InterstitialShowFailed, {});
        } else if (interstitial) {
            Call(Callback::InterstitialShown, {});
            Call(Callback::InterstitialClosed, {});
        } else if (!shown) {
            Call(Callback::RewardedVideoShowFailed, {});
        } else {
            Call(Callback::RewardedVideoShown, {});
            // A video closed before its end reports nothing more.
            if (outcome == Outcome::Finished) Call(Callback::RewardedVideoFinished, reward);
        }
    });
    return shown;
}

void AdMediationSdk::ShowTestScreen() {
    Log::Info("Ad service: the test screen is open");
}

// Needs mutex_ held by the caller. A status set by RevokeConsent wins, then the file, then the
// configured one. The file's value is not cached, so it is read on each query until consent is
// revoked.
AdMediationSdk::ConsentStatus AdMediationSdk::StoredConsent() const {
    if (consent_) return *consent_;
    const std::optional<std::string> text = PersistentData::ReadAll(std::string(kConsentFile));
    if (text) {
        // Only the first line counts, and it must match exactly: "2\r\n" becomes "2" and gives
        // NotRequired, while "02" or "4" is logged and falls back to initialConsent.
        const std::string value = text->substr(0, text->find_first_of("\r\n"));
        for (int status = 0; status <= 3; ++status)
            if (value == std::to_string(status)) return static_cast<ConsentStatus>(status);
        Log::Error("The stored ad consent \"" + value + "\" is not a status; the authored one is used");
    }
    return settings_.initialConsent;
}

AdMediationSdk::ConsentStatus AdMediationSdk::GetConsentStatus() const {
    std::lock_guard lock(mutex_);
    return StoredConsent();
}

void AdMediationSdk::RevokeConsent() {
    RunOnServiceThread([this] {
        {
            std::lock_guard lock(mutex_);
            consent_ = ConsentStatus::Required;
            PersistentData::WriteAtomically(std::string(kConsentFile),
                                            std::to_string(static_cast<int>(ConsentStatus::Required)));
        }
        Call(Callback::ConsentInfoUpdated, {});
    });
}

int AdMediationSdk::Subscribe(Callback callback, Listener listener) {
    std::lock_guard lock(mutex_);
    const int id = nextId_++;
    subscriptions_.push_back({id, callback, std::move(listener)});
    return id;
}

void AdMediationSdk::Unsubscribe(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(subscriptions_, [id](const Subscription& s) { return s.id == id; });
}

size_t AdMediationSdk::ListenerCount(Callback callback) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(subscriptions_.begin(), subscriptions_.end(),
                                             [callback](const Subscription& s) { return s.callback == callback; }));
}

// Skips the job queue, so the listeners run on the calling thread.
void AdMediationSdk::Fire(Callback callback) {
    Call(callback, {});
}

void AdMediationSdk::Fire(Callback callback, const CallbackInfo& info) {
    Call(callback, info);
}

const char* ToString(AdMediationSdk::Callback callback) {
    switch (callback) {
        case AdMediationSdk::Callback::InterstitialShown:
            return "interstitial shown";
        case AdMediationSdk::Callback::InterstitialClosed:
            return "interstitial closed";
        case AdMediationSdk::Callback::InterstitialShowFailed:
            return "interstitial show failed";
        case AdMediationSdk::Callback::RewardedVideoShown:
            return "rewarded video shown";
        case AdMediationSdk::Callback::RewardedVideoShowFailed:
            return "rewarded video show failed";
        case AdMediationSdk::Callback::RewardedVideoFinished:
            return "rewarded video finished";
        case AdMediationSdk::Callback::ConsentInfoUpdated:
            return "consent information updated";
    }
    // Reached only by a value outside the cases above; an enumerator added without its own case
    // would yield this empty text.
    return "";
}

const char* ToString(AdMediationSdk::ConsentStatus status) {
    switch (status) {
        case AdMediationSdk::ConsentStatus::Unknown:
            return "Unknown";
        case AdMediationSdk::ConsentStatus::Required:
            return "Required";
        case AdMediationSdk::ConsentStatus::NotRequired:
            return "NotRequired";
        case AdMediationSdk::ConsentStatus::Obtained:
            return "Obtained";
    }
    return "";
}

}  // namespace engine

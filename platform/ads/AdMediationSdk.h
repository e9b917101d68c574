#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// The mobile ad-mediation service, simulated: it sends nothing anywhere. It owns one thread of
// its own and calls every listener back on it. A request (initialise, show, revoke) is handed
// to that thread and returns once the thread has made all the calls back the request causes,
// so a headless run repeats exactly. What is loaded and how a shown ad ends are settings.
class AdMediationSdk {
public:
    // Ad types (a mask at initialisation) and show styles, in the service's numbering.
    static constexpr int kInterstitial = 1;
    static constexpr int kRewardedVideo = 4;
    static constexpr int kShowInterstitial = 1;
    static constexpr int kShowRewardedVideo = 32;

    enum class ConsentStatus { Unknown = 0, Required = 1, NotRequired = 2, Obtained = 3 };
    // How a shown ad ends: watched to its end, failing to show, or closed early.
    enum class Outcome { Finished, Failed, Closed };

    struct Settings {
        bool interstitialLoaded = true;
        bool rewardedVideoLoaded = true;
        Outcome interstitialOutcome = Outcome::Finished;
        Outcome rewardedVideoOutcome = Outcome::Finished;
        int rewardAmount = 1;
        std::string rewardName = "Reward";
        // The status before anything was stored in the persistent-data folder.
        ConsentStatus initialConsent = ConsentStatus::Obtained;
    };

    class InitializationListener {
    public:
        virtual ~InitializationListener() = default;
        // Called on the service's thread; errors is null when there were none.
        virtual void OnInitializationFinished(const std::vector<std::string>* errors) = 0;
    };

    // The calls back a listener can subscribe to, all made on the service's thread.
    enum class Callback {
        InterstitialShown,
        InterstitialClosed,
        InterstitialShowFailed,
        RewardedVideoShown,
        RewardedVideoShowFailed,
        RewardedVideoFinished,
        ConsentInfoUpdated,
    };
    static constexpr int kCallbackCount = 7;
    // What a call back carries: the reward of a finished rewarded video, else nothing.
    struct CallbackInfo {
        int rewardAmount = 0;
        std::string rewardName;
    };
    using Listener = std::function<void(const CallbackInfo&)>;

    // The name of the file in the persistent-data folder that keeps the consent status.
    static constexpr std::string_view kConsentFile = "AdConsent.txt";

    // The service of this process. Each engine run starts it afresh (settings, listeners,
    // initialisation); its thread lives as long as the process.
    static AdMediationSdk& Get();

    void Configure(const Settings& settings);
    const Settings& settings() const { return settings_; }

    // Initialises once; a second call reports an error and changes nothing. An empty key and a
    // mask without either ad type are errors; after a failed initialisation nothing is loaded.
    void Initialize(const std::string& appKey, int adTypes, InitializationListener* listener);
    bool initialized() const;
    bool IsLoaded(int adType) const;
    // Shows an ad by style; false when nothing could be shown (its show-failed call back follows).
    bool Show(int showStyle);
    // Opens the service's own test screen (logged; nothing else).
    void ShowTestScreen();

    // The consent manager. Revoking stores Required and reports the update.
    ConsentStatus GetConsentStatus() const;
    void RevokeConsent();

    int Subscribe(Callback callback, Listener listener);
    void Unsubscribe(int id);
    size_t ListenerCount(Callback callback) const;

    // For tests: what a device would load or lose, and any call back made on the calling thread.
    void SetLoaded(int adType, bool loaded);
    void Fire(Callback callback);
    void Fire(Callback callback, const CallbackInfo& info);

    // True on the service's own thread.
    bool OnServiceThread() const { return std::this_thread::get_id() == thread_.get_id(); }

    AdMediationSdk(const AdMediationSdk&) = delete;
    AdMediationSdk& operator=(const AdMediationSdk&) = delete;
    ~AdMediationSdk();

private:
    AdMediationSdk();
    void EnsureRun();
    void ResetRun();
    // Runs the job on the service's thread and returns once it ran.
    void RunOnServiceThread(std::function<void()> job);
    void ServiceLoop();
    void Call(Callback callback, const CallbackInfo& info);
    ConsentStatus StoredConsent() const;

    struct Subscription {
        int id;
        Callback callback;
        Listener listener;
    };

    mutable std::mutex mutex_;
    Settings settings_;
    bool initialized_ = false;
    bool initFailed_ = false;
    std::optional<ConsentStatus> consent_;
    std::vector<Subscription> subscriptions_;
    int nextId_ = 1;
    std::weak_ptr<int> runToken_;

    std::mutex jobsMutex_;
    std::condition_variable jobsChanged_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

const char* ToString(AdMediationSdk::Callback callback);
const char* ToString(AdMediationSdk::ConsentStatus status);

}  // namespace engine

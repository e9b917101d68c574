#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/messages/MessageView.h"
#include "core/scheduler/BaseSchedulerBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"

namespace BrindleMark {

// The player's on-screen message log. Lines are queued by Write and shown one per scheduler
// tick, at least messageLag real seconds apart; each fades in, stays, fades out, and the older
// lines move up one line height. Everything counts real time, so the log keeps going while the
// game is paused. Each line is also logged ("Message: " + its visible text) as it appears.
class MessagesQueue : public Scheduler::BaseSchedulerBehaviour {
public:
    static constexpr int kMaxLineViews = 64;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    std::pair<int, int> GetFrequencyAndPhase() override { return {23, 131}; }
    void Run(float time) override;

    // Queues a line, dropping a repeat of the line written just before.
    void Write(const std::string& text);

    const std::vector<engine::Ref<MessageView>>& messageDisplays() const { return m_messageDisplays; }
    size_t queuedLines() const { return messageQueue.size(); }
    const std::optional<std::string>& lastWrittenMessage() const { return lastMessage; }
    bool subscribedToScheduler() const { return subscribedToSchedulerUpdates; }
    float lineHeight() const { return m_ItemDisplayHeight; }

private:
    void CreateLineViews();
    void ShowLine(const std::string& text);
    void PlaceViewsAtRest();
    float Step(float perSecond) const;
    engine::Routine FadeRoutine(engine::Ref<MessageView> view);
    engine::Routine MoveRoutine();
    engine::Routine ForgetLastMessage();

    // Configured
    engine::Ref<engine::ui::RectTransform> m_contentRectTransform;
    std::string lineTemplate;
    int m_MaxDisplays = 0;
    float m_RectMinDisplayTime = 0;
    float m_RectTransitionTime = 0;
    float lastMessageCacheDeleteTime = 0;
    float messageLag = 0;

    // Run time
    std::vector<engine::Ref<MessageView>> m_messageDisplays;
    std::vector<engine::WaitForSecondsRealtime> m_WaitTimePool;
    size_t currentWaitTimeIndex = 0;
    float m_ItemDisplayHeight = 0;
    std::optional<std::string> lastMessage;
    engine::RoutineHandle forgetRoutine;
    engine::WaitForSecondsRealtime m_waitToLastMessageCache{0};
    std::deque<std::string> messageQueue;
    double lastUpdateTime = 0;
    bool subscribedToSchedulerUpdates = false;
};

}  // namespace BrindleMark

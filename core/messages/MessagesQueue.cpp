#include "core/messages/MessagesQueue.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/RichText.h"

namespace BrindleMark {
namespace {

std::string WithoutCarriageReturns(const std::string& text) {
    std::string out = text;
    std::erase(out, '\r');
    return out;
}

}  // namespace

void MessagesQueue::Configure(const engine::ConfigNode& fields) {
    fields.Reference("m_contentRectTransform", m_contentRectTransform);
    lineTemplate = fields.String("lineTemplate");
    m_MaxDisplays = fields.Int("m_MaxDisplays");
    m_RectMinDisplayTime = fields.Float("m_RectMinDisplayTime");
    m_RectTransitionTime = fields.Float("m_RectTransitionTime");
    lastMessageCacheDeleteTime = fields.Float("lastMessageCacheDeleteTime");
    messageLag = fields.Float("messageLag");
}

void MessagesQueue::Awake() {
    CreateLineViews();
    m_WaitTimePool.assign(2 * m_messageDisplays.size(), engine::WaitForSecondsRealtime(m_RectMinDisplayTime));
    m_waitToLastMessageCache = engine::WaitForSecondsRealtime(lastMessageCacheDeleteTime);
    if (engine::Application::isMobilePlatform()) {
        if (auto* rect = GetComponent<engine::ui::RectTransform>()) {
            rect->SetAnchorMin({1, 1});
            rect->SetAnchorMax({1, 1});
            rect->SetAnchoredPosition({-500, -230});
        }
    }
}

void MessagesQueue::CreateLineViews() {
    const std::string name = gameObject().name();
    if (m_MaxDisplays < 0 || m_MaxDisplays > kMaxLineViews) {
        engine::Log::Error("MessagesQueue on " + name + ": m_MaxDisplays " + std::to_string(m_MaxDisplays) +
                           " is outside 0.." + std::to_string(kMaxLineViews));
        m_MaxDisplays = std::clamp(m_MaxDisplays, 0, kMaxLineViews);
    }
    engine::GameObject* parent = m_contentRectTransform ? &m_contentRectTransform->gameObject() : nullptr;
    if (!parent) {
        engine::Log::Error("MessagesQueue on " + name + ": no m_contentRectTransform; lines go under the log itself");
        parent = &gameObject();
    }
    for (int i = 0; i < m_MaxDisplays; ++i) {
        engine::GameObject* line = engine::Instantiate(lineTemplate, {}, parent);
        if (!line) break;  // the missing template is logged by Instantiate
        auto* view = line->GetComponent<MessageView>();
        if (!view) {
            engine::Log::Error("MessagesQueue on " + name + ": the line template '" + lineTemplate +
                               "' has no MessageView");
            engine::DestroyImmediate(line);
            break;
        }
        view->SetAlpha(0);
        m_messageDisplays.emplace_back(view);
    }
    if (!m_messageDisplays.empty()) m_ItemDisplayHeight = m_messageDisplays.front()->height();
    if (m_messageDisplays.empty())
        engine::Log::Error("MessagesQueue on " + name + " has no line views; no line will show");
}

void MessagesQueue::Start() {
    BaseSchedulerBehaviour::Start();
    subscribedToSchedulerUpdates = behaviorRecord_ && scheduler();
}

void MessagesQueue::OnDisable() {
    for (const auto& view : m_messageDisplays)
        if (view) view->SetAlpha(0);
}

void MessagesQueue::Write(const std::string& text) {
    const std::string line = WithoutCarriageReturns(text);
    if (lastMessage && *lastMessage == line) return;
    // Before the first frame there is no record yet; Start registers it and the line waits.
    if (!subscribedToSchedulerUpdates && behaviorRecord_) {
        if (Scheduler::IScheduler* s = scheduler()) {
            s->AddUpdatableBehavior(behaviorRecord_);
            subscribedToSchedulerUpdates = true;
        }
    }
    messageQueue.push_back(line);
    lastMessage = line;
    StopRoutine(forgetRoutine);
    forgetRoutine = {};
    // A routine cannot start on an inactive object; the line is then remembered until the next one.
    if (gameObject().activeInHierarchy()) forgetRoutine = StartRoutine(ForgetLastMessage());
}

engine::Routine MessagesQueue::ForgetLastMessage() {
    co_await m_waitToLastMessageCache;
    lastMessage.reset();
}

void MessagesQueue::Run(float) {
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    if (std::fabs(now - lastUpdateTime) <= messageLag) return;
    if (messageQueue.empty()) {
        if (Scheduler::IScheduler* s = scheduler()) s->RemoveUpdatableBehavior(behaviorRecord_);
        subscribedToSchedulerUpdates = false;
    } else {
        const std::string line = std::move(messageQueue.front());
        messageQueue.pop_front();
        ShowLine(line);
    }
    lastUpdateTime = now;
}

void MessagesQueue::ShowLine(const std::string& text) {
    if (m_messageDisplays.empty()) return;
    std::rotate(m_messageDisplays.rbegin(), m_messageDisplays.rbegin() + 1, m_messageDisplays.rend());
    const engine::Ref<MessageView>& view = m_messageDisplays.front();
    if (!view) return;
    view->SetAlpha(0);
    view->SetText(text);
    if (gameObject().activeInHierarchy()) {
        engine::Log::Info("Message: " + engine::ui::RichText::VisibleText(text));
        StartRoutine(FadeRoutine(view));
        StartRoutine(MoveRoutine());
    } else {
        PlaceViewsAtRest();
    }
}

void MessagesQueue::PlaceViewsAtRest() {
    for (size_t i = 0; i < m_messageDisplays.size(); ++i)
        if (const auto& view = m_messageDisplays[i])
            view->SetVerticalPosition(m_ItemDisplayHeight * static_cast<float>(i + 1));
}

float MessagesQueue::Step(float perSecond) const {
    const float step = engine::Time::unscaledDeltaTime() * perSecond;
    // A zero transition time (or a zero-length frame) would never finish a fade or move.
    return std::isfinite(step) && step > 0 ? step : 0.0f;
}

engine::Routine MessagesQueue::FadeRoutine(engine::Ref<MessageView> view) {
    currentWaitTimeIndex = (currentWaitTimeIndex + 1) % m_WaitTimePool.size();
    const size_t waitIndex = currentWaitTimeIndex;
    float step = Step(1.0f / m_RectTransitionTime);
    if (step == 0) step = 1;
    while (view && view->alpha() < 1) {
        view->SetAlpha(view->alpha() + step);
        co_await engine::NextFrame{};
    }
    co_await m_WaitTimePool[waitIndex];
    while (view && view->alpha() > 0) {
        view->SetAlpha(view->alpha() - step);
        co_await engine::NextFrame{};
    }
}

engine::Routine MessagesQueue::MoveRoutine() {
    float step = Step(m_ItemDisplayHeight / m_RectTransitionTime);
    if (step == 0) step = m_ItemDisplayHeight;
    for (float offset = 0; offset < m_ItemDisplayHeight; offset += step) {
        for (size_t i = 0; i < m_messageDisplays.size(); ++i)
            if (const auto& view = m_messageDisplays[i])
                view->SetVerticalPosition(offset + m_ItemDisplayHeight * static_cast<float>(i));
        co_await engine::NextFrame{};
    }
    PlaceViewsAtRest();
}

HOLLOWMERE_REGISTER_COMPONENT(MessagesQueue)

}  // namespace BrindleMark

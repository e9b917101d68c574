/*
 * Drives the on-screen message log through real frames: lines are written to a queue, a scheduler
 * record takes them out on fixed frames, and a small set of views shows them. The tests load a
 * scene built as text, step time by hand, and read results from the queue, the views and the
 * captured log output. Frame numbers and frame length together decide the expected times, so
 * changing either constant below shifts many of the expectations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages/MessagesQueue.h"
#include "core/scheduler/MainSchedulerManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

using namespace BrindleMark;
using namespace engine;

namespace {

// The log's turn comes on frames divisible by this. At 0.02 s a frame that is 3.08 s between
// turns, the figure behind the lag cases.
constexpr int kTickPeriod = 154;  // frequency 23 + phase 131
constexpr double kFrame = 0.02;

// Builds the scene with the two values the tests vary. The others are fixed, and the tests count
// on them: lines stay 2 s, fade in 0.5 s, and the last text is remembered for 5 s.
std::string LogScene(float messageLag, int maxDisplays = 3) {
    return R"({"objects": [
        {"name": "MainSchedulerManager", "components": [{"type": "MainSchedulerManager"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform", "sizeDelta": [1920, 1080]}],
         "children": [{"name": "MessagesLog",
            "components": [{"type": "RectTransform"},
                           {"type": "MessagesQueue", "m_contentRectTransform": "Canvas/MessagesLog/Content",
                            "lineTemplate": "MessageView", "m_MaxDisplays": )" +
           std::to_string(maxDisplays) + R"(, "m_RectMinDisplayTime": 2,
                            "m_RectTransitionTime": 0.5, "lastMessageCacheDeleteTime": 5, "messageLag": )" +
           std::to_string(messageLag) + R"(}],
            "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]}]}]})";
}

class MessagesQueueTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterTemplate("MessageView", R"({"name": "MessageView", "components": [
            {"type": "RectTransform", "sizeDelta": [400, 30]}, {"type": "CanvasGroup"},
            {"type": "TextLabel"}, {"type": "MessageView"}]})");
    }
    // Returns void because the ASSERT macros need that; a failed one leaves this helper, not the
    // calling test.
    void Load(float messageLag = 1, int maxDisplays = 3) {
        Content::RegisterScene("Log", LogScene(messageLag, maxDisplays));
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Log")));
        log = FindObjectOfType<MessagesQueue>();
        ASSERT_NE(log, nullptr);
        Tick(1, kFrame);  // the start steps run
    }
    // Steps frame by frame; the frame count at which each "Message: " line appeared.
    std::vector<int> RunAndRecord(int frames, LogCapture& capture) {
        std::vector<int> shownAt;
        size_t seen = 0;
        for (int i = 0; i < frames; ++i) {
            Tick(1, kFrame);
            size_t count = 0;
            // A prefix test: rfind from position 0 can match at the start of the line and nowhere
            // else.
            for (const LogLine& line : capture.Lines()) count += line.text.rfind("Message: ", 0) == 0;
            // Pushes once per new line, so two lines shown in one frame would record the same
            // frame twice and fail the spacing check.
            for (; seen < count; ++seen) shownAt.push_back(Time::frameCount());
        }
        return shownAt;
    }
    // Steps before it tests, so a call made on a scheduler frame goes on to the next one, a whole
    // period later.
    void TickToNextSchedulerFrame() {
        do Tick(1, kFrame);
        while (Time::frameCount() % kTickPeriod != 0);
    }
    size_t SchedulerRecords() const { return Scheduler::MainSchedulerManager::Instance()->registeredRecords().size(); }

    MessagesQueue* log = nullptr;
};

}  // namespace

// The comparison is with the last written line, not the whole queue: A after B is accepted again
// though an A is still waiting. Carriage returns are ignored in it.
TEST_F(MessagesQueueTest, ARepeatOfTheLineJustWrittenIsDropped) {
    Load();
    log->Write("A");
    log->Write("A");
    EXPECT_EQ(log->queuedLines(), 1u);
    log->Write("B");
    log->Write("A");
    EXPECT_EQ(log->queuedLines(), 3u);
    log->Write("A\r");
    log->Write("\rA");
    EXPECT_EQ(log->queuedLines(), 3u) << "a text that differs only by carriage returns is the same";
}

// With the time scale at 0, game time stands still and real time alone can expire the text. The
// repeat at 4.8 s is dropped and does not restart the 5 s, since the text is forgotten by 5.2 s.
TEST_F(MessagesQueueTest, TheLastLineIsForgottenAfterTheCacheTimeInRealTime) {
    Load(100);  // nothing is shown while the test runs
    Time::SetTimeScale(0);
    log->Write("A");
    Tick(240, kFrame);  // 4.8 s
    log->Write("A");
    EXPECT_EQ(log->queuedLines(), 1u);
    Tick(20, kFrame);  // 5.2 s since the write
    EXPECT_FALSE(log->lastWrittenMessage().has_value());
    log->Write("A");
    EXPECT_EQ(log->queuedLines(), 2u);
}

// Turns are 3.08 s apart. A lag of 1 s has passed at each turn, so lines come every 154 frames
// from frame 154. A lag of 4 s has not passed at the first turn but has at the second, 6.16 s, so
// lines come every 308 frames from frame 308.
TEST_F(MessagesQueueTest, AtMostOneLinePerTickAndEachMoreThanTheLagApart) {
    struct Case {
        float lag;
        int every;  // ticks between lines
        int first;  // frame of the first line
    };
    const Case cases[] = {{1.0f, 1, kTickPeriod}, {4.0f, 2, 2 * kTickPeriod}};
    for (const Case& c : cases) {
        // The expected first frames are absolute, so each case needs its frame count to start
        // over.
        Engine::Reset();
        Load(c.lag);
        LogCapture capture;
        for (int i = 0; i < 10; ++i) log->Write("line " + std::to_string(i));
        // Runs up to frame 154 * 22 = 3388. The slower case shows its tenth line at 308 * 10 =
        // 3080, so both cases have time to finish.
        const std::vector<int> shown = RunAndRecord(kTickPeriod * 22 - Time::frameCount(), capture);
        ASSERT_EQ(shown.size(), 10u) << c.lag;
        EXPECT_EQ(shown[0], c.first) << c.lag;
        for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i] - shown[i - 1], c.every * kTickPeriod) << c.lag;
        EXPECT_TRUE(capture.Contains("Message: line 9"));
    }
}

TEST_F(MessagesQueueTest, ViewsRotateSoThatIndexZeroHoldsTheNewestLine) {
    Load();
    for (const char* text : {"A", "B", "C", "D"}) {
        log->Write(text);
        TickToNextSchedulerFrame();
    }
    // 1.2 s, longer than the 0.5 s transition, so the views have come to rest at 30, 60 and 90
    // before the positions are read.
    Tick(60, kFrame);
    const auto& views = log->messageDisplays();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0]->Text(), "D");
    EXPECT_EQ(views[1]->Text(), "C");
    EXPECT_EQ(views[2]->Text(), "B") << "the oldest view was reused";
    for (size_t i = 0; i < views.size(); ++i)
        EXPECT_FLOAT_EQ(views[i]->verticalPosition(), 30.0f * static_cast<float>(i + 1)) << i;
}

// Game time is stopped, so any change in alpha must come from real time. The log output shows the
// sprite tag as its name in brackets, while the label gets the text unchanged.
TEST_F(MessagesQueueTest, ALineFadesInStaysAndFadesOutInRealTimeWhilePaused) {
    Load();
    Time::SetTimeScale(0);
    LogCapture capture;
    log->Write("Paused <sprite=\"iconsSPR\" name=\"Gold\">");
    TickToNextSchedulerFrame();
    EXPECT_TRUE(capture.Contains("Message: Paused [Gold]"));
    const Ref<MessageView> view = log->messageDisplays()[0];
    EXPECT_EQ(view->Text(), "Paused <sprite=\"iconsSPR\" name=\"Gold\">") << "the label keeps the markup";
    EXPECT_LT(view->alpha(), 0.1f);
    Tick(30, kFrame);  // past the 0.5 s fade-in
    EXPECT_FLOAT_EQ(view->alpha(), 1.0f);
    // 2.6 s since the line appeared, just past 0.5 s of fade-in plus 2 s of display; the next 30
    // frames outlast the 0.5 s fade-out.
    Tick(100, kFrame);  // past the 2 s display time
    EXPECT_LT(view->alpha(), 1.0f);
    Tick(30, kFrame);
    EXPECT_FLOAT_EQ(view->alpha(), 0.0f);
}

// The record is there from the start step. A turn that finds the queue empty removes it, and the
// first write puts it back; the second write must not register it again.
TEST_F(MessagesQueueTest, TheLogLeavesTheSchedulerWhenDryAndComesBackOnTheNextWrite) {
    Load();
    EXPECT_EQ(SchedulerRecords(), 1u);
    EXPECT_TRUE(log->subscribedToScheduler());
    TickToNextSchedulerFrame();
    EXPECT_EQ(SchedulerRecords(), 0u);
    EXPECT_FALSE(log->subscribedToScheduler());
    log->Write("Back");
    log->Write("Again");
    EXPECT_EQ(SchedulerRecords(), 1u) << "registered once however many lines follow";
    LogCapture capture;
    TickToNextSchedulerFrame();
    EXPECT_TRUE(capture.Contains("Message: Back"));
}

// Does not use Load, which steps a frame before returning. The line has to be written in the
// completion callback, before the start step has registered the record, and that step must still
// leave exactly one.
TEST_F(MessagesQueueTest, ALineWrittenBeforeTheFirstFrameWaitsForTheRecord) {
    Content::RegisterScene("Log", LogScene(1));
    auto op = SceneManager::LoadSceneAsync("Log");
    // Cleared so that the check after loading proves the callback ran.
    log = nullptr;
    op->OnCompleted([this](AsyncOperation&) {
        log = FindObjectOfType<MessagesQueue>();
        log->Write("Early");
    });
    ASSERT_TRUE(TickUntilDone(op));
    ASSERT_NE(log, nullptr);
    Tick(1, kFrame);
    EXPECT_EQ(SchedulerRecords(), 1u) << "the start step registered the record once";
    LogCapture capture;
    while (Time::frameCount() < kTickPeriod) Tick(1, kFrame);
    EXPECT_TRUE(capture.Contains("Message: Early"));
}

// Hiding the log does not stop its turns: the line leaves the queue and its text reaches a view,
// but it is neither faded in nor written to the output. The views still take their places, the
// third at 3 * 30 = 90.
TEST_F(MessagesQueueTest, ALineShownWhileTheLogIsHiddenIsLost) {
    Load();
    log->gameObject().SetActive(false);
    for (const auto& view : log->messageDisplays()) EXPECT_EQ(view->alpha(), 0.0f);
    LogCapture capture;
    log->Write("Hidden");
    TickToNextSchedulerFrame();
    EXPECT_EQ(log->queuedLines(), 0u);
    EXPECT_FALSE(capture.Contains("Message: Hidden"));
    EXPECT_EQ(log->messageDisplays()[0]->Text(), "Hidden");
    EXPECT_EQ(log->messageDisplays()[0]->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(log->messageDisplays()[2]->verticalPosition(), 90.0f);
}

TEST_F(MessagesQueueTest, OnPhonesTheLogIsAnchoredAtTheTopRight) {
    // Set before loading, because the anchors are chosen while the log comes up, and put back at
    // once so the flag does not stay on for other tests.
    Application::SetMobilePlatform(true);
    Load();
    Application::SetMobilePlatform(false);
    const auto* rect = log->GetComponent<ui::RectTransform>();
    EXPECT_EQ(rect->anchorMin(), Vector2(1, 1));
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(-500, -230));
}

// The template registered here replaces the one from SetUp and lacks the MessageView component,
// and the display count is out of range. No views are made, yet a written line must still be taken
// off the queue.
TEST_F(MessagesQueueTest, AMisconfiguredLogIsLoggedAndWritesStillWork) {
    Content::RegisterTemplate("MessageView", R"({"name": "MessageView", "components": [{"type": "TextLabel"}]})");
    LogCapture capture;
    Load(1, 1000);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "m_MaxDisplays 1000 is outside 0..64"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "has no MessageView"));
    EXPECT_TRUE(log->messageDisplays().empty());
    log->Write("Nowhere to show");
    TickToNextSchedulerFrame();
    EXPECT_EQ(log->queuedLines(), 0u);
}

TEST_F(MessagesQueueTest, TheShippedPersistentSceneShowsMessages) {
    // Drops the template registered in SetUp, so the log is built from the shipped content under
    // the root set next.
    Content::ClearRegistered();
    Content::SetRoot(testsupport::ContentDir());
    LogCapture capture;
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("PersistentScene")));
    log = FindObjectOfType<MessagesQueue>();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->messageDisplays().size(), 5u);
    EXPECT_FLOAT_EQ(log->lineHeight(), 36.0f);
    Tick(1, kFrame);
    log->Write("Welcome to Hollowmere");
    TickToNextSchedulerFrame();
    EXPECT_TRUE(capture.Contains("Message: Welcome to Hollowmere"));
    // Only the log's own objects are judged here; the scene holds others.
    for (const LogLine& line : capture.Lines()) {
        if (line.level != LogLevel::Error) continue;
        for (const char* ours : {"UICanvas", "MessagesLog", "MessageView"})
            EXPECT_EQ(line.text.find(ours), std::string::npos) << line.text;
    }
}

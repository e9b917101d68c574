/*
 * Runs a speech bubble through showing, fading and hiding, and checks its text, its width and its
 * timing. The scene is written as JSON and loaded like a real one, so the bubble finds its label,
 * sprite and icon by path. A speech stays for its own time and then fades, during which further
 * requests are ignored; a walk-past trigger can ask for one as well as a direct Show. Frames last
 * 0.02 s, so the tick counts can be read as seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "story/bubbles/DialogueAutoStartBubble.h"
#include "story/bubbles/DialogueBubble.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

using BrindleMark::NPC::Dialogue::DialogueBubble;
using engine::GameObject;

namespace {

// Looks the key up in the same catalog as the game, so the tests compare with the current text and
// need no change when the wording does.
std::string Text(const char* key) {
    return BrindleMark::TextCatalog::Manager::GetText(std::string_view(key));
}

// A worker with three speeches of 1 s each, a bubble of its own and an interaction icon; a
// walk-past area for it, the player and a dog away from it, and a second, silent worker.
class DialogueBubbleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before the load, since the speeches are given as keys into the real content.
        engine::Content::SetRoot(testsupport::ContentDir());
        engine::Content::RegisterScene("Office", R"({"objects": [
        {"name": "Worker", "components": [{"type": "DialogueBubble", "speechInfo": [
            {"localizedKey": "DialogueBubble_OfficeWorker1_1", "timeToShow": 1},
            {"localizedKey": "DialogueBubble_OfficeWorker1_2", "timeToShow": 1},
            {"localizedKey": "DialogueBubble_OfficeWorker1_3", "timeToShow": 1}],
            "text": "Worker/Bubble/Text", "bubbleSprite": "Worker/Bubble", "dialogueInteractibleIconSR": "Worker/Icon"}],
         "children": [
            {"name": "Bubble", "active": false, "components": [{"type": "RectTransform"},
                {"type": "SpriteRenderer", "size": [1, 0.8]}],
             "children": [{"name": "Text", "components": [{"type": "TextLabel", "color": [0.2, 0.3, 0.4, 1]}]}]},
            {"name": "Icon", "components": [{"type": "SpriteRenderer"}]}]},
        {"name": "Silent", "components": [{"type": "DialogueBubble"}]},
        {"name": "WalkPast", "position": [10, 0, 0], "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [2, 2]},
            {"type": "DialogueAutoStartBubble", "dialogueBubble": "Worker"}]},
        {"name": "Player", "tag": "Player", "position": [30, 0, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [0.4, 0.4]}]},
        {"name": "Dog", "position": [30, 5, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [0.4, 0.4]}]}]})");
        // A failed ASSERT here ends only SetUp, but googletest then skips the test body, so the
        // tests can use the pointers below without checking them.
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("Office")));
        worker = GameObject::Find("Worker");
        ASSERT_NE(worker, nullptr);
        bubble = worker->GetComponent<DialogueBubble>();
        ASSERT_NE(bubble, nullptr);
        bubbleObject = worker->FindChild("Bubble");
        ASSERT_NE(bubbleObject, nullptr);
        label = bubbleObject->FindChild("Text")->GetComponent<engine::ui::TextLabel>();
        icon = worker->FindChild("Icon")->GetComponent<engine::SpriteRenderer>();
    }
    void TearDown() override {
        // The time scale is global; a test that stopped in the middle of its pause would otherwise
        // leave time standing still for the next one.
        engine::Time::SetTimeScale(1);
        EngineTest::TearDown();
    }

    // Moves a body to the given x at height 0, which also brings the dog down from 5 to the area's
    // height. The two frames give physics time to report the overlap.
    static void Walk(const char* who, float x) {
        GameObject::Find(who)->GetComponent<engine::Rigidbody2D>()->SetPosition({x, 0});
        Tick(2);
    }

    // Shows one speech and lets it fade out; the text it showed.
    std::string ShowAndFade() {
        bubble->Show();
        const std::string shown = label->text();
        // 200 frames are 4 s, enough for the 1 s speech and the fade of about 2 s. The text is
        // read before that, while it is surely on show.
        Tick(200);
        EXPECT_FALSE(bubble->ShowingBubble());
        return shown;
    }

    GameObject* worker = nullptr;
    GameObject* bubbleObject = nullptr;
    DialogueBubble* bubble = nullptr;
    engine::ui::TextLabel* label = nullptr;
    engine::SpriteRenderer* icon = nullptr;
};

}  // namespace

TEST_F(DialogueBubbleTest, TheFirstSpeechesComeInOrderThenSeededRandomOnes) {
    const std::vector<std::string> authored = {Text("DialogueBubble_OfficeWorker1_1"),
                                               Text("DialogueBubble_OfficeWorker1_2"),
                                               Text("DialogueBubble_OfficeWorker1_3")};
    EXPECT_EQ(ShowAndFade(), authored[0]);
    EXPECT_EQ(ShowAndFade(), authored[1]);
    EXPECT_EQ(ShowAndFade(), authored[2]);

    // The expected order is drawn first, then the seed is set again so that the bubble draws the
    // same numbers. Range leaves out its upper bound, giving indices 0 to 2. This works only while
    // each Show draws exactly once and nothing else uses the generator in between.
    engine::Random::InitState(7);
    std::vector<std::string> expected;
    for (int i = 0; i < 6; ++i) expected.push_back(authored[static_cast<size_t>(engine::Random::Range(0, 3))]);
    engine::Random::InitState(7);
    std::vector<std::string> drawn;
    for (int i = 0; i < 6; ++i) drawn.push_back(ShowAndFade());
    EXPECT_EQ(drawn, expected);
}

TEST_F(DialogueBubbleTest, TheWidthFollowsTheTextLength) {
    struct WidthCase {
        size_t length;
        float width;
    };
    // Up to 30 characters the width stays at 2.4, and each one beyond adds 0.05: 31 gives 2.45,
    // and 50 gives 2.4 + 20 * 0.05 = 3.4.
    for (const WidthCase& c : std::vector<WidthCase>{{0, 2.4f}, {29, 2.4f}, {30, 2.4f}, {31, 2.45f}, {50, 3.4f}}) {
        SCOPED_TRACE(c.length);
        EXPECT_NEAR(DialogueBubble::BubbleWidth(c.length), c.width, 1e-4f);
    }
    bubble->Show();
    const float width = DialogueBubble::BubbleWidth(label->text().size());
    EXPECT_NEAR(bubbleObject->GetComponent<engine::ui::RectTransform>()->width(), width, 1e-4f);
    const engine::Vector2 drawn = bubbleObject->GetComponent<engine::SpriteRenderer>()->size();
    EXPECT_NEAR(drawn.x, width, 1e-4f);
    EXPECT_NEAR(drawn.y, 0.8f, 1e-4f) << "the height stays";
}

TEST_F(DialogueBubbleTest, RequestsWhileShowingOrFadingChangeNothing) {
    bubble->Show();
    const std::string first = label->text();
    EXPECT_TRUE(bubbleObject->activeSelf());
    EXPECT_FALSE(icon->enabled());
    bubble->Show();
    EXPECT_EQ(label->text(), first);
    Tick(60);  // 1.2 s: fading
    bubble->Show();
    EXPECT_EQ(label->text(), first);
    // The index already points to the speech that comes next, so it is 1 after the first one; an
    // accepted request would have made it 2.
    EXPECT_EQ(bubble->LastIndexSpeech(), 1) << "the order did not advance";
    Tick(200);
    EXPECT_FALSE(bubbleObject->activeSelf());
    EXPECT_TRUE(icon->enabled());
    EXPECT_FLOAT_EQ(label->color().r, 0.2f);
    EXPECT_FLOAT_EQ(label->color().a, 1.f) << "the label gets its colour back";
}

TEST_F(DialogueBubbleTest, TheFadeLastsAboutTwoSecondsOfGameTimeAndStandsStillAtTimeScaleZero) {
    bubble->Show();
    Tick(50);  // the 1 s of the speech
    engine::Time::SetTimeScale(0);
    // Ten seconds' worth of frames, far longer than the fade, so the bubble could not still be
    // showing if time were running.
    Tick(500);
    EXPECT_TRUE(bubble->ShowingBubble()) << "paused by a menu";
    const float paused = bubbleObject->GetComponent<engine::SpriteRenderer>()->color().a;
    EXPECT_GT(paused, 0.9f);
    engine::Time::SetTimeScale(1);
    int frames = 0;
    // The frame limit keeps the test from hanging if the bubble never closes.
    while (bubble->ShowingBubble() && frames < 1000) {
        Tick();
        ++frames;
    }
    // The tolerance allows 97 to 101 frames.
    EXPECT_NEAR(frames * 0.02, 1.98, 0.05);
}

TEST_F(DialogueBubbleTest, ABubbleWithoutSpeechesDoesNothingWhenAsked) {
    DialogueBubble* silent = GameObject::Find("Silent")->GetComponent<DialogueBubble>();
    silent->Show();
    Tick();
    EXPECT_FALSE(silent->ShowingBubble());
    // Asking must not move the index either, as there is no speech to move on to.
    EXPECT_EQ(silent->LastIndexSpeech(), 0);
}

TEST_F(DialogueBubbleTest, OnlyThePlayerWalkingInShowsTheNextSpeechAndNotWhileOneShows) {
    Walk("Dog", 10);
    EXPECT_FALSE(bubble->ShowingBubble()) << "not the player";
    Walk("Player", 10);
    EXPECT_TRUE(bubble->ShowingBubble());
    EXPECT_EQ(label->text(), Text("DialogueBubble_OfficeWorker1_1"));
    // Out and in again takes four frames, 0.08 s, so the first speech is still on show at the
    // second entry.
    Walk("Player", 30);
    Walk("Player", 10);
    EXPECT_EQ(bubble->LastIndexSpeech(), 1) << "in again while it shows";
    // The player has to leave before the wait, because only a new entry counts; standing in the
    // area would not bring up the second speech.
    Walk("Player", 30);
    Tick(200);
    Walk("Player", 10);
    EXPECT_EQ(label->text(), Text("DialogueBubble_OfficeWorker1_2"));
}

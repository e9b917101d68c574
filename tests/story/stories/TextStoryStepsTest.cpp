/*
 * Checks a caption sequence on a fading screen and tutorial button hints that follow the
 * controller in use. The fixtures build the objects a step works on; a test then calls StartStep,
 * drives frames with Tick and reads text, alpha and active flags in between. The two steps report
 * at opposite ends of their work: the captions after the last fade, the hints at once, while they
 * go on fading. Time scale, platform and input are global, so the fixtures put them back in
 * TearDown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/InputMapper.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "player/customisation/PlayerCustomisationSaver.h"
#include "story/stories/TextStorySteps.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace BrindleMark::Story;

namespace {

// Target for StepFinished. It counts instead of setting a flag, so a step that reports twice is
// told apart from one that reports once.
struct FinishCount {
    int count = 0;
    void Count() { ++count; }
};

class CaptionsTest : public testsupport::EngineTest {
protected:
    // The screen starts in the state the step has to change: inactive, with its group at alpha 0.
    // The label is its child, so it is visible only while the screen is active. Only the first
    // caption holds a {mister,miss} choice.
    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterResource("LocalizationFile", R"({"allText": [
            {"ID": "Name_Male_1", "enumID": 0, "translations": [{"language": 10, "word": "You woke up, {mister,miss}."}]},
            {"ID": "Name_Male_2", "enumID": 1, "translations": [{"language": 10, "word": "The rent is due."}]}]})");
        looks = GameObject::Create("Looks")->AddComponent<PlayerCustomisationSaver>();
        screen = GameObject::Create("Screen");
        group = screen->AddComponent<ui::CanvasGroup>();
        group->SetAlpha(0);
        GameObject* label = GameObject::Create("Text");
        label->SetParent(screen, false);
        text = label->AddComponent<ui::TextLabel>();
        screen->SetActive(false);
        Tick();
    }
    void TearDown() override {
        // The paused test sets this static scale to 0; without the reset, stopped time could leak
        // into a later test.
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
    // Needs the objects made in SetUp and leaves StartStep to the caller. The event gets the
    // address of a fixture member, which outlives the test body.
    StoryStepUITextSequence* MakeCaptions(std::vector<TextStep> steps) {
        auto* captions = GameObject::Create("Captions")->AddComponent<StoryStepUITextSequence>();
        captions->enableGameObjectWithUIWhenStart = screen;
        captions->uiCanvasGroup = group;
        captions->text = text;
        captions->textSteps = std::move(steps);
        captions->StepFinished.Subscribe(&finished, &FinishCount::Count);
        return captions;
    }

    PlayerCustomisationSaver* looks = nullptr;
    GameObject* screen = nullptr;
    ui::CanvasGroup* group = nullptr;
    ui::TextLabel* text = nullptr;
    FinishCount finished;
};

}  // namespace

TEST_F(CaptionsTest, CaptionsOfTwoAndThreeSecondsPlayOnRealTimeWhileTheGameIsPausedInTheFemaleForm) {
    // The saved form picks the word from {mister,miss}: Female takes the second. It is saved
    // before StartStep because the text is checked right after that call, with no frame between.
    looks->SaveAll("Mira", Sex::Female, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0});
    StoryStepUITextSequence* captions =
        MakeCaptions({{"Name_Male_1", std::nullopt, 2}, {"Name_Male_2", std::nullopt, 3}});
    // Scaled time now stands still, so the captions can advance only if the step counts real time.
    Time::SetTimeScale(0);
    captions->StartStep();
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(text->text(), "You woke up, miss.");

    constexpr double kFrame = 0.02;
    int frame = 0;
    int secondShownAt = -1;
    int screenFadingAt = -1;
    // 1000 frames of 0.02 are 20 seconds, well over the 8 expected, so a step that never finishes
    // fails the checks below instead of hanging the test.
    while (finished.count == 0 && frame < 1000) {
        Tick(1, kFrame);
        ++frame;
        if (secondShownAt < 0 && text->text() == "The rent is due.") secondShownAt = frame;
        if (screenFadingAt < 0 && group->alpha() < 1) screenFadingAt = frame;
    }
    // Two seconds shown and about one fading, then three and one, then the screen's second.
    EXPECT_NEAR(secondShownAt * kFrame, 3.0, 0.1);
    // 2 + 1 + 3 + 1 = 7 seconds puts the start of the screen's fade near frame 350, and its own
    // second ends near frame 400. The tolerance allows five frames either way.
    EXPECT_NEAR(screenFadingAt * kFrame, 7.0, 0.1);
    EXPECT_NEAR(frame * kFrame, 8.0, 0.1);
    EXPECT_EQ(finished.count, 1);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(group->alpha(), 0.0f);
}

// With an empty list only the screen's own fade is left. 45 frames are 0.9 seconds, still too
// early; ten more make 1.1, just past the end.
TEST_F(CaptionsTest, NoCaptionsShowTheScreenAndFadeItOutInAboutASecond) {
    StoryStepUITextSequence* captions = MakeCaptions({});
    captions->StartStep();
    EXPECT_TRUE(screen->activeSelf());
    Tick(45);
    EXPECT_EQ(finished.count, 0);
    Tick(10);
    EXPECT_EQ(finished.count, 1);
    EXPECT_FALSE(screen->activeSelf());
}

namespace {

// Hint parents, each with a sprite and a label below it.
class HintsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InputMapper::Get().Reset();
        keyboard = MakeParent("KeyboardHints", keyboardSprite, keyboardLabel);
        joystick = MakeParent("JoystickHints", joystickSprite, joystickLabel);
        hints = GameObject::Create("Hints")->AddComponent<StoryStepTutorialButtonsSpritesFadeIn>();
        hints->keyboardParentOfSprites = keyboard;
        hints->joystickParentOfSprites = joystick;
        hints->fadeInSpeed = 0.05f;
        Tick();
    }
    void TearDown() override {
        Application::SetMobilePlatform(false);
        InputMapper::Get().Reset();
        EngineTest::TearDown();
    }
    // Hands the sprite and label back through the pointer references; both sit on one Icon object.
    // The colour channels differ from each other and from 1, so a fade that touched more than
    // alpha would show.
    static GameObject* MakeParent(const char* name, SpriteRenderer*& sprite, ui::TextLabel*& label) {
        GameObject* parent = GameObject::Create(name);
        GameObject* icon = GameObject::Create("Icon");
        icon->SetParent(parent, false);
        sprite = icon->AddComponent<SpriteRenderer>();
        sprite->SetColor({0.2f, 0.4f, 0.6f, 1});
        label = icon->AddComponent<ui::TextLabel>();
        return parent;
    }
    // Runs one frame after the change so that a running step has seen the new controller. That
    // frame also advances a fade.
    static void Use(ControllerType type) {
        InputMapper::Get().SetLastActiveController(type);
        Tick();
    }

    GameObject* keyboard = nullptr;
    GameObject* joystick = nullptr;
    SpriteRenderer* keyboardSprite = nullptr;
    SpriteRenderer* joystickSprite = nullptr;
    ui::TextLabel* keyboardLabel = nullptr;
    ui::TextLabel* joystickLabel = nullptr;
    StoryStepTutorialButtonsSpritesFadeIn* hints = nullptr;
};

}  // namespace

TEST_F(HintsTest, GamepadHintsFadeInAKeySwitchesToTheKeyboardHintsFromZeroAndTheMouseChangesNothing) {
    Use(ControllerType::Joystick);
    FinishCount finished;
    hints->StepFinished.Subscribe(&finished, &FinishCount::Count);
    hints->StartStep();
    EXPECT_EQ(finished.count, 1) << "it finishes at once and keeps working";
    EXPECT_TRUE(joystick->activeSelf());
    EXPECT_FALSE(keyboard->activeSelf());
    EXPECT_FLOAT_EQ(joystickSprite->color().a, 0.05f);

    // StartStep has already made the first step of 0.05. These 18 frames bring it to 19 * 0.05 =
    // 0.95, and the next one to 1.
    Tick(18);
    EXPECT_LT(joystickSprite->color().a, 1.0f);
    Tick();
    EXPECT_NEAR(joystickSprite->color().a, 1.0f, 1e-4) << "0.05 a frame is full after 20 frames";
    EXPECT_NEAR(joystickLabel->color().a, 1.0f, 1e-4);
    // A float sum of 0.05 steps may miss 1 slightly; the extra frames show that alpha settles on
    // exactly 1 and does not climb past it.
    Tick(3);
    EXPECT_EQ(joystickSprite->color().a, 1.0f);
    EXPECT_FLOAT_EQ(joystickSprite->color().b, 0.6f) << "only the alpha changes";

    Use(ControllerType::Keyboard);
    EXPECT_TRUE(keyboard->activeSelf());
    EXPECT_FALSE(joystick->activeSelf());
    // Use has run one frame, so at most one step of 0.05 may have been made; more would mean the
    // fade did not begin at zero.
    EXPECT_LE(keyboardSprite->color().a, 0.05f + 1e-6f);
    Tick(4);
    const float fading = keyboardSprite->color().a;
    Use(ControllerType::Mouse);
    Tick(2);
    EXPECT_TRUE(keyboard->activeSelf());
    EXPECT_GT(keyboardSprite->color().a, fading) << "keyboard and mouse are one kind: the fade goes on";
}

TEST_F(HintsTest, APhonePlayedByTouchShowsNoHints) {
    Application::SetMobilePlatform(true);
    hints->StartStep();
    Tick(3);
    EXPECT_FALSE(keyboard->activeSelf());
    EXPECT_FALSE(joystick->activeSelf());
    // Keyboard brings up hints in the test above but must not on a phone. Joystick comes last
    // because it does show its parent.
    for (ControllerType type : {ControllerType::Custom, ControllerType::Keyboard}) {
        Use(type);
        Tick(2);
        EXPECT_FALSE(keyboard->activeSelf()) << ToString(type);
        EXPECT_FALSE(joystick->activeSelf()) << ToString(type);
    }
    Use(ControllerType::Joystick);
    EXPECT_TRUE(joystick->activeSelf()) << "a gamepad on the phone gets its hints";
}

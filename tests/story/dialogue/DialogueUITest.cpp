/*
 * Plays short conversations through a PlayerConversant and reads back what the dialogue panel
 * shows for them: texts, portrait, visible controls and the selected one. The fixture registers
 * dialogues, texts and layouts as JSON, then builds the world and a hidden panel from them. Tests
 * open a dialogue on the conversant and move it on through the panel's buttons or the conversant's
 * own methods, so a click goes to the conversant and its new state comes back to the panel. The
 * panel has to follow the conversant even while inactive, since the start of a conversation is
 * what shows it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/predicates/IPredicateEvaluator.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "player/customisation/PlayerCustomisationSaver.h"
#include "story/dialogue/Dialogue.h"
#include "story/dialogue/DialogueNode.h"
#include "story/dialogue/DialogueUI.h"
#include "story/dialogue/DialogueUIInitializer.h"
#include "story/dialogue/PlayerConversant.h"
#include "support/DataFolder.h"
#include "tests/story/dialogue/DialogueFixture.h"

using namespace BrindleMark;
using namespace BrindleMark::NPC::Dialogue;
using engine::ui::Button;
using engine::ui::EventSystem;
using engine::ui::MoveDirection;
using engine::ui::Navigation;
using engine::ui::Selectable;

namespace {

// Refuses every condition, so a conditioned line never passes.
class Refusal : public engine::Component, public Predicates::IPredicateEvaluator {
public:
    // The answer is false and not an empty optional, because a condition that no evaluator answers
    // holds. With nullopt the line "gated" would pass and Stuck would no longer be a dead end.
    std::optional<bool> Evaluate(Predicates::PredicateType, const std::vector<std::string>&) override { return false; }
};

// The player opens; Sophia answers; one reply of the player's; Sophia asks (the line may be
// left) and the player chooses between two replies; Sophia's last line.
constexpr const char* kTalk = R"({"nodes": [
  {"name": "hello", "rootNode": true, "isPlayerSpeaking": true, "children": ["greet"]},
  {"name": "greet", "character": "Sophia", "children": ["thanks"]},
  {"name": "thanks", "isPlayerSpeaking": true, "children": ["ask"]},
  {"name": "ask", "character": "Sophia", "allowToBreakDialogue": true, "children": ["yes", "no"]},
  {"name": "yes", "isPlayerSpeaking": true, "children": ["bye"]},
  {"name": "no", "isPlayerSpeaking": true, "children": ["bye"]},
  {"name": "bye", "character": "Sophia"}
]})";

// A line that may not be left and whose only follow-up never passes.
constexpr const char* kStuck = R"({"nodes": [
  {"name": "wall", "rootNode": true, "character": "Sophia", "children": ["gated"]},
  {"name": "gated", "isPlayerSpeaking": true, "condition": {"kind": "Condition", "predicate": 0, "parameters": ["x"]}}
]})";

// Line texts are keyed by dialogue and node name, so "greet" of Talk is D_Talk_greet, and renaming
// a node means renaming its key here. Braces hold two forms picked by the player's sex:
// {sir,madam} gives "madam" for Sex::Female. "gated" needs no entry because it never becomes
// current.
constexpr const char* kTexts = R"({"allText": [
  {"ID": "Sophia", "enumID": 121, "translations": [{"language": 10, "word": "Sophia"}]},
  {"ID": "D_Talk_hello", "enumID": 1990, "translations": [{"language": 10, "word": "Hello!"}]},
  {"ID": "D_Talk_greet", "enumID": 1991, "translations": [{"language": 10, "word": "Welcome, {sir,madam}."}]},
  {"ID": "D_Talk_thanks", "enumID": 1992, "translations": [{"language": 10, "word": "Thanks."}]},
  {"ID": "D_Talk_ask", "enumID": 1993, "translations": [{"language": 10, "word": "Tea?"}]},
  {"ID": "D_Talk_yes", "enumID": 1994, "translations": [{"language": 10, "word": "Yes, {kind sir,dear lady}!"}]},
  {"ID": "D_Talk_no", "enumID": 1995, "translations": [{"language": 10, "word": "No."}]},
  {"ID": "D_Talk_bye", "enumID": 1996, "translations": [{"language": 10, "word": "Bye."}]},
  {"ID": "D_Stuck_wall", "enumID": 1997, "translations": [{"language": 10, "word": "Hm."}]}]})";

// The button sits on the root and the label on a child, which is why ReplyText searches the
// children. The mode is Explicit from the start, so the ring test can tell that linking the
// replies leaves it alone.
constexpr const char* kReply =
    R"({"name": "Reply", "components": [{"type": "Button", "navigation": {"mode": "Explicit"}}],
  "children": [{"name": "Text", "components": [{"type": "TextLabel"}]}]})";

// Paths in the DialogueUI entry start at the panel object, while choicePrefab names a registered
// template. Next lies inside Response, so hiding Response hides it too. Quit starts with a left
// neighbour, which gives the ring test a link to see cleared.
constexpr const char* kPanel = R"({"name": "Panel", "components": [
  {"type": "DialogueUI", "aiText": "Response/Text", "conversantName": "Name", "nextButton": "Response/Next",
   "quitButton": "Quit", "choiceRoot": "Choices", "choicePrefab": "TestReply", "aiResponse": "Response",
   "characterPortrait": "Portrait"}],
  "children": [
    {"name": "Portrait", "components": [{"type": "Image"}]},
    {"name": "Name", "components": [{"type": "TextLabel"}]},
    {"name": "Response", "children": [
      {"name": "Text", "components": [{"type": "TextLabel"}]},
      {"name": "Next", "components": [{"type": "Button", "navigation": {"mode": "Explicit"}}]}]},
    {"name": "Choices"},
    {"name": "Quit", "components": [{"type": "Button", "navigation": {"mode": "Explicit", "selectOnLeft": "Response/Next"}}]}]})";

// Gives each test a female player named Mira, two loaded dialogues and a panel that no
// conversation has shown yet. The helpers turn the current line, the replies and the selection
// into names and pointers that compare directly.
class DialogueUITest : public dialoguetest::PlayerWorldTest {
protected:
    void SetUp() override {
        PlayerWorldTest::SetUp();
        testsupport::FreshDataFolder("dialogue-panel");
        engine::Content::RegisterResource("LocalizationFile", kTexts);
        engine::Content::RegisterResource("Data/Villagers/Sophia",
                                          R"({"charName": "Sophia", "portrait": "Villagers/sophia"})");
        // Dialogues are cached across tests, so the cache is emptied before the texts are
        // registered; Load then reads the JSON given here.
        Dialogue::ClearCache();
        engine::Content::RegisterResource("Data/Dialogues/Talk", kTalk);
        engine::Content::RegisterResource("Data/Dialogues/Stuck", kStuck);
        engine::Content::RegisterTemplate("TestReply", kReply);
        engine::Content::RegisterTemplate("TestPanel", kPanel);
        conversant = player->GetComponent<PlayerConversant>();
        ASSERT_NE(conversant, nullptr);
        engine::GameObject* world = engine::GameObject::Create("World");
        world->AddComponent<Refusal>();
        conversant->gameobjectWithpredicateEvaluators = {world};
        // Gathering comes after the component is added and the list is set, since it collects
        // evaluators from the objects named there.
        conversant->GatherPredicateEvaluators();
        looks = engine::GameObject::Create("Looks")->AddComponent<PlayerCustomisationSaver>();
        Tick();
        // Female selects the second form in every brace pair, and "Mira" is the name expected
        // whenever the player speaks or chooses.
        looks->SaveAll("Mira", Sex::Female, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0});

        // The panel starts inactive under the screens that start it.
        engine::GameObject* screens = engine::GameObject::Create("Screens");
        screens->AddComponent<DialogueUIInitializer>();
        engine::GameObject* panelObject = engine::Instantiate("TestPanel", {}, screens, "Panel");
        ASSERT_NE(panelObject, nullptr);
        // Switched off before the next tick, so whatever the panel needs in order to hear of a
        // conversation has to be set up while it is inactive.
        panelObject->SetActive(false);
        panel = panelObject->GetComponent<DialogueUI>();
        Tick();
        talk = Dialogue::Load("Talk");
        stuck = Dialogue::Load("Stuck");
        ASSERT_NE(talk, nullptr);
        ASSERT_NE(stuck, nullptr);
    }
    void TearDown() override {
        Dialogue::ClearCache();
        PlayerWorldTest::TearDown();
    }

    // Asks for activeInHierarchy, not activeSelf, so a control under a hidden parent counts as
    // hidden: Next is not shown while Response is off, whatever its own flag says. Null counts as
    // not shown.
    static bool Shown(const engine::Component* component) {
        return component && component->gameObject().activeInHierarchy();
    }
    static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
    std::string Line() const { return conversant->CurrentNode() ? conversant->CurrentNode()->name() : "none"; }
    engine::GameObject* Selected() const { return EventSystem::current().currentSelectedGameObject(); }
    // Copies plain pointers in the order the panel lists its replies. They do not keep the replies
    // alive, so fetch them again after the list is rebuilt.
    std::vector<Selectable*> Replies() const {
        std::vector<Selectable*> replies;
        for (const auto& reply : panel->selectableChoices) replies.push_back(reply.get());
        return replies;
    }
    // An index past the list throws from at(), while a reply without a label reads as an empty
    // string.
    std::string ReplyText(size_t i) const {
        const auto* label = panel->selectableChoices.at(i)->GetComponentInChildren<engine::ui::TextLabel>();
        return label ? label->text() : std::string();
    }
    // Opens the dialogue and walks it to the two replies.
    void ToTheChoice() {
        conversant->StartDialogue(talk.get());
        // Four clicks: hello to greet, greet to thanks, thanks to ask, and the last opens the
        // choice while "ask" stays the current line. Adding a line to kTalk before the choice
        // changes this count.
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(panel->nextButton->Click()) << Line();
        ASSERT_TRUE(conversant->IsChoosing());
    }

    // The three raw pointers are borrowed from components that belong to game objects.
    PlayerConversant* conversant = nullptr;
    PlayerCustomisationSaver* looks = nullptr;
    DialogueUI* panel = nullptr;
    // StartDialogue is given a plain pointer, so the fixture holds both dialogues for as long as a
    // conversation may run on them.
    std::shared_ptr<const Dialogue> talk;
    std::shared_ptr<const Dialogue> stuck;
};

}  // namespace

TEST_F(DialogueUITest, ThePanelIsStartedHiddenAndShowsItselfOnlyWhileAConversationRuns) {
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "no conversation yet";
    conversant->StartDialogue(talk.get());
    EXPECT_TRUE(panel->gameObject().activeSelf());
    // The player's own opening line goes into the same label as the villager's lines.
    EXPECT_EQ(panel->aiText->text(), "Hello!");
    conversant->Quit();
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(DialogueUITest, TheVillagersPortraitShowsWhenSheSpeaksAndStaysDimmedAndShrunkWhileThePlayerDoes) {
    const engine::ui::Image* portrait = panel->characterPortrait.get();
    // Tint is compared with both red and alpha, scale with x and y; z has to stay 1. When shown is
    // false the two numbers are not looked at.
    struct Step {
        const char* line;
        bool shown;
        float tint;
        float scale;
    };
    // The opening line is the player's: no villager has spoken yet.
    const Step steps[] = {{"hello", false, 1, 1}, {"greet", true, 1, 1},          {"thanks", true, 0.5f, 0.8f},
                          {"ask", true, 1, 1},    {"choosing", true, 0.5f, 0.8f}, {"bye", true, 1, 1}};
    conversant->StartDialogue(talk.get());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.line);
        // The step before this one leaves the conversation at the choice, so "bye" is reached by
        // picking the first reply, "yes", instead of by a click on next.
        if (std::string(step.line) == "bye") conversant->SelectChoice(conversant->GetChoices().front());
        // During the choice the current line is still "ask", so the word "choosing" tells that
        // step from the one before.
        EXPECT_EQ(conversant->IsChoosing() ? "choosing" : Line(), step.line);
        EXPECT_EQ(Shown(portrait), step.shown);
        if (step.shown) {
            EXPECT_EQ(portrait->sprite(), "Villagers/sophia");
            EXPECT_FLOAT_EQ(portrait->color().r, step.tint);
            EXPECT_FLOAT_EQ(portrait->color().a, step.tint);
            EXPECT_FLOAT_EQ(portrait->transform().localScale().x, step.scale);
            EXPECT_FLOAT_EQ(portrait->transform().localScale().y, step.scale);
            EXPECT_FLOAT_EQ(portrait->transform().localScale().z, 1);
        }
        // Clicks on only where a plain next applies. From "ask" the click opens the choice; at the
        // choice and at "bye" nothing is clicked.
        if (conversant->HasNext() && !conversant->IsChoosing()) panel->nextButton->Click();
    }
    conversant->Quit();
    // The second run opens on "hello", a player's line, after Sophia's face was shown in the first
    // run, so a portrait left over from it would be seen here.
    conversant->StartDialogue(talk.get());
    EXPECT_FALSE(Shown(portrait)) << "a new conversation never shows the last villager's face";
}

TEST_F(DialogueUITest, WhileChoosingTheNameIsThePlayersAndEachReplyReadsByThePlayersSex) {
    ToTheChoice();
    EXPECT_EQ(panel->conversantName->text(), "Mira");
    EXPECT_FALSE(Shown(panel->aiResponse.get()));
    EXPECT_TRUE(Shown(panel->choiceRoot.get()));
    ASSERT_EQ(panel->selectableChoices.size(), 2u);
    EXPECT_EQ(ReplyText(0), "Yes, dear lady!");
    EXPECT_EQ(ReplyText(1), "No.");
    // The choice is left before the looks change, so the second walk builds its replies anew and
    // resolves their texts with the new sex.
    conversant->Quit();

    // A player whose sex is not chosen yet reads the first form.
    looks->SaveAll("Mira", Sex::Any, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0});
    ToTheChoice();
    EXPECT_EQ(ReplyText(0), "Yes, kind sir!");
    conversant->Quit();
}

TEST_F(DialogueUITest, ASingleReplyIsThePlayersOwnLineWithTheNextControlNoList) {
    conversant->StartDialogue(talk.get());
    panel->nextButton->Click();
    ASSERT_EQ(Line(), "greet");
    EXPECT_EQ(panel->aiText->text(), "Welcome, madam.");
    EXPECT_EQ(panel->conversantName->text(), "Sophia");
    panel->nextButton->Click();
    EXPECT_EQ(Line(), "thanks");
    EXPECT_FALSE(conversant->IsChoosing());
    EXPECT_TRUE(Shown(panel->aiResponse.get()));
    // "thanks" is the only child of "greet", and one passing reply becomes the current line
    // itself; the list is for two or more.
    EXPECT_FALSE(Shown(panel->choiceRoot.get()));
    EXPECT_TRUE(panel->selectableChoices.empty());
    EXPECT_EQ(panel->aiText->text(), "Thanks.");
    EXPECT_EQ(panel->conversantName->text(), "Mira");
    EXPECT_TRUE(Shown(panel->nextButton.get()));
    EXPECT_FALSE(Shown(panel->quitButton.get())) << "this line may not be left";
    // With quit hidden, next is the control left to hold the selection, so keyboard and gamepad
    // users can go on.
    EXPECT_EQ(Selected(), &panel->nextButton->gameObject());
}

TEST_F(DialogueUITest, TwoRepliesRingWithTheQuitControlBothWaysAndTheFirstIsSelected) {
    ToTheChoice();
    const std::vector<Selectable*> replies = Replies();
    ASSERT_EQ(replies.size(), 2u);
    Selectable* quit = panel->quitButton.get();
    EXPECT_TRUE(Shown(quit)) << "the asking line may be left";
    EXPECT_EQ(Selected(), &replies[0]->gameObject());

    // The order expected going down, with quit at both ends to close the ring. Quit is selected by
    // hand first, so the loop starts at index 1.
    const std::vector<Selectable*> downward = {quit, replies[0], replies[1], quit};
    EventSystem::current().SetSelectedGameObject(&quit->gameObject());
    for (size_t i = 1; i < downward.size(); ++i) {
        EventSystem::current().Navigate(MoveDirection::Down);
        EXPECT_EQ(Selected(), &downward[i]->gameObject()) << "down step " << i;
    }
    // Selection is back on quit, the last entry. The index is tested and then lowered, so the body
    // sees 2, 1 and 0: second reply, first reply, quit. Written this way, the unsigned index is
    // never used below zero.
    for (size_t i = downward.size() - 1; i-- > 0;) {
        EventSystem::current().Navigate(MoveDirection::Up);
        EXPECT_EQ(Selected(), &downward[i]->gameObject()) << "up step " << i;
    }
    for (Selectable* control : {quit, replies[0], replies[1]}) {
        EXPECT_EQ(control->navigation().mode, Navigation::Mode::Explicit) << "the authored mode stays";
        // For quit this shows a real change, because kPanel gives it next as its left neighbour.
        EXPECT_FALSE(control->navigation().selectOnLeft) << "left is cleared";
        EXPECT_FALSE(control->navigation().selectOnRight) << "right is cleared";
    }

    // A chosen reply goes on at once; at the last line next hides and quit is selected.
    ASSERT_TRUE(static_cast<Button*>(replies[1])->Click());
    // The click was on "no", whose child is "bye"; the reply is passed through without being shown
    // as a line.
    EXPECT_EQ(Line(), "bye");
    EXPECT_FALSE(Shown(panel->nextButton.get()));
    // "bye" does not set allowToBreakDialogue, yet quit is offered because the line has no
    // children at all. "wall" in Stuck has a child that fails, and there quit stays hidden.
    EXPECT_TRUE(Shown(panel->quitButton.get()));
    EXPECT_EQ(Selected(), &quit->gameObject());
    EXPECT_FALSE(quit->navigation().selectOnUp) << "no next control to go up to";
    ASSERT_TRUE(panel->quitButton->Click());
    EXPECT_FALSE(conversant->InDialogue());
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(DialogueUITest, TheRepliesOfAnEarlierChoiceAreGoneOnceTheFrameEnds) {
    ToTheChoice();
    // Builds the list a second time within the same choice. Removed replies go at the end of the
    // frame, so the count is taken after a tick: two children, not four.
    panel->BuildChoiceList();
    Tick();
    EXPECT_EQ(panel->choiceRoot->childCount(), 2u);
    conversant->Quit();
}

TEST_F(DialogueUITest, ALineThatMayNotBeLeftAndHasNoPassingFollowUpShowsNextWhichEndsTheConversation) {
    conversant->StartDialogue(stuck.get());
    ASSERT_EQ(Line(), "wall");
    // "wall" does have a child, but Refusal turns down its condition, so there is nothing to go on
    // to.
    EXPECT_FALSE(conversant->HasNext());
    EXPECT_FALSE(panel->NodeAllowsToBreak());
    EXPECT_FALSE(Shown(panel->quitButton.get()));
    ASSERT_TRUE(Shown(panel->nextButton.get())) << "the player would be held with saving refused";
    EXPECT_EQ(Selected(), &panel->nextButton->gameObject());
    // Next works here although HasNext is false: with no line to go to, it closes the conversation
    // and the panel hides.
    ASSERT_TRUE(panel->nextButton->Click());
    EXPECT_FALSE(conversant->InDialogue());
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

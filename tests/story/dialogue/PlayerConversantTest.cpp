/*
 * Checks the rules by which PlayerConversant opens a dialogue, picks the following line, offers
 * replies and ends, without any panel. WorldState decides which conditions pass, Mark writes down
 * the actions run on lines, and Recorder writes down the conversation events in the order they
 * arrive. Each test sets the world's answers first, since they are asked when a conversation
 * starts or moves on, and then steps with Next, SelectChoice or Quit. Several tests also try to
 * save, because saving is refused for as long as a conversation runs.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/predicates/Condition.h"
#include "core/predicates/IPredicateEvaluator.h"
#include "core/save/SaveLoadManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "player/customisation/PlayerCustomisationSaver.h"
#include "story/dialogue/Dialogue.h"
#include "story/dialogue/DialogueAction.h"
#include "story/dialogue/DialogueNode.h"
#include "story/dialogue/PlayerConversant.h"
#include "support/DataFolder.h"
#include "tests/story/dialogue/DialogueFixture.h"
#include "villagers/npc/NPC_Data.h"

using namespace BrindleMark;
using namespace BrindleMark::NPC::Dialogue;
using BrindleMark::Predicates::IPredicateEvaluator;
using BrindleMark::Predicates::PredicateType;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Answers a condition by its first parameter: true, false, or nothing for a name it was not told.
class WorldState : public engine::Component, public IPredicateEvaluator {
public:
    // A name missing from the map is not the same as false: it goes unanswered, and an unanswered
    // condition holds. Tests therefore list a condition as false when its line has to stay closed.
    std::map<std::string, bool> answers;
    std::vector<std::string> asked;
    // An empty optional leaves the question open; true and false settle it. A condition without
    // parameters has no name to look up and is left open as well.
    std::optional<bool> Evaluate(PredicateType, const std::vector<std::string>& parameters) override {
        if (parameters.empty()) return std::nullopt;
        asked.push_back(parameters[0]);
        const auto found = answers.find(parameters[0]);
        if (found == answers.end()) return std::nullopt;
        return found->second;
    }
};
HOLLOWMERE_REGISTER_COMPONENT(WorldState)

// Records every run with the line it ran on.
std::vector<std::string> journal;
// Execute is const and a node may hold any number of marks, so entries go to the one journal they
// all share, which keeps the order across lines. SetUp empties it.
class Mark : public DialogueAction {
public:
    explicit Mark(std::string label = {}) : label(std::move(label)) {}
    // A run without a node is written as "label@none", so a null line would show up in the journal
    // and not crash the test.
    void Execute(const DialogueNode* node) const override {
        journal.push_back(label + "@" + (node ? node->name() : "none"));
    }
    // Marks are made in code and hung on nodes directly, so there is no data to read.
    void Read(const engine::ConfigNode&, const std::string&) override {}
    std::string label;
};

}  // namespace

namespace {

// Villager lines are Sophia's. "plain" opens when no conditioned root passes; "special" offers
// four replies (one a missing line, one failing); "later" hands over to one of four villager lines.
constexpr const char* kWalk = R"({"nodes": [
  {"name": "plain", "rootNode": true, "character": "Sophia", "children": ["reply", "v1", "v2"]},
  {"name": "special", "rootNode": true, "character": "Sophia", "condition": {"kind": "Condition", "predicate": 0, "parameters": ["special"]},
   "children": ["r1", "r2", "ghost", "r3", "r4"]},
  {"name": "later", "rootNode": true, "character": "Sophia", "condition": {"kind": "Condition", "predicate": 0, "parameters": ["later"]},
   "children": ["a", "b", "c", "d"]},
  {"name": "reply", "isPlayerSpeaking": true, "condition": {"kind": "Condition", "predicate": 0, "parameters": ["canReply"]}, "children": ["end"]},
  {"name": "v1", "character": "Sophia", "children": ["end"]},
  {"name": "v2", "character": "Sophia", "children": ["end"]},
  {"name": "r1", "isPlayerSpeaking": true, "children": ["end"]},
  {"name": "r2", "isPlayerSpeaking": true, "children": ["end"]},
  {"name": "r3", "isPlayerSpeaking": true, "condition": {"kind": "Condition", "predicate": 0, "parameters": ["yes"]}, "children": ["end"]},
  {"name": "r4", "isPlayerSpeaking": true, "condition": {"kind": "Condition", "predicate": 0, "parameters": ["no"]}, "children": ["end"]},
  {"name": "a", "character": "Sophia"}, {"name": "b", "character": "Sophia"}, {"name": "c", "character": "Sophia"},
  {"name": "d", "character": "Sophia", "condition": {"kind": "Condition", "predicate": 0, "parameters": ["d"]}},
  {"name": "end", "character": "Sophia"}
]})";

// Keeps the events in the order they arrive, which lets a test compare the whole sequence at once,
// including events that should not have come.
class Recorder : public engine::Component {
public:
    std::vector<std::string> events;
    // Updated reads this without a null check, so it is set before the subscriptions are made.
    PlayerConversant* conversant = nullptr;
    void Started() { events.push_back("started"); }
    // The suffix " idle" records that no dialogue was running at the moment of the event. It shows
    // that the conversant had already let go of the dialogue when it told its listeners.
    void Updated() { events.push_back(std::string("updated") + (conversant->InDialogue() ? "" : " idle")); }
    void Ended(const Dialogue* dialogue) { events.push_back("ended " + (dialogue ? dialogue->name() : "none")); }
};

// Builds a world whose answers each test sets for itself, and puts a recorder on the three
// conversation events before any dialogue starts.
class PlayerConversantTest : public dialoguetest::PlayerWorldTest {
protected:
    void SetUp() override {
        PlayerWorldTest::SetUp();
        testsupport::FreshDataFolder("conversant");
        engine::Content::RegisterResource("LocalizationFile", R"({"allText": [
            {"ID": "Sophia", "enumID": 121, "translations": [{"language": 10, "word": "Sophia"}]},
            {"ID": "D_Walk_plain", "enumID": 1999, "translations": [{"language": 10, "word": "Good day, {sir,madam}!"}]}]})");
        engine::Content::RegisterResource("Data/Villagers/Sophia",
                                          R"({"charName": "Sophia", "portrait": "Villagers/sophia"})");
        // The journal is a variable of the whole file, so entries from an earlier test would still
        // be in it.
        journal.clear();
        // Some tests hang actions on the loaded nodes. Without a fresh load, a cached Walk would
        // carry those actions into the next test and add entries to its journal.
        Dialogue::ClearCache();
        engine::Content::RegisterResource("Data/Dialogues/Walk", kWalk);
        conversant = player->GetComponent<PlayerConversant>();
        ASSERT_NE(conversant, nullptr);
        engine::GameObject* worldObject = engine::GameObject::Create("World");
        world = worldObject->AddComponent<WorldState>();
        conversant->gameobjectWithpredicateEvaluators = {worldObject};
        conversant->GatherPredicateEvaluators();
        recorder = engine::GameObject::Create("Recorder")->AddComponent<Recorder>();
        recorder->conversant = conversant;
        // Each subscription here has its counterpart in TearDown; add or remove them in pairs.
        conversant->OnConversationStarted.Subscribe(recorder, &Recorder::Started);
        conversant->OnConversationUpdated.Subscribe(recorder, &Recorder::Updated);
        conversant->OnConversationEnded.Subscribe(recorder, &Recorder::Ended);
        looks = engine::GameObject::Create("Looks")->AddComponent<PlayerCustomisationSaver>();
        Tick();
        looks->SaveAll("Mira", Sex::Female, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0});
        walk = Dialogue::Load("Walk");
        ASSERT_NE(walk, nullptr);
    }
    void TearDown() override {
        // The events hold on to the recorder, so it is taken off them before the base fixture
        // tears the world down.
        conversant->OnConversationStarted.Unsubscribe(recorder, &Recorder::Started);
        conversant->OnConversationUpdated.Unsubscribe(recorder, &Recorder::Updated);
        conversant->OnConversationEnded.Unsubscribe(recorder, &Recorder::Ended);
        Dialogue::ClearCache();
        PlayerWorldTest::TearDown();
    }
    std::string Current() const { return conversant->CurrentNode() ? conversant->CurrentNode()->name() : "none"; }
    // The node belongs to walk, so the pointer is good only while walk is held.
    const DialogueNode* Line(const char* name) const { return walk->FindNode(name); }

    PlayerConversant* conversant = nullptr;
    WorldState* world = nullptr;
    Recorder* recorder = nullptr;
    PlayerCustomisationSaver* looks = nullptr;
    // Held for the whole test because the conversant and the tests use plain pointers into it.
    std::shared_ptr<const Dialogue> walk;
};

}  // namespace

TEST_F(PlayerConversantTest, TheFirstPassingRootWithAConditionOpensElseTheFirstWithout) {
    struct Case {
        std::map<std::string, bool> world;
        const char* opens;
    };
    // "plain" stands first in the data but has no condition, so it is tried last. With both
    // conditions true, "special" wins because it is authored before "later". In the last case
    // "special" is not in the map, so its condition holds and it opens.
    const Case cases[] = {
        {{{"special", true}, {"later", true}}, "special"},
        {{{"special", false}, {"later", true}}, "later"},
        {{{"special", false}, {"later", false}}, "plain"},
        {{{"later", false}}, "special"},  // a question nobody answers holds
    };
    for (const Case& c : cases) {
        // Replaces the whole map, so names from the case before go back to being unanswered.
        world->answers = c.world;
        conversant->StartDialogue(walk.get());
        EXPECT_EQ(Current(), c.opens);
        EXPECT_TRUE(conversant->InDialogue());
        EXPECT_TRUE(conversant->IsActive());
        EXPECT_EQ(conversant->CurrentDialogue(), walk.get());
        EXPECT_FALSE(conversant->IsChoosing());
        conversant->Quit();
    }
}

TEST_F(PlayerConversantTest, OnePassingReplyIsShownAsThePlayersOwnLineNeverAsAChoice) {
    world->answers = {{"special", false}, {"later", false}, {"canReply", true}};
    conversant->StartDialogue(walk.get());
    ASSERT_EQ(Current(), "plain");
    EXPECT_EQ(conversant->GetCurrentConversantName(), "Sophia") << "the villager's shown name";
    EXPECT_NE(conversant->GetCurrentConversantPortrait(), nullptr);
    // "plain" leads to "reply", "v1" and "v2". Only the first is the player's, and it passes, so
    // neither villager line is considered.
    conversant->Next();
    EXPECT_EQ(Current(), "reply") << "a player's line wins over the villager's lines";
    EXPECT_FALSE(conversant->IsChoosing());
    EXPECT_EQ(conversant->GetCurrentConversantName(), "Mira");
    EXPECT_EQ(conversant->GetCurrentConversantPortrait(), nullptr);
    conversant->Quit();

    // Set to false and not erased, since without an answer the condition would hold and the reply
    // would come again.
    world->answers["canReply"] = false;
    conversant->StartDialogue(walk.get());
    conversant->Next();
    // With the reply closed, two villager lines without conditions remain and one is drawn at
    // random, so either is right.
    EXPECT_TRUE(Current() == "v1" || Current() == "v2") << Current();
}

TEST_F(PlayerConversantTest, SeveralRepliesAreOfferedConditionedFirstThenActingThenAuthored) {
    world->answers = {{"special", true}, {"yes", true}, {"no", false}};
    // The nodes are reached through a const dialogue, so the cast is what lets a test hang an
    // action on one. The change stays on the loaded node until the dialogue is loaded anew.
    const_cast<DialogueNode*>(Line("r2"))->onEnterAction = std::make_shared<Mark>("enter");
    const_cast<DialogueNode*>(Line("r2"))->onExitAction = std::make_shared<Mark>("exit");
    conversant->StartDialogue(walk.get());
    conversant->Next();
    EXPECT_TRUE(conversant->IsChoosing());
    EXPECT_EQ(Current(), "special") << "the line the replies answer stays current";
    std::vector<std::string> offered;
    for (const DialogueNode* choice : conversant->GetChoices()) offered.push_back(choice->name());
    // The data lists r1, r2, ghost, r3, r4. "ghost" names no line and r4 fails, so both drop out.
    // r3 has a condition and comes first, r2 has actions and comes second, and r1 has neither.
    EXPECT_EQ(offered, (std::vector<std::string>{"r3", "r2", "r1"}));
    EXPECT_EQ(conversant->GetCurrentConversantName(), "Mira");
    EXPECT_EQ(conversant->GetCurrentConversantPortrait(), nullptr);
    EXPECT_TRUE(conversant->HasNext());

    conversant->SelectChoice(Line("r2"));
    EXPECT_EQ(Current(), "end") << "the chosen reply is not shown as a line of its own";
    EXPECT_FALSE(conversant->IsChoosing());
    // Both actions of the reply run on selection, enter before exit, even though the reply never
    // became the current line.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter@r2", "exit@r2"}));
    EXPECT_EQ(conversant->GetCurrentConversantName(), "Sophia");
}

TEST_F(PlayerConversantTest, AVillagerLineWithAPassingConditionAlwaysFollowsElseOneIsDrawnUniformly) {
    world->answers = {{"special", false}, {"later", true}, {"d", false}};
    std::set<std::string> drawn;
    // Fixed seeds make every run draw the same lines. Sixty seeds are ample for three lines: with
    // equal and independent draws, the odds of missing one of them are below one in a billion.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        engine::Random::InitState(seed);
        conversant->StartDialogue(walk.get());
        conversant->Next();
        drawn.insert(Current());
        conversant->Quit();
    }
    // All three lines without a condition have come up, and "d", whose condition is false, has
    // not.
    EXPECT_EQ(drawn, (std::set<std::string>{"a", "b", "c"}));
    // Once "d" passes there is no draw left to make, so the seed must make no difference.
    world->answers["d"] = true;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        engine::Random::InitState(seed);
        conversant->StartDialogue(walk.get());
        conversant->Next();
        EXPECT_EQ(Current(), "d");
        conversant->Quit();
    }
}

TEST_F(PlayerConversantTest, TheLastLineEndsTheConversationAndSavingWorksAgain) {
    auto* saving = engine::GameObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
    world->answers = {{"special", false}, {"later", false}, {"canReply", true}};
    conversant->StartDialogue(walk.get());
    EXPECT_FALSE(saving->SaveDataToFile(true, false)) << "no save while talking";
    // Two steps, "plain" to "reply" and "reply" to "end", which has no children.
    conversant->Next();
    conversant->Next();
    ASSERT_EQ(Current(), "end");
    EXPECT_FALSE(conversant->HasNext());
    // "end" does not set the flag that lets a line be left; being the last line is enough.
    EXPECT_TRUE(conversant->CurrentDialogueNodeAllowToBreak());
    recorder->events.clear();
    conversant->Next();
    // Next on the last line gives one more update after the end than Quit does. Both updates are
    // idle, so listeners find the conversation already over in each of them.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"updated idle", "ended Walk", "updated idle"}));
    EXPECT_FALSE(conversant->InDialogue());
    EXPECT_FALSE(conversant->IsActive());
    EXPECT_EQ(conversant->CurrentNode(), nullptr);
    EXPECT_EQ(conversant->GetText(), "");
    EXPECT_EQ(conversant->GetCurrentConversantPortrait(), nullptr);
    EXPECT_TRUE(saving->SaveDataToFile(true, false));
}

TEST_F(PlayerConversantTest, QuitRunsTheLinesExitActionWithNoDialogueCurrentAndEndsEverything) {
    world->answers = {{"special", true}};
    const DialogueNode* special = Line("special");
    const_cast<DialogueNode*>(special)->onExitAction = std::make_shared<Mark>("exit");
    conversant->StartDialogue(walk.get());
    // Opens the choice between the replies without leaving "special", so that is the line whose
    // exit action Quit has to run.
    conversant->Next();
    ASSERT_TRUE(conversant->IsChoosing());
    journal.clear();
    recorder->events.clear();
    conversant->Quit();
    EXPECT_EQ(journal, std::vector<std::string>{"exit@special"});
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"updated idle", "ended Walk"}));
    EXPECT_FALSE(conversant->IsChoosing());
    EXPECT_FALSE(conversant->InDialogue());
    recorder->events.clear();
    // A second Quit finds no conversation and must stay silent, or listeners would hear of an end
    // twice.
    conversant->Quit();
    EXPECT_TRUE(recorder->events.empty()) << "nothing to end";
    auto* saving = engine::GameObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
    EXPECT_TRUE(saving->SaveDataToFile(true, false));
}

TEST_F(PlayerConversantTest, ADialogueWhoseRootsAllFailEndsAtOnceAndLeavesSavingAllowed) {
    // The single root has a condition, so there is no unconditioned line to fall back on.
    engine::Content::RegisterResource("Data/Dialogues/Closed", R"({"nodes": [
        {"name": "shut", "rootNode": true, "character": "Sophia",
         "condition": {"kind": "Condition", "predicate": 0, "parameters": ["open"]}}]})");
    const auto closed = Dialogue::Load("Closed");
    ASSERT_NE(closed, nullptr);
    // The answer has to be given: left out, the condition would hold and "shut" would open.
    world->answers = {{"open", false}};
    LogCapture log;
    conversant->StartDialogue(closed.get());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Dialogue Closed has no opening line whose condition holds"));
    // There is no "started" entry, yet the end is announced with the dialogue's name, so a
    // listener may get an end without a start.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"updated idle", "ended Closed"}));
    EXPECT_FALSE(conversant->InDialogue());
    EXPECT_FALSE(conversant->IsActive());
    EXPECT_EQ(conversant->CurrentNode(), nullptr);
    EXPECT_FALSE(conversant->HasNext());
    // With no current line there is nothing to leave, so this is false, unlike on a last line.
    EXPECT_FALSE(conversant->CurrentDialogueNodeAllowToBreak());
    auto* saving = engine::GameObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
    EXPECT_TRUE(saving->SaveDataToFile(true, false));
}

TEST_F(PlayerConversantTest, TheLineIsTheCatalogueTextResolvedByThePlayersSex) {
    world->answers = {{"special", false}, {"later", false}};
    EXPECT_EQ(conversant->GetText(), "") << "no line without a conversation";
    conversant->StartDialogue(walk.get());
    EXPECT_EQ(conversant->GetText(), "Good day, madam!");
    // The looks change while the line stays current. The next GetText already gives the other
    // form, so the text is resolved on each call and not stored when the line opens.
    looks->SaveAll("Mirko", Sex::Male, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(conversant->GetText(), "Good day, sir!");
}

TEST_F(PlayerConversantTest, EnterActionsRunWhenALineBecomesCurrentAndExitActionsWhenItIsLeft) {
    world->answers = {{"special", false}, {"later", false}, {"canReply", true}};
    // Marks all three lines on the path, so the journal shows how the exit of one line and the
    // entry of the next fall together.
    for (const char* name : {"plain", "reply", "end"}) {
        const_cast<DialogueNode*>(Line(name))->onEnterAction = std::make_shared<Mark>("enter");
        const_cast<DialogueNode*>(Line(name))->onExitAction = std::make_shared<Mark>("exit");
    }
    conversant->StartDialogue(walk.get());
    conversant->Next();
    conversant->Next();
    // The third step has no line to go to and ends the conversation, which still runs the exit
    // action of "end".
    conversant->Next();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter@plain", "exit@plain", "enter@reply", "exit@reply", "enter@end",
                                                 "exit@end"}));
}

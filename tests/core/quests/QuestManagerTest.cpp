/*
 * Drives a quest book with scripted objectives and rewards and checks what it does as quests are
 * given, counted, revealed, finished, removed, saved and loaded. SetUp builds a message log and an
 * empty book; a test puts quests into the book with Hold, gives them to the player and then makes
 * objectives count. An objective's signal makes the book recount, which can reveal hidden
 * objectives or finish the quest inside the same call. Results are read from the quest's status,
 * the objectives' call counters and the lines in the log. The loading tests use either a save
 * passed through bytes or a record built by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio/AudioManager.h"
#include "core/events/EventHandler.h"
#include "core/messages/MessagesQueue.h"
#include "core/quests/QuestManager.h"
#include "core/quests/QuestWaitForStringKeyObjective.h"
#include "core/save/GameSave.h"
#include "core/save/GenerateGUID.h"
#include "core/save/SaveFileFormat.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"
#include "tests/core/quests/QuestTestSupport.h"

using namespace BrindleMark::Quest;
using BrindleMark::Predicates::PredicateType;
using engine::GameObject;
using engine::LogCapture;
using questtest::MakeQuest;
using questtest::TestObjective;
using questtest::TestReward;

namespace {

// Fixed, so that a book made after a restart finds the record its predecessor saved, and so that
// hand-built saves can be filed under the same key.
constexpr const char* kBookID = "5b0c2f7e-9a41-4d3e-8f6b-1c2d3e4f5a6b";
// MakeQuest gives all quests the same title, so these lines tell which event was written but not
// for which quest.
constexpr const char* kNewQuest = "New quest: Village needs";
constexpr const char* kCompleted = "Quest completed: Village needs";
constexpr const char* kNewObjective = "New objective: Village needs";

class QuestManagerTest : public testsupport::EngineTest {
protected:
    // The audio manager is created here and not in MakeBook, because RestartWith calls MakeBook
    // again and must not add a second one.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Content::SetRoot(testsupport::ContentDir());
        GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        MakeBook();
    }

    // A book as the game creates it, holding the given quests instead of the content's.
    void MakeBook() {
        GameObject* logObject = GameObject::Create("Log");
        log = logObject->AddComponent<BrindleMark::MessagesQueue>();
        GameObject* object = GameObject::Create("QuestManager");
        // The id is set before the manager is added, so it is already in place whenever the
        // manager reads it.
        object->AddComponent<GenerateGUID>()->SetGUID(kBookID);
        book = object->AddComponent<QuestManager>();
        book->messageQueue = log;
        book->quests.clear();
    }

    // Makes a quest known to the book without giving it to the player; until AddQuestToPlayer it
    // has no status. The book shares ownership, while its other calls take the raw pointer to the
    // same object.
    void Hold(const std::shared_ptr<Quest>& quest) {
        quest->ResetInfo();
        book->quests.push_back(quest);
    }

    // What the player read last; empty when nothing.
    std::string LastLine() const { return log->lastWrittenMessage().value_or(""); }

    // The saved book, read back from the bytes a file would hold.
    std::shared_ptr<GameSave> SaveThroughAFile() {
        GameSave save;
        save.gameObjectData.Add(book->ISaveableUniqueID(), book->ISaveableSave());
        const auto bytes = SaveFileFormat::Write(save);
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_TRUE(bytes);
        auto read = SaveFileFormat::Read(bytes.Get());
        EXPECT_TRUE(read);
        return std::shared_ptr<GameSave>(std::move(read).Get());
    }

    // Another run: a new book whose objectives start from nothing, as at start-up.
    void RestartWith(const std::vector<std::shared_ptr<Quest>>& quests) {
        // The book goes before the log it points to, and both go at once, so the new pair does not
        // meet the old one. The quests and their objectives are the same objects as before: call
        // counters such as starts carry on, so a test needs a fresh baseline after this.
        engine::DestroyImmediate(&book->gameObject());
        engine::DestroyImmediate(&log->gameObject());
        MakeBook();
        for (const auto& quest : quests) Hold(quest);
    }

    BrindleMark::MessagesQueue* log = nullptr;
    QuestManager* book = nullptr;
};

// A need of 0 is met from the first count. A hidden objective is shown only after the one before
// it is met.
std::shared_ptr<TestObjective> Objective(int need, bool hidden = false) {
    return std::make_shared<TestObjective>(need, hidden);
}

// Records each QuestStatusUpdated with the line read last and whether the sound had played.
struct UpdateJournal {
    QuestManager* book = nullptr;
    BrindleMark::MessagesQueue* log = nullptr;
    const LogCapture* capture = nullptr;
    std::vector<std::string> entries;

    // Reads the log and the capture at the moment of the event, so the entries show what had
    // already happened by then, for example "finished | Quest completed: Village needs". The
    // capture keeps what it has seen, so once the sound has played, later entries carry the mark
    // too.
    void OnUpdated(QuestStatus* status) {
        std::string entry = status->isFinished ? "finished" : "open";
        entry += " | " + log->lastWrittenMessage().value_or("");
        if (capture->Contains("FinishQuestNotification")) entry += " | sound played";
        entries.push_back(entry);
    }
};

}  // namespace

TEST_F(QuestManagerTest, GivingAHeldQuestAgainWritesAndChangesNothing) {
    auto need = Objective(2);
    auto quest = MakeQuest("fetch", {need}, false, {std::make_shared<TestReward>()});
    Hold(quest);

    book->AddQuestToPlayer(quest.get());
    EXPECT_EQ(LastLine(), kNewQuest);
    book->AddQuestToPlayer(quest.get());
    EXPECT_EQ(book->Statuses().size(), 1u);
    // Still one start: the second giving did not restart the objectives, which would have shown
    // here as 2.
    EXPECT_EQ(need->starts, 1);
    EXPECT_EQ(log->queuedLines(), 1u);

    // The quest does not finish by itself, so meeting the need of 2 changes nothing until
    // TryFinishQuest is called.
    need->Hear(2);
    book->TryFinishQuest(quest.get());
    ASSERT_TRUE(book->GetQuestStatus(quest.get())->isFinished);
    const size_t lines = log->queuedLines();
    book->AddQuestToPlayer(quest.get());
    EXPECT_EQ(log->queuedLines(), lines) << "a finished quest is never given again";
    EXPECT_TRUE(book->GetQuestStatus(quest.get())->isFinished);
}

TEST_F(QuestManagerTest, AnAutoFinishingQuestMetWhenGivenFinishesBeforeItsNewQuestLine) {
    // With a need of 0 the quest is met at its first count, so it finishes inside
    // AddQuestToPlayer, before that call writes its own line.
    auto quest = MakeQuest("fetch", {Objective(0)}, true);
    Hold(quest);
    LogCapture capture;
    UpdateJournal journal{book, log, &capture, {}};
    // Subscribed before the giving, because the first event is raised while the status is still
    // being built.
    book->QuestStatusUpdated.Subscribe(&journal, &UpdateJournal::OnUpdated);

    book->AddQuestToPlayer(quest.get());

    EXPECT_EQ(journal.entries, (std::vector<std::string>{
                                   "open | ",                                // the first count, while being built
                                   "finished | " + std::string(kCompleted),  // inside the finish
                                   "finished | " + std::string(kCompleted) + " | sound played",  // after it
                               }));
    EXPECT_EQ(LastLine(), kNewQuest);
    EXPECT_EQ(log->queuedLines(), 2u);
    EXPECT_TRUE(capture.Contains("FinishQuestNotification (7001)"));
    // The journal is a local and the book outlives the test body, so the book must not keep a
    // pointer to it.
    book->QuestStatusUpdated.Unsubscribe(&journal, &UpdateJournal::OnUpdated);
}

TEST_F(QuestManagerTest, AHiddenObjectiveCountsMeanwhileAndIsRevealedOnceItsPredecessorIsMet) {
    struct Case {
        const char* name;
        bool hiddenCountedFirst;
    };
    // Both cases share one book and one log. The case name serves as the quest id to keep the two
    // quests apart, and line counts are compared with the number taken after the giving.
    for (const Case c : {Case{"counted while hidden", true}, Case{"counted after the reveal", false}}) {
        SCOPED_TRACE(c.name);
        auto first = Objective(2);
        auto hidden = Objective(1, true);
        auto quest = MakeQuest(c.name, {first, hidden}, true);
        Hold(quest);
        book->AddQuestToPlayer(quest.get());
        const QuestStatus* status = book->GetQuestStatus(quest.get());
        const size_t given = log->queuedLines();

        // The hidden objective is started together with the visible one, so it hears and counts
        // events before it is shown.
        if (c.hiddenCountedFirst) hidden->Hear();
        // This makes 1 of 2, so the reveal has to wait for the second call.
        first->Hear();
        EXPECT_FALSE(hidden->active);
        EXPECT_EQ(log->queuedLines(), given) << "nothing revealed yet";
        first->Hear();
        EXPECT_TRUE(hidden->active);
        EXPECT_EQ(status->objectiveStatuses, (std::vector<int32_t>{2, c.hiddenCountedFirst ? 1 : 0}));
        if (c.hiddenCountedFirst) {
            // The hidden objective already stands at 1 of 1 when it is revealed, so the same pass
            // writes the new-objective line and then the completion line, two in all.
            EXPECT_TRUE(status->isFinished) << "met as soon as it is shown";
            EXPECT_EQ(LastLine(), kCompleted);
            EXPECT_EQ(log->queuedLines(), given + 2);
        } else {
            EXPECT_FALSE(status->isFinished);
            EXPECT_EQ(LastLine(), kNewObjective);
            EXPECT_EQ(log->queuedLines(), given + 1);
            // The count goes to 3 of 2. The predecessor is still met, but its objective is already
            // shown, so no second line may follow.
            first->Hear();
            EXPECT_TRUE(status->message.empty()) << "revealed once";
            EXPECT_EQ(log->queuedLines(), given + 1);
        }
    }
}

TEST_F(QuestManagerTest, TwoObjectivesRevealedInOnePassWriteOneLine) {
    auto first = Objective(1);
    // With a need of 0 it is met as soon as it is shown, which lets the pass go straight on to
    // reveal the third.
    auto second = Objective(0, true);
    auto third = Objective(3, true);
    auto quest = MakeQuest("fetch", {first, second, third}, false);
    Hold(quest);
    book->AddQuestToPlayer(quest.get());

    first->Hear();
    EXPECT_TRUE(second->active);
    EXPECT_TRUE(third->active);
    EXPECT_EQ(LastLine(), kNewObjective);
    EXPECT_EQ(log->queuedLines(), 2u) << "the new quest, then one new-objective line";
}

TEST_F(QuestManagerTest, AQuestThatTakesHalfOfWhatIsHeldFinishesAndPaysOnce) {
    // The amounts make the finish re-enter the book. Taking 5 of 10 leaves 5, and the objective
    // signals the change from inside OnQuestFinished; the recount again finds 5 of 5 met. A quest
    // not yet guarded against finishing at that moment would take the other 5 and pay again.
    int held = 10;
    auto items = Objective(5);
    items->live = &held;
    items->take = true;
    auto reward = std::make_shared<TestReward>();
    auto quest = MakeQuest("fetch", {items}, true, {reward});
    Hold(quest);

    book->AddQuestToPlayer(quest.get());

    EXPECT_EQ(held, 5) << "exactly the need is taken";
    EXPECT_EQ(items->finishes, 1);
    EXPECT_EQ(reward->paid, 1);
    EXPECT_TRUE(book->GetQuestStatus(quest.get())->isFinished);
    EXPECT_EQ(book->GetQuestStatus(quest.get())->objectiveStatuses, (std::vector<int32_t>{5}));
    EXPECT_EQ(log->queuedLines(), 2u) << "one completion line, then the new quest";
}

// Evaluating this predicate can change the game: a matching key meets the waiting objective,
// finishes the quest and pays the reward before the answer comes back. Asking twice therefore
// gives true and then false.
TEST_F(QuestManagerTest, AskingWithTheFinishKeyMeetsTheLastObjectiveInsideTheAnswer) {
    auto done = Objective(0);
    auto finishKey = std::make_shared<QuestWaitForFinishKeyObjective>();
    finishKey->needCount = 1;
    auto reward = std::make_shared<TestReward>();
    auto quest = MakeQuest("talk", {done, finishKey}, true, {reward});
    // The objective needs to know its quest, which exists only after MakeQuest, so the link is set
    // here, before the quest is given.
    finishKey->quest = quest.get();
    Hold(quest);
    book->AddQuestToPlayer(quest.get());

    // An empty optional does not equal false, so this also checks that the book gives an answer.
    EXPECT_EQ(book->Evaluate(PredicateType::ReadyToFinishQuestWithKey, {"talk", "later"}), false);
    EXPECT_EQ(reward->paid, 0);
    EXPECT_EQ(book->Evaluate(PredicateType::ReadyToFinishQuestWithKey, {"talk", "finish"}), true);
    EXPECT_TRUE(book->GetQuestStatus(quest.get())->isFinished) << "finished inside the evaluation";
    EXPECT_EQ(reward->paid, 1);
    EXPECT_EQ(book->Evaluate(PredicateType::ReadyToFinishQuestWithKey, {"talk", "finish"}), false)
        << "a finished quest is not ready any more";
}

TEST_F(QuestManagerTest, OnlyTheFirstUnmetKeyObjectiveDecidesWhichKeyIsAwaited) {
    auto counted = Objective(1);
    auto askA = std::make_shared<QuestWaitForStringKeyObjective>();
    askA->key = "a";
    askA->needCount = 1;
    auto askB = std::make_shared<QuestWaitForStringKeyObjective>();
    askB->key = "b";
    askB->needCount = 1;
    auto quest = MakeQuest("keys", {counted, askA, askB}, false);
    askA->quest = askB->quest = quest.get();
    Hold(quest);
    book->AddQuestToPlayer(quest.get());

    // The counted objective comes first and stays unmet throughout, yet it does not block the key
    // objectives behind it. Among those, "b" is not awaited until "a" has been met.
    EXPECT_EQ(book->CheckQuestObjectiveWithStringNotFinished("keys", "a"), true) << "unmet other kinds are skipped";
    EXPECT_EQ(book->CheckQuestObjectiveWithStringNotFinished("keys", "b"), false);
    EXPECT_FALSE(book->CheckReadyToFinishQuestWithKey("keys", "a")) << "three objectives are unmet";
    // Raises the event a dialogue key would raise; it meets the first key objective, 1 of 1, and
    // moves the wait on to "b".
    EventHandler::CallQuestStringKey(quest.get(), "a");
    EXPECT_EQ(book->CheckQuestObjectiveWithStringNotFinished("keys", "b"), true);
    EXPECT_EQ(book->CheckQuestObjectiveWithStringNotFinished("other", "b"), false) << "not held";
}

TEST_F(QuestManagerTest, TheQuestPredicatesFollowTheQuestFromNotHeldToFinished) {
    auto need = Objective(1);
    auto quest = MakeQuest("fetch", {need}, false);
    Hold(quest);
    struct Answers {
        bool has, ready, finished;
    };
    // Asks the three quest predicates at one stage. Having a quest means holding it unfinished, so
    // after the finish the answers for has and ready are false again.
    auto expect = [&](const char* stage, Answers a) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(book->Evaluate(PredicateType::HasQuest, {"fetch"}), a.has);
        EXPECT_EQ(book->Evaluate(PredicateType::ReadyToFinishQuest, {"fetch"}), a.ready);
        EXPECT_EQ(book->Evaluate(PredicateType::QuestFinished, {"fetch"}), a.finished);
    };
    expect("not held", {false, false, false});
    // Finishing a quest the player does not hold must neither create a status nor fail.
    book->TryFinishQuest(quest.get());
    EXPECT_EQ(book->GetQuestStatus(quest.get()), nullptr);
    book->AddQuestToPlayer(quest.get());
    expect("held, unmet", {true, false, false});
    book->TryFinishQuest(quest.get());
    EXPECT_FALSE(book->GetQuestStatus(quest.get())->isFinished) << "an unmet quest does not finish";
    need->Hear();
    expect("held, met", {true, true, false});
    book->TryFinishQuest(quest.get());
    expect("finished", {false, false, true});

    // For predicates that are not about quests the book gives no answer instead of false. A false
    // would make a condition fail before the evaluators after the book were asked.
    for (PredicateType other : {PredicateType::Relationships, PredicateType::Acquaintance, PredicateType::AndCombined,
                                PredicateType::HaveNotKey, PredicateType::HasItem}) {
        EXPECT_EQ(book->Evaluate(other, {"fetch"}), std::nullopt) << static_cast<int>(other);
    }
    EXPECT_EQ(book->Evaluate(PredicateType::HasQuest, {}), false) << "no id names no held quest";
}

TEST_F(QuestManagerTest, AQuestWithoutObjectivesIsMetOnceHeld) {
    auto quest = MakeQuest("empty", {}, false);
    Hold(quest);
    // Having no unmet objective is not enough: the quest must be held before it counts as met.
    EXPECT_FALSE(book->AllObjectivesAreMetForUnfinishedQuestWithId("empty"));
    book->AddQuestToPlayer(quest.get());
    EXPECT_TRUE(book->AllObjectivesAreMetForUnfinishedQuestWithId("empty"));
    // With nothing left to meet, the finish key is accepted although no objective waits for it.
    EXPECT_TRUE(book->CheckReadyToFinishQuestWithKey("empty", "finish"));
}

TEST_F(QuestManagerTest, ARemovedQuestIsTakenSilentlyAndStartsAfreshWhenGivenAgain) {
    auto first = Objective(3);
    auto hidden = Objective(1, true);
    auto quest = MakeQuest("fetch", {first, hidden}, false);
    Hold(quest);
    book->AddQuestToPlayer(quest.get());
    // Three at once meets the need of 3 and reveals the hidden objective, so the removal has both
    // a count and a reveal to undo.
    first->Hear(3);
    ASSERT_TRUE(hidden->active);
    const size_t lines = log->queuedLines();

    book->RemoveQuest(quest.get());
    EXPECT_EQ(book->GetQuestStatus(quest.get()), nullptr);
    EXPECT_EQ(log->queuedLines(), lines);
    EXPECT_EQ(first->closes, 1);
    EXPECT_EQ(first->currentCount, 0);
    EXPECT_FALSE(hidden->active);
    first->Hear();
    EXPECT_EQ(first->currentCount, 0) << "closed objectives hear nothing";

    book->AddQuestToPlayer(quest.get());
    first->Hear();
    // The new count starts from 0 and reaches 1 of 3, so the hidden objective stays hidden this
    // time.
    EXPECT_EQ(book->GetQuestStatus(quest.get())->objectiveStatuses, (std::vector<int32_t>{1, 0}));
    EXPECT_FALSE(hidden->active);
    book->RemoveQuest(quest.get());
    // The second removal finds no status; a repeated close would make the counter 3.
    book->RemoveQuest(quest.get());
    EXPECT_EQ(first->closes, 2) << "removing what is not held does nothing";
}

// Takes three quests to different stages, untouched, partly counted with a reveal, and finished,
// and expects a fresh book to restore them in the order they were given.
TEST_F(QuestManagerTest, ASavedBookComesBackWithItsCountsRevealsAndFinishedQuests) {
    auto givenNeed = Objective(2);
    auto given = MakeQuest("given", {givenNeed}, false);
    auto progressedFirst = Objective(1);
    auto progressedHidden = Objective(4, true);
    auto progressed = MakeQuest("progressed", {progressedFirst, progressedHidden}, false);
    auto finishedNeed = Objective(3);
    auto finished = MakeQuest("finished", {finishedNeed}, false);
    for (const auto& quest : {given, progressed, finished}) {
        Hold(quest);
        book->AddQuestToPlayer(quest.get());
    }
    progressedFirst->Hear();
    // Leaves the revealed objective at 2 of 4, so the loaded quest is neither at zero nor met.
    progressedHidden->Hear(2);
    finishedNeed->Hear(3);
    book->TryFinishQuest(finished.get());
    const auto save = SaveThroughAFile();

    RestartWith({given, progressed, finished});
    // Taken after the restart and before the load, because the counter still holds the starts of
    // the first run.
    const int finishedStarts = finishedNeed->starts;
    LogCapture capture;
    book->ISaveableLoad(*save);

    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    ASSERT_EQ(book->Statuses().size(), 3u);
    std::vector<std::string> order;
    for (const auto& status : book->Statuses()) order.push_back(status->quest->id);
    EXPECT_EQ(order, (std::vector<std::string>{"given", "progressed", "finished"}));
    EXPECT_EQ(book->GetQuestStatus(given.get())->objectiveStatuses, (std::vector<int32_t>{0}));
    EXPECT_EQ(book->GetQuestStatus(progressed.get())->objectiveStatuses, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(progressedHidden->active);
    EXPECT_FALSE(book->GetQuestStatus(progressed.get())->isFinished);

    const QuestStatus* done = book->GetQuestStatus(finished.get());
    EXPECT_TRUE(done->isFinished);
    EXPECT_EQ(done->objectiveStatuses, (std::vector<int32_t>{3}));
    EXPECT_EQ(finishedNeed->currentCount, 3);
    EXPECT_EQ(finishedNeed->starts, finishedStarts) << "a finished quest starts nothing";
    // Signals directly, since Hear stays silent on an objective that was not started. What is
    // checked is that the book itself did not subscribe again.
    finishedNeed->SignalStatusChanged();
    // The log is the new one made by the restart, so zero also means that loading wrote no lines.
    EXPECT_EQ(log->queuedLines(), 0u) << "nothing listens to a finished quest's objectives";

    // The loaded 2 plus 2 reaches the need of 4, which shows that a restored objective listens and
    // counts on from its saved value.
    progressedHidden->Hear(2);
    EXPECT_EQ(LastLine(), "") << "met, but only a dialogue finishes it";
    EXPECT_TRUE(book->AllObjectivesAreMetForUnfinishedQuestWithId("progressed"));
}

TEST_F(QuestManagerTest, AnEmptyBookIsStoredAsAnEmptyList) {
    const auto save = book->ISaveableSave();
    ASSERT_TRUE(save);
    // The book is stored as JSON text under "QM" in the strings of the scene "PersistentScene".
    // The tests that build a save by hand follow the same path.
    const SceneSave* scene = save->sceneData.Find("PersistentScene");
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->stringDictionary);
    const std::string* text = scene->stringDictionary->Find("QM");
    ASSERT_NE(text, nullptr);
    QuestManager::ItemsSaveData data;
    // Starts with one entry, so the check for empty fails if reading leaves the list untouched.
    data.questSaveStatuses.resize(1);
    ASSERT_TRUE(engine::inv::UnwrapFromJson(*text, data));
    EXPECT_TRUE(data.questSaveStatuses.empty());
}

TEST_F(QuestManagerTest, SavedRecordsOfUnknownQuestsAreDroppedAndShortOrLongArraysFitTheObjectives) {
    auto shortFirst = Objective(5);
    auto shortSecond = Objective(5, true);
    auto shortThird = Objective(5);
    auto shortQuest = MakeQuest("short", {shortFirst, shortSecond, shortThird}, false);
    auto longFirst = Objective(5);
    auto longQuest = MakeQuest("long", {longFirst}, false);
    Hold(shortQuest);
    Hold(longQuest);
    QuestManager::ItemsSaveData data;
    QuestSaveStatus unknown;
    unknown.id = "gone";
    unknown.objectiveStatuses = {1};
    QuestSaveStatus tooShort;
    tooShort.id = "short";
    tooShort.active = {false};
    // One saved count for three objectives: the missing ones become 0. The first stands at 4 of 5,
    // still unmet, so the second stays hidden.
    tooShort.objectiveStatuses = {4};
    QuestSaveStatus tooLong;
    tooLong.id = "long";
    tooLong.active = {false, true, true};
    // Three saved counts for one objective: 2 is kept, and 7 and 9 are dropped together with the
    // extra active flags.
    tooLong.objectiveStatuses = {2, 7, 9};
    data.questSaveStatuses = {unknown, tooShort, tooLong};
    SceneSave scene;
    scene.Strings().Set("QM", engine::inv::WrapToJson(data));
    GameSave save;
    auto record = std::make_shared<GameObjectSave>();
    record->sceneData.Set("PersistentScene", scene);
    save.gameObjectData.Add(kBookID, record);

    book->ISaveableLoad(save);

    // Three records were saved and two remain, because no quest in the book has the id "gone".
    ASSERT_EQ(book->Statuses().size(), 2u);
    EXPECT_EQ(book->GetQuestStatus(shortQuest.get())->objectiveStatuses, (std::vector<int32_t>{4, 0, 0}));
    EXPECT_FALSE(shortSecond->active);
    EXPECT_EQ(book->GetQuestStatus(longQuest.get())->objectiveStatuses, (std::vector<int32_t>{2}));
    EXPECT_EQ(book->GetQuestStatus(longQuest.get())->active.size(), 1u);
}

// The text has to be read successfully before the held quests are replaced; clearing them first
// would lose the player's book on a bad record.
TEST_F(QuestManagerTest, AnUnreadableBookIsLoggedAndTheBookKeptAsItWas) {
    auto quest = MakeQuest("fetch", {Objective(1)}, false);
    Hold(quest);
    book->AddQuestToPlayer(quest.get());
    SceneSave scene;
    scene.Strings().Set("QM", "{not a record");
    GameSave save;
    auto record = std::make_shared<GameObjectSave>();
    record->sceneData.Set("PersistentScene", scene);
    save.gameObjectData.Add(kBookID, record);

    LogCapture capture;
    book->ISaveableLoad(save);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "QM"));
    // The quest given before the load is still there.
    EXPECT_EQ(book->Statuses().size(), 1u);
}

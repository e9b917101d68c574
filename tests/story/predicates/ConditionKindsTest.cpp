/*
 * Checks the story's conditions: what they ask, how the combining kinds merge answers, and how
 * they are read from content. A condition gets a list of evaluators, and the quest book is one of
 * them, so the quest kinds run against the real book. Recorder and Fixed take over where a test
 * must see the question itself or count the checks. The quest tests lead one quest from not given
 * to finished, and their expectations depend on the order of those calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/predicates/ConditionKinds.h"
#include "core/quests/Quest.h"
#include "core/quests/QuestWaitForStringKeyObjective.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvCurrencyOwner.h"
#include "story/predicates/ConditionAnd.h"
#include "story/predicates/ConditionComplexStartQuestOnlyOnceAndIfOthersFinished.h"
#include "story/predicates/ConditionHasItemInInventory.h"
#include "story/predicates/ConditionHasMoney.h"
#include "story/predicates/ConditionHasQuest.h"
#include "story/predicates/ConditionNot.h"
#include "story/predicates/ConditionQuestFinished.h"
#include "story/predicates/ConditionQuestObjectiveWithStringNotFinished.h"
#include "story/predicates/ConditionReadyToFinishQuest.h"
#include "story/predicates/ConditionReadyToFinishQuestWithQuestKey.h"
#include "tests/story/quests/QuestWorldFixture.h"

using namespace BrindleMark::Predicates;
using BrindleMark::Quest::Quest;
using engine::LogCapture;

namespace {

// A fixed answer to every question, remembering each one.
class Recorder : public IPredicateEvaluator {
public:
    // Without an argument it gives no answer at all, which is different from answering no.
    explicit Recorder(std::optional<bool> answer = std::nullopt) : answer(answer) {}
    // A question is kept as the predicate's number and its parameters, parted by single spaces,
    // such as "8 fetch logs". An empty parameter still adds its space, so it shows up as two
    // spaces in a row.
    std::optional<bool> Evaluate(PredicateType predicate, const std::vector<std::string>& parameters) override {
        asked.push_back(std::to_string(static_cast<int>(predicate)));
        for (const std::string& p : parameters) asked.back() += " " + p;
        return answer;
    }
    std::optional<bool> answer;
    std::vector<std::string> asked;
};

// Holds or not as told, counting how often it was checked.
class Fixed : public Condition {
public:
    // Its result does not depend on the evaluators, so it can be checked with an empty list.
    explicit Fixed(bool holds) : holds(holds) {}
    bool Check(std::span<IPredicateEvaluator* const>) override {
        ++checks;
        return holds;
    }
    bool holds;
    int checks = 0;
};

// Adds two quests to the shared world: one that needs its logs and then the finish key, and one
// with no objectives that can be finished as soon as it is given.
class ConditionKindsTest : public questworldtest::QuestWorldTest {
protected:
    void SetUp() override {
        QuestWorldTest::SetUp();
        engine::Content::RegisterResource("Quests/Fetch", R"({"id": "fetch", "title": "QuestReward_Coins",
            "objectives": [{"kind": "QuestWaitForStringKeyObjective", "key": "logs", "needCount": 1},
                           {"kind": "QuestWaitForFinishKeyObjective", "needCount": 1}]})");
        engine::Content::RegisterResource("Quests/Before", R"({"id": "before", "title": "QuestReward_Coins"})");
        fetch = Quest::Load("Fetch");
        before = Quest::Load("Before");
        ASSERT_TRUE(fetch && before);
        // Loading the same name again gives the same quest object, as the reading test expects, so
        // its progress is reset before the book gets it.
        fetch->ResetInfo();
        book->quests = {fetch, before};
    }

    // The node points into a document that dies with this call, so a condition must take what it
    // needs while it is read. Text that is not JSON throws, while an unknown kind gives null.
    std::shared_ptr<Condition> Read(const std::string& json) {
        const nlohmann::json document = nlohmann::json::parse(json);
        return ConditionKinds::Read(engine::ConfigNode(&document, nullptr, "test condition"), "test condition");
    }

    // The returned list lives until the end of the full expression, long enough for the Check it
    // is passed to. Do not keep a span of it for later.
    std::vector<IPredicateEvaluator*> WithBook() { return {book}; }

    std::shared_ptr<Quest> fetch;
    std::shared_ptr<Quest> before;
};

}  // namespace

TEST_F(ConditionKindsTest, AConjunctionStopsAtItsFirstFalseMemberAndHoldsWhenEmpty) {
    ConditionAnd empty;
    EXPECT_TRUE(empty.Check({}));
    EXPECT_EQ(empty.Predicate(), PredicateType::AndCombined);

    auto first = std::make_shared<Fixed>(true);
    auto failing = std::make_shared<Fixed>(false);
    auto after = std::make_shared<Fixed>(true);
    ConditionAnd all;
    // The false member sits in the middle, so the counts show both that the one before it was
    // asked and that the one after it was not.
    all.conditions = {first, failing, after};
    EXPECT_FALSE(all.Check({}));
    EXPECT_EQ(first->checks, 1);
    EXPECT_EQ(after->checks, 0) << "members after the first false one are not asked";

    ConditionNot negation;
    negation.condition = std::make_shared<ConditionAnd>();
    // True and false together give false, which the negation turns into true.
    static_cast<ConditionAnd&>(*negation.condition).conditions = {std::make_shared<Fixed>(true),
                                                                  std::make_shared<Fixed>(false)};
    EXPECT_TRUE(negation.Check({}));
}

TEST_F(ConditionKindsTest, QuestKindsAskTheBookWhatTheyNameAndHoldWhenNobodyAnswers) {
    ConditionHasQuest has;
    has.quest = fetch;
    ConditionQuestFinished finished;
    finished.quest = fetch;
    ConditionReadyToFinishQuest ready;
    ready.quest = fetch;
    ConditionQuestObjectiveWithStringNotFinished waitsForLogs;
    waitsForLogs.quest = fetch;
    waitsForLogs.key = "logs";
    ConditionNot hasNot;
    // Wraps a copy of the condition, made after its quest was set; both still share the same
    // quest.
    hasNot.condition = std::make_shared<ConditionHasQuest>(has);

    EXPECT_TRUE(has.Check({})) << "no book among the evaluators";
    // The negation turns round the finished result, including the default: with nobody to answer,
    // the inner condition holds, so this one does not.
    EXPECT_FALSE(hasNot.Check({}));
    Recorder recorder;
    std::vector<IPredicateEvaluator*> recorded{&recorder};
    // The recorder gives no answer and the result is dropped; what counts is the question, with
    // the quest's id before the objective's key.
    waitsForLogs.Check(recorded);
    EXPECT_EQ(recorder.asked, (std::vector<std::string>{"8 fetch logs"}));

    struct Stage {
        const char* name;
        bool has, finished, ready, waitsForLogs;
    };
    // Compares one row with the book as it stands now. The negated condition needs no column of
    // its own, as it must be the opposite of the first.
    auto expect = [&](const Stage& s) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(has.Check(WithBook()), s.has);
        EXPECT_EQ(finished.Check(WithBook()), s.finished);
        EXPECT_EQ(ready.Check(WithBook()), s.ready);
        EXPECT_EQ(waitsForLogs.Check(WithBook()), s.waitsForLogs);
        EXPECT_EQ(hasNot.Check(WithBook()), !s.has);
    };
    // The logs condition is false here too: an objective counts as open only while its quest is
    // held.
    expect({"not given", false, false, false, false});
    book->AddQuestToPlayer(fetch.get());
    expect({"given", true, false, false, true});
    EventHandler::CallQuestStringKey(fetch.get(), "logs");
    // The logs are in, but the finish key is still missing, so the quest is not ready yet.
    expect({"logs brought", true, false, false, false});
    ConditionReadyToFinishQuestWithQuestKey finishNow;
    finishNow.quest = fetch;
    // This check changes the quest, so it has to stay between the two rows: before it the quest is
    // not ready, after it the plain condition holds as well.
    EXPECT_TRUE(finishNow.Check(WithBook())) << "the finish key is met by the asking";
    expect({"ready", true, false, true, false});
    book->TryFinishQuest(fetch.get());
    expect({"finished", false, true, false, false});
}

TEST_F(ConditionKindsTest, TheComplexStartOffersAQuestOnceAfterItsPrerequisites) {
    ConditionComplexStartQuestOnlyOnceAndIfOthersFinished start;
    start.quest = fetch;
    EXPECT_TRUE(start.Check(WithBook())) << "never given";
    book->AddQuestToPlayer(fetch.get());
    EXPECT_FALSE(start.Check(WithBook())) << "held";
    // Giving up a quest is not finishing it, so it may be offered again.
    book->RemoveQuest(fetch.get());
    EXPECT_TRUE(start.Check(WithBook())) << "removed";

    start.questsToBeFinishedBefore = {before};
    EXPECT_FALSE(start.Check(WithBook())) << "the prerequisite is not finished";
    // With no objectives to meet, this quest can be finished right after it is given.
    book->AddQuestToPlayer(before.get());
    book->TryFinishQuest(before.get());
    EXPECT_TRUE(start.Check(WithBook()));

    book->AddQuestToPlayer(fetch.get());
    // The two keys meet the two objectives in turn; without both, the quest could not be finished.
    EventHandler::CallQuestStringKey(fetch.get(), "logs");
    EventHandler::CallQuestStringKey(fetch.get(), "finish");
    book->TryFinishQuest(fetch.get());
    // Stops the test if the quest was not finished, since the next check would also be false for a
    // quest still held.
    ASSERT_TRUE(book->CheckFinishedQuest("fetch"));
    EXPECT_FALSE(start.Check(WithBook())) << "finished";
}

TEST_F(ConditionKindsTest, MoneyIsCountedInBronzeWithoutAskingAnyEvaluator) {
    ConditionHasMoney money;
    money.gold = 1;
    money.silver = 2;
    money.bronze = 3;
    // One gold is 100 silver and one silver 100 bronze: 10000 + 200 + 3 = 10203.
    EXPECT_EQ(money.AmountInBronze(), 10203);
    // Always answers no, so a condition that did ask it would leave its trace in the list.
    Recorder no(false);
    std::vector<IPredicateEvaluator*> evaluators{&no};
    // One bronze short of the price; the next coin makes it exact, and the exact amount is enough.
    player->GiveMoney(0, 0, 10202, "test");
    EXPECT_FALSE(money.Check(evaluators));
    player->GiveMoney(0, 0, 1, "test");
    EXPECT_TRUE(money.Check(evaluators));
    EXPECT_TRUE(no.asked.empty());
}

TEST_F(ConditionKindsTest, TheItemConditionAsksByTheItemsNumberAndAmount) {
    ConditionHasItemInInventory wood;
    wood.itemDefinition = "Wood";
    wood.amount = 2;
    ConditionHasItemInInventory unknown;
    unknown.itemDefinition = "Dragon Egg";
    unknown.amount = 1;
    Recorder recorder;
    std::vector<IPredicateEvaluator*> evaluators{&recorder};
    wood.Check(evaluators);
    unknown.Check(evaluators);
    // The leading 10 is the predicate's number, and 30 is Wood's id in the fixture's database. An
    // item that is not there leaves its place empty, hence the two spaces.
    EXPECT_EQ(recorder.asked, (std::vector<std::string>{"10 30 2", "10  1"}));
}

TEST_F(ConditionKindsTest, ConditionsAreReadFromContentByKind) {
    // The third member has no kind and is read as a plain condition from its predicate number and
    // parameters.
    const auto read = Read(R"({"kind": "ConditionAnd", "conditions": [
        {"kind": "ConditionHasQuest", "quest": "Fetch"},
        {"kind": "ConditionNot", "condition": {"kind": "ConditionQuestFinished", "quest": "Fetch"}},
        {"predicate": 2, "parameters": ["Oya", "10"]}]})");
    ASSERT_TRUE(read);
    const auto* all = dynamic_cast<const ConditionAnd*>(read.get());
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->conditions.size(), 3u);
    const auto* has = dynamic_cast<const ConditionHasQuest*>(all->conditions[0].get());
    ASSERT_NE(has, nullptr);
    EXPECT_EQ(has->quest, fetch) << "the same quest the book holds";
    EXPECT_EQ(all->conditions[2]->Predicate(), PredicateType::Relationships);
    EXPECT_EQ(all->conditions[2]->Parameters(), (std::vector<std::string>{"Oya", "10"}));
    EXPECT_FALSE(read->Check(WithBook()));
    book->AddQuestToPlayer(fetch.get());
    // Held and not finished satisfy the first two members, and the relationship question does not
    // stop the conjunction with just the book to ask.
    EXPECT_TRUE(read->Check(WithBook()));

    // Capturing starts only now, so the error found below comes from the unknown kind and not from
    // the reading above.
    LogCapture capture;
    EXPECT_EQ(Read(R"({"kind": "ConditionWeather"})"), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "ConditionWeather"));
}

/*
 * Checks how a condition combines the answers of several evaluators. An evaluator may answer true,
 * false or nothing; the condition asks them in list order, fails at the first false and holds if
 * none comes. Scripted evaluators count their calls, which shows where the asking stopped.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/predicates/Condition.h"

using BrindleMark::Predicates::IPredicateEvaluator;
using BrindleMark::Predicates::PredicateType;

namespace {

// Gives one fixed answer and remembers what it was asked.
class FixedEvaluator : public IPredicateEvaluator {
public:
    explicit FixedEvaluator(std::optional<bool> answer) : answer_(answer) {}

    std::optional<bool> Evaluate(PredicateType predicate, const std::vector<std::string>& parameters) override {
        ++asked;
        lastPredicate = predicate;
        lastParameters = parameters;
        return answer_;
    }

    int asked = 0;
    // Starts at a value other than the one MakeCondition uses, so a match in a test proves the
    // predicate was passed on.
    PredicateType lastPredicate = PredicateType::HasQuest;
    std::vector<std::string> lastParameters;

private:
    std::optional<bool> answer_;
};

Condition MakeCondition() {
    Condition condition;
    condition.predicate = PredicateType::Relationships;
    condition.parameters = {"Ethan", "10"};
    return condition;
}

}  // namespace

TEST(ConditionTest, WithNoEvaluatorsEveryPredicateHolds) {
    Condition condition = MakeCondition();
    EXPECT_TRUE(condition.Check({}));
}

TEST(ConditionTest, TheFirstFalseAnswerDecidesAndTheEvaluatorsAfterItAreNotAsked) {
    // The order matters: no answer and true must both let the asking go on, and the evaluator
    // placed after the false one must stay at zero calls.
    FixedEvaluator silent(std::nullopt), yes(true), no(false), after(true);
    std::vector<IPredicateEvaluator*> evaluators{&silent, &yes, &no, &after};
    Condition condition = MakeCondition();

    EXPECT_FALSE(condition.Check(evaluators));
    EXPECT_EQ(silent.asked, 1);
    EXPECT_EQ(yes.asked, 1);
    EXPECT_EQ(no.asked, 1);
    EXPECT_EQ(after.asked, 0);
    EXPECT_EQ(no.lastPredicate, PredicateType::Relationships);
    EXPECT_EQ(no.lastParameters, (std::vector<std::string>{"Ethan", "10"}));
}

TEST(ConditionTest, APredicateNobodyAnswersHolds) {
    FixedEvaluator first(std::nullopt), second(std::nullopt);
    std::vector<IPredicateEvaluator*> evaluators{&first, &second};
    Condition condition = MakeCondition();

    EXPECT_TRUE(condition.Check(evaluators));
    // The second was asked too, so a missing answer from the first did not settle the matter.
    EXPECT_EQ(second.asked, 1);
}

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Scrollbar.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class ScrollbarTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bar = GameObject::Create("Scrollbar")->AddComponent<Scrollbar>();
        bar->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }

    Scrollbar* bar = nullptr;
    std::vector<float> heard;
};

TEST_F(ScrollbarTest, TheValueIsClampedAndOnlyARealChangeIsHeard) {
    bar->SetValue(0.4f);
    bar->SetValue(0.4f);
    bar->SetValue(1.7f);
    bar->SetValue(-3.0f);
    bar->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(heard, (std::vector<float>{0.4f, 1.0f, 0.0f}));
    bar->SetValueWithoutNotify(0.25f);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ScrollbarTest, StepsAreNotSnappedSoACallerCanMoveByItsOwnFraction) {
    bar->SetNumberOfSteps(5);
    bar->SetValue(1.0f);
    bar->SetValue(bar->value() - 0.2f);
    EXPECT_FLOAT_EQ(bar->value(), 0.8f);
}

TEST_F(ScrollbarTest, AMoveAlongTheBarStepsItAndAMoveAcrossItLeavesTheValue) {
    struct Case {
        int steps;
        MoveDirection direction;
        float from, to;
        bool used;
    };
    for (const Case& c :
         {Case{5, MoveDirection::Up, 0.5f, 0.75f, true}, Case{5, MoveDirection::Down, 0.5f, 0.25f, true},
          Case{0, MoveDirection::Up, 0.5f, 0.6f, true}, Case{5, MoveDirection::Down, 0.1f, 0.0f, true},
          Case{5, MoveDirection::Left, 0.5f, 0.5f, false}}) {
        bar->SetNumberOfSteps(c.steps);
        bar->SetValueWithoutNotify(c.from);
        AxisEventData move;
        move.moveDir = c.direction;
        bar->OnMove(move);
        EXPECT_NEAR(bar->value(), c.to, 1e-6) << c.steps << " steps from " << c.from;
        EXPECT_EQ(move.used, c.used);
    }
}

TEST_F(ScrollbarTest, ContentSetsValueSizeStepsAndDirection) {
    Content::RegisterTemplate("Bar", R"({"name": "Bar", "components": [{"type": "Scrollbar", "value": 2, "size": 0.5,
                   "numberOfSteps": 4, "direction": "TopToBottom"}]})");
    GameObject* object = Instantiate("Bar");
    ASSERT_NE(object, nullptr);
    auto* configured = object->GetComponent<Scrollbar>();
    ASSERT_NE(configured, nullptr);
    EXPECT_FLOAT_EQ(configured->value(), 1.0f);
    EXPECT_FLOAT_EQ(configured->size(), 0.5f);
    EXPECT_EQ(configured->numberOfSteps(), 4);
    EXPECT_EQ(configured->direction(), Scrollbar::Direction::TopToBottom);
}

}  // namespace

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class SliderTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        slider = GameObject::Create("Slider")->AddComponent<Slider>();
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
    AxisEventData Move(MoveDirection direction) {
        AxisEventData move;
        move.moveDir = direction;
        slider->OnMove(move);
        return move;
    }

    Slider* slider = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, TheValueStaysInItsRangeAndOnlyARealChangeIsHeard) {
    slider->SetRange(0, 1);
    slider->SetValue(0.4f);
    slider->SetValue(0.4f);
    slider->SetValue(3.0f);
    slider->SetValue(-2.0f);
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(heard, (std::vector<float>{0.4f, 1.0f, 0.0f}));
    slider->SetValueWithoutNotify(0.75f);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(SliderTest, AShrunkRangeOrWholeNumbersMoveTheValueAndSaySo) {
    slider->SetRange(0, 10);
    slider->SetValue(7.6f);
    slider->SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider->value(), 8.0f);
    slider->SetRange(5, 2);  // taken in order
    EXPECT_FLOAT_EQ(slider->minValue(), 2.0f);
    EXPECT_FLOAT_EQ(slider->maxValue(), 5.0f);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    EXPECT_EQ(heard, (std::vector<float>{7.6f, 8.0f, 5.0f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
}

TEST_F(SliderTest, MovesAlongTheTrackStepAndMovesAcrossItLeaveTheValue) {
    struct Case {
        bool whole;
        float max;
        MoveDirection direction;
        float from, to;
        bool used;
    };
    for (const Case& c :
         {Case{false, 1, MoveDirection::Left, 1.0f, 0.9f, true}, Case{false, 1, MoveDirection::Right, 0.5f, 0.6f, true},
          Case{false, 1, MoveDirection::Right, 1.0f, 1.0f, true}, Case{true, 10, MoveDirection::Left, 4.0f, 3.0f, true},
          Case{false, 1, MoveDirection::Up, 0.5f, 0.5f, false}}) {
        slider->SetRange(0, c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValueWithoutNotify(c.from);
        const AxisEventData move = Move(c.direction);
        EXPECT_FLOAT_EQ(slider->value(), c.to) << c.from << " " << static_cast<int>(c.direction);
        EXPECT_EQ(move.used, c.used);
    }
}

TEST_F(SliderTest, AMoveAcrossTheTrackFollowsTheLinks) {
    auto* below = GameObject::Create("Below")->AddComponent<Selectable>();
    slider->navigation().mode = Navigation::Mode::Explicit;
    slider->navigation().selectOnDown = below;
    slider->Select();
    EventSystem::current().Navigate(MoveDirection::Down);
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), &below->gameObject());
}

TEST_F(SliderTest, ContentGivesTheRangeAndTheStartingValue) {
    Content::RegisterTemplate("Volume", R"({"name": "Volume", "components": [{"type": "Slider", "minValue": 0,
        "maxValue": 1, "value": 0.25, "navigation": {"mode": "Explicit", "wrapAround": true}}]})");
    GameObject* object = Instantiate("Volume");
    ASSERT_NE(object, nullptr);
    auto* made = object->GetComponent<Slider>();
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(made->value(), 0.25f);
    EXPECT_TRUE(made->navigation().wrapAround);
    EXPECT_EQ(made->navigation().mode, Navigation::Mode::Explicit);
}

}  // namespace

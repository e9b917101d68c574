#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TextLabel.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class DropdownTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dropdown = GameObject::Create("Filter")->AddComponent<Dropdown>();
        caption = GameObject::Create("Caption")->AddComponent<TextLabel>();
        dropdown->SetCaptionText(caption);
        dropdown->AddOptions({"Active", "Finished"});
        dropdown->onValueChanged.AddListener([this](int v) { heard.push_back(v); });
    }

    Dropdown* dropdown = nullptr;
    TextLabel* caption = nullptr;
    std::vector<int> heard;
};

TEST_F(DropdownTest, TheValueIsClampedToTheOptionsAndTheCaptionFollowsIt) {
    EXPECT_EQ(caption->text(), "Active");
    dropdown->SetValue(5);
    dropdown->SetValue(1);
    dropdown->SetValue(-1);
    EXPECT_EQ(heard, (std::vector<int>{1, 0}));
    EXPECT_EQ(caption->text(), "Active");
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->text(), "Finished");
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(DropdownTest, ClearingShowsOptionZeroWithoutTellingListeners) {
    dropdown->SetValue(1);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");
    dropdown->AddOptions({"Active", "Finished"});
    EXPECT_EQ(caption->text(), "Active");
    EXPECT_EQ(heard, (std::vector<int>{1}));
}

TEST_F(DropdownTest, ByGamepadASubmitOpensTheListMovesWalkItAndASecondSubmitPicks) {
    auto* below = GameObject::Create("Below")->AddComponent<Selectable>();
    dropdown->navigation().mode = Navigation::Mode::Explicit;
    dropdown->navigation().selectOnDown = below;
    dropdown->Select();
    EventSystem& events = EventSystem::current();
    events.Submit();
    ASSERT_TRUE(dropdown->IsExpanded());
    events.Navigate(MoveDirection::Down);
    events.Navigate(MoveDirection::Down);  // stays on the last option
    EXPECT_EQ(events.currentSelectedGameObject(), &dropdown->gameObject()) << "the open list keeps the selection";
    EXPECT_EQ(dropdown->highlighted(), 1);
    EXPECT_TRUE(heard.empty()) << "nothing is picked before the second submit";
    events.Submit();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(heard, (std::vector<int>{1}));
    events.Navigate(MoveDirection::Down);
    EXPECT_EQ(events.currentSelectedGameObject(), &below->gameObject()) << "a closed list moves on";
}

}  // namespace

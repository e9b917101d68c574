#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A column of explicitly linked controls A, B, C, D (down goes A -> B -> C -> D).
class SelectableTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"A", "B", "C", "D"}) {
            auto* s = GameObject::Create(name)->AddComponent<Selectable>();
            s->navigation().mode = Navigation::Mode::Explicit;
            controls[name] = s;
        }
        Link("A", "B");
        Link("B", "C");
        Link("C", "D");
    }
    void Link(const std::string& up, const std::string& down) {
        controls[up]->navigation().selectOnDown = controls[down];
        controls[down]->navigation().selectOnUp = controls[up];
    }
    Selectable* operator[](const std::string& name) { return controls[name]; }

    std::map<std::string, Selectable*> controls;
};

}  // namespace

TEST_F(SelectableTest, ExplicitLinksLeadToTheirTargets) {
    EXPECT_EQ(controls["A"]->FindSelectableOnDown(), controls["B"]);
    EXPECT_EQ(controls["C"]->FindSelectableOnUp(), controls["B"]);
    EXPECT_EQ(controls["D"]->FindSelectableOnDown(), nullptr);
    EXPECT_EQ(controls["A"]->FindSelectableOnLeft(), nullptr);
}

TEST_F(SelectableTest, HiddenTargetsAreSkippedByFollowingTheirOwnLinks) {
    controls["B"]->gameObject().SetActive(false);
    EXPECT_EQ(controls["A"]->FindSelectableOnDown(), controls["C"]);
    controls["C"]->SetEnabled(false);
    EXPECT_EQ(controls["A"]->FindSelectableOnDown(), controls["D"]);
    controls["D"]->gameObject().SetActive(false);
    EXPECT_EQ(controls["A"]->FindSelectableOnDown(), nullptr);
}

TEST_F(SelectableTest, ADestroyedTargetEndsTheSearchWithoutACrash) {
    Ref<GameObject> b(&controls["B"]->gameObject());
    Destroy(b.get());
    Tick();
    ASSERT_FALSE(b);
    EXPECT_EQ(controls["A"]->FindSelectableOnDown(), nullptr);
    controls["A"]->Select();
    EventSystem::current().Navigate(MoveDirection::Down);
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), &controls["A"]->gameObject());
}

TEST_F(SelectableTest, ALoopOfHiddenTargetsEnds) {
    controls["B"]->navigation().selectOnDown = controls["A"];
    controls["A"]->navigation().selectOnDown = controls["B"];
    controls["B"]->gameObject().SetActive(false);
    controls["A"]->gameObject().SetActive(false);
    EXPECT_EQ(controls["A"]->FindSelectableOnDown(), nullptr);
}

TEST_F(SelectableTest, NavigatingMovesTheSelection) {
    controls["A"]->Select();
    EventSystem::current().Navigate(MoveDirection::Down);
    EventSystem::current().Navigate(MoveDirection::Down);
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), &controls["C"]->gameObject());
    EventSystem::current().Navigate(MoveDirection::Up);
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), &controls["B"]->gameObject());
}

TEST_F(SelectableTest, AutomaticNavigationPicksTheNearestControlInTheDirection) {
    struct Place {
        const char* name;
        Vector2 at;
    };
    const Place places[] = {{"A", {0, 0}}, {"B", {0, -100}}, {"C", {200, 0}}, {"D", {0, -300}}};
    for (const Place& p : places) {
        controls[p.name]->navigation().mode = Navigation::Mode::Automatic;
        controls[p.name]->gameObject().AddComponent<RectTransform>()->SetAnchoredPosition(p.at);
    }
    EXPECT_EQ(controls["A"]->FindSelectableOnDown(), controls["B"]);
    EXPECT_EQ(controls["A"]->FindSelectableOnRight(), controls["C"]);
    EXPECT_EQ(controls["A"]->FindSelectableOnLeft(), nullptr);
    controls["B"]->SetInteractable(false);
    EXPECT_EQ(controls["A"]->FindSelectableOnDown(), controls["D"]);
    controls["A"]->navigation().mode = Navigation::Mode::Horizontal;
    EXPECT_EQ(controls["A"]->FindSelectableOnDown(), nullptr);
    EXPECT_EQ(controls["A"]->FindSelectableOnRight(), controls["C"]);
}

TEST_F(SelectableTest, AllSelectablesListsEnabledControlsInEnableOrder) {
    controls["B"]->SetEnabled(false);
    const auto all = Selectable::allSelectables();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], controls["A"]);
    EXPECT_EQ(all[1], controls["C"]);
    EXPECT_EQ(all[2], controls["D"]);
}

TEST_F(SelectableTest, AColumnThatWrapsGoesFromItsLastControlBackToItsFirst) {
    const float ys[] = {300, 200, 100, 0};
    int i = 0;
    for (const char* name : {"A", "B", "C", "D"}) {
        controls[name]->navigation().mode = Navigation::Mode::Vertical;
        controls[name]->gameObject().AddComponent<RectTransform>()->SetAnchoredPosition({0, ys[i++]});
    }
    EXPECT_EQ(controls["D"]->FindSelectableOnDown(), nullptr) << "no wrap-around unless authored";
    controls["D"]->navigation().wrapAround = true;
    controls["A"]->navigation().wrapAround = true;
    EXPECT_EQ(controls["D"]->FindSelectableOnDown(), controls["A"]);
    EXPECT_EQ(controls["A"]->FindSelectableOnUp(), controls["D"]);
    EXPECT_EQ(controls["B"]->FindSelectableOnDown(), controls["C"]) << "inside the column it moves as before";
}

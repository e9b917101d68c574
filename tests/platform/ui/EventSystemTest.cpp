#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

std::vector<std::string> journal;

class Recorder : public Component, public ISelectHandler, public IDeselectHandler {
public:
    void OnSelect(BaseEventData&) override {
        journal.push_back("select " + gameObject().name());
        if (reselect) EventSystem::current().SetSelectedGameObject(reselect);
    }
    void OnDeselect(BaseEventData&) override { journal.push_back("deselect " + gameObject().name()); }
    GameObject* reselect = nullptr;
};

class EventSystemTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        EventSystem::current().SetSelectedGameObject(nullptr);
        a = GameObject::Create("a");
        a->AddComponent<Recorder>();
        b = GameObject::Create("b");
        b->AddComponent<Recorder>();
    }
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

}  // namespace

TEST_F(EventSystemTest, ChangingTheSelectionDeselectsTheOldOneFirst) {
    EventSystem& events = EventSystem::current();
    events.SetSelectedGameObject(a);
    events.SetSelectedGameObject(a);
    events.SetSelectedGameObject(b);
    events.SetSelectedGameObject(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"select a", "deselect a", "select b", "deselect b"}));
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, ADestroyedSelectionReadsAsNothingSelected) {
    EventSystem::current().SetSelectedGameObject(a);
    Destroy(a);
    Tick();
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), nullptr);
    EventSystem::current().SetSelectedGameObject(b);
    EXPECT_EQ(journal.back(), "select b");
}

TEST_F(EventSystemTest, ASelectionChangedFromASelectHandlerIsRefusedWithAnError) {
    a->GetComponent<Recorder>()->reselect = b;
    LogCapture log;
    EventSystem::current().SetSelectedGameObject(a);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "while already selecting"));
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), a);
    a->GetComponent<Recorder>()->reselect = nullptr;
    EventSystem::current().SetSelectedGameObject(b);
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), b);
}

namespace {

// A screen-space canvas of 800 x 600 pixels with its origin at the screen's bottom-left corner.
GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* canvas = GameObject::Create(name);
    canvas->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    auto* rect = canvas->AddComponent<RectTransform>();
    rect->SetSizeDelta({800, 600});
    rect->SetPivot({0, 0});
    return canvas;
}

GameObject* MakeImage(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size) {
    GameObject* element = GameObject::Create(name);
    element->SetParent(parent);
    auto* rect = element->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
    element->AddComponent<Image>();
    return element;
}

std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) names.push_back(hit.gameObject ? hit.gameObject->name() : "?");
    return names;
}

}  // namespace

TEST_F(EventSystemTest, ARayCastFindsTheElementsUnderThePointTopmostFirst) {
    GameObject* hud = MakeCanvas("Hud", 0);
    GameObject* panel = MakeImage(hud, "Panel", {200, 100}, {200, 100});
    MakeImage(panel, "Slot", {100, 50}, {20, 20});  // a child of the panel, drawn over it
    GameObject* menus = MakeCanvas("Menus", 5);
    MakeImage(menus, "Tooltip", {150, 100}, {40, 40});
    GameObject* ghost = MakeImage(hud, "Ghost", {200, 100}, {400, 400});
    ghost->GetComponent<Image>()->SetRaycastTarget(false);
    GameObject* hidden = MakeImage(hud, "Hidden", {200, 100}, {400, 400});
    hidden->SetActive(false);
    GameObject* fader = MakeImage(hud, "Fader", {400, 300}, {800, 600});
    fader->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    MakeImage(fader, "FaderText", {400, 300}, {800, 600});

    std::vector<RaycastResult> hits{{a, 0}};
    EventSystem::current().RaycastAll({200, 100}, hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Slot", "Panel"}));
    EventSystem::current().RaycastAll({150, 100}, hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Tooltip", "Panel"})) << "the higher canvas is on top";
    EventSystem::current().RaycastAll({299, 149}, hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Panel"})) << "the rectangle's own corner";
    EventSystem::current().RaycastAll({300, 100}, hits);
    EXPECT_TRUE(hits.empty()) << "the far edge is outside, and the old list is gone";
}

#include <gtest/gtest.h>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A window 300 high over a list of five rows 100 high, 10 apart, with 10 above and below:
// the content is 560 high and moves by up to 260.
class ScrollRectTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string rows;
        for (int i = 0; i < 5; ++i)
            rows += std::string(i ? ", " : "") + R"({"name": "Row)" + std::to_string(i) +
                    R"(", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]}]})";
        Content::RegisterScene("Scroll", R"({"objects": [
            {"name": "Canvas", "components": [{"type": "RectTransform", "pivot": [0, 0], "sizeDelta": [1920, 1080]}],
             "children": [
                {"name": "View", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                                                 "pivot": [0, 0], "anchoredPosition": [100, 100], "sizeDelta": [200, 300]},
                                                {"type": "ScrollRect", "content": "Canvas/View/Content", "viewport": "Canvas/View",
                                                 "verticalScrollbar": "Canvas/Bar"}],
                 "children": [{"name": "Content", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [200, 10]},
                    {"type": "VerticalLayoutGroup", "spacing": 10, "padding": {"top": 10, "bottom": 10}}],
                    "children": [)" + rows + R"(]}]},
                {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Scrollbar", "value": 0.5}]}]}]})");
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Scroll")));
        scroll = GameObject::Find("Canvas/View")->GetComponent<ScrollRect>();
        bar = GameObject::Find("Canvas/Bar")->GetComponent<Scrollbar>();
        layout = GameObject::Find("Canvas/View/Content")->GetComponent<VerticalLayoutGroup>();
        ASSERT_TRUE(scroll && bar && layout);
    }
    RectTransform& Row(int i) const {
        return *GameObject::Find("Canvas/View/Content/Row" + std::to_string(i))->GetComponent<RectTransform>();
    }
    // Both the row's top and bottom edges lie in the window.
    bool Shown(int i) const {
        const auto corners = Row(i).GetWorldCorners();
        return scroll->IsVisible(corners[0]) && scroll->IsVisible(corners[1]);
    }

    ScrollRect* scroll = nullptr;
    Scrollbar* bar = nullptr;
    VerticalLayoutGroup* layout = nullptr;
};

TEST_F(ScrollRectTest, TheLayoutStacksTheRowsAndTheContentGrowsWithThem) {
    EXPECT_FLOAT_EQ(layout->ArrangeChildren(), 560);
    EXPECT_FLOAT_EQ(scroll->content()->height(), 560);
    EXPECT_FLOAT_EQ(Row(0).anchoredPosition().y, -10);
    EXPECT_FLOAT_EQ(Row(3).anchoredPosition().y, -340);
    GameObject::Find("Canvas/View/Content/Row1")->SetActive(false);
    EXPECT_FLOAT_EQ(layout->ArrangeChildren(), 450) << "an inactive row takes no place";
    EXPECT_FLOAT_EQ(Row(2).anchoredPosition().y, -120);
}

TEST_F(ScrollRectTest, TheContentMovesWithinItsExtentAndTheScrollbarFollows) {
    layout->ArrangeChildren();
    scroll->SetContentY(0);
    EXPECT_FLOAT_EQ(bar->value(), 1) << "the top of the list";
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    struct Case {
        float asked, kept, value;
    } cases[] = {{130, 130, 0.5f}, {260, 260, 0}, {900, 260, 0}, {-50, 0, 1}};
    for (const Case& c : cases) {
        scroll->SetContentY(c.asked);
        EXPECT_FLOAT_EQ(scroll->ContentY(), c.kept) << c.asked;
        EXPECT_FLOAT_EQ(bar->value(), c.value) << c.asked;
    }
    scroll->SetContentY(260);
    EXPECT_TRUE(Shown(4));
    EXPECT_FALSE(Shown(0));
    EXPECT_FLOAT_EQ(bar->size(), 300.0f / 560.0f);
}

TEST_F(ScrollRectTest, MovingTheScrollbarMovesTheContent) {
    layout->ArrangeChildren();
    bar->SetValue(0.25f);
    EXPECT_FLOAT_EQ(scroll->ContentY(), 195);
    bar->SetValue(1);
    EXPECT_FLOAT_EQ(scroll->ContentY(), 0);
}

TEST_F(ScrollRectTest, ContentThatFitsTheWindowDoesNotMove) {
    for (int i = 2; i < 5; ++i) GameObject::Find("Canvas/View/Content/Row" + std::to_string(i))->SetActive(false);
    layout->ArrangeChildren();
    EXPECT_FLOAT_EQ(scroll->ScrollableHeight(), 0);
    scroll->SetContentY(50);
    EXPECT_FLOAT_EQ(scroll->ContentY(), 0);
    EXPECT_FLOAT_EQ(bar->value(), 1);
}

}  // namespace

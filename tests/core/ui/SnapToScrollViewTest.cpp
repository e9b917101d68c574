#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/SnapToScrollView.h"
#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kTopPadding = 5;
constexpr float kRowHeight = 50;
constexpr float kViewportHeight = 250;
constexpr int kRows = 10;

// A viewport 250 high whose content holds ten rows of 50, laid out from the top padding down
// with the given spacing. Rows 0 to 3 are fully visible before any scrolling.
class SnapToScrollViewTest : public testsupport::EngineTest {
protected:
    void Load(float spacing, float ySpacing) {
        std::string rows;
        for (int i = 0; i < kRows; ++i) {
            const float top = kTopPadding + static_cast<float>(i) * (kRowHeight + spacing);
            rows +=
                std::string(i ? ", " : "") + R"({"name": "Row)" + std::to_string(i) +
                R"(", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1],
                        "sizeDelta": [0, 50], "anchoredPosition": [0, )" +
                std::to_string(-top) + "]}]}";
        }
        Content::RegisterScene("List", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"},
              {"type": "RectTransform", "pivot": [0, 0], "sizeDelta": [1920, 1080]}], "children": [
            {"name": "Viewport", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 1],
                "anchoredPosition": [100, 900], "sizeDelta": [300, 250]},
                {"type": "SnapToScrollView", "contentVerticalLayoutGroup": "Canvas/Viewport/Content", "scrollViewRectTransoform": "Canvas/Viewport",
                 "contentRectTransoform": "Canvas/Viewport/Content", "ySpacing": )" +
                                           std::to_string(ySpacing) + R"(}],
             "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1],
                "anchoredPosition": [7, 0], "sizeDelta": [0, 1000]},
                {"type": "VerticalLayoutGroup", "spacing": )" +
                                           std::to_string(spacing) + R"(, "padding": {"top": 5}}],
               "children": [)" + rows + "]}]}]}]}");
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("List")));
        snap = GameObject::Find("Canvas/Viewport")->GetComponent<SnapToScrollView>();
        content = GameObject::Find("Canvas/Viewport/Content")->GetComponent<ui::RectTransform>();
        for (int i = 0; i < kRows; ++i) rowObjects.emplace_back(Row(i));
        snap->Init(rowObjects, false);
    }
    static GameObject* Row(int i) { return GameObject::Find("Canvas/Viewport/Content/Row" + std::to_string(i)); }
    static float TopOf(int i) { return Row(i)->GetComponent<ui::RectTransform>()->GetWorldCorners()[1].y; }
    static float BottomOf(int i) { return Row(i)->GetComponent<ui::RectTransform>()->GetWorldCorners()[0].y; }
    static constexpr float kViewportTop = 900;
    static constexpr float kViewportBottom = kViewportTop - kViewportHeight;

    SnapToScrollView* snap = nullptr;
    ui::RectTransform* content = nullptr;
    std::vector<Ref<GameObject>> rowObjects;
};

}  // namespace

TEST_F(SnapToScrollViewTest, ARowBelowTheViewportMeetsItsBottomAndARowAboveMeetsItsTop) {
    Load(0, 0);
    snap->UpdateScrollView(Row(3));
    EXPECT_EQ(content->anchoredPosition(), Vector2(7, 0)) << "row 3 is fully visible";
    snap->UpdateScrollView(Row(7));
    EXPECT_FLOAT_EQ(BottomOf(7), kViewportBottom);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
    snap->UpdateScrollView(Row(2));
    EXPECT_FLOAT_EQ(TopOf(2), kViewportTop);
    EXPECT_EQ(snap->LastIndexOfEntry(), 2);
}

TEST_F(SnapToScrollViewTest, TheTwoDirectionsUseTheirOwnSpacings) {
    Load(4, 10);
    snap->UpdateScrollView(Row(8));
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, kTopPadding + (kRowHeight + 4) * 9 - kViewportHeight)
        << "downwards: the layout's spacing";
    snap->UpdateScrollView(Row(1));
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, kTopPadding + 10 * 1 + kRowHeight * 1) << "upwards: ySpacing";
}

TEST_F(SnapToScrollViewTest, AVisibleRowScrollsNothingButIsRemembered) {
    Load(0, 0);
    snap->UpdateScrollView(Row(9));
    const Vector2 scrolled = content->anchoredPosition();
    for (const int visible : {8, 6, 5}) {
        snap->UpdateScrollView(Row(visible));
        EXPECT_EQ(content->anchoredPosition(), scrolled) << visible;
        EXPECT_EQ(snap->LastIndexOfEntry(), visible);
    }
}

TEST_F(SnapToScrollViewTest, ARecentredListBringsBackTheRowShownLastTime) {
    Load(0, 0);
    snap->UpdateScrollView(Row(7));
    content->SetAnchoredPosition({0, 0});
    snap->SetEnabled(false);
    EXPECT_TRUE(snap->ScrollViewItems().empty()) << "a disabled helper forgets its rows";
    EXPECT_EQ(snap->LastIndexOfEntry(), 7);
    snap->SetEnabled(true);
    snap->Init(rowObjects, true);
    EXPECT_FLOAT_EQ(BottomOf(7), kViewportBottom);
}

TEST_F(SnapToScrollViewTest, RowsTheListDoesNotHoldScrollNothing) {
    Load(0, 0);
    snap->UpdateScrollView(Row(7));
    const Vector2 scrolled = content->anchoredPosition();
    snap->Init({rowObjects.begin(), rowObjects.begin() + 3}, true);
    EXPECT_EQ(content->anchoredPosition(), scrolled) << "the remembered row 7 is beyond a list of three";
    snap->UpdateScrollView(Row(9));
    snap->UpdateScrollView(GameObject::Find("Canvas"));
    snap->UpdateScrollView(nullptr);
    EXPECT_EQ(content->anchoredPosition(), scrolled);
    EXPECT_EQ(snap->LastIndexOfEntry(), 7);
}

TEST_F(SnapToScrollViewTest, SeveralElementsPerRowShareOneLine) {
    Load(0, 0);
    auto& row = *Row(0)->GetComponent<ui::RectTransform>();
    row.SetAnchoredPosition({0, -(kTopPadding + 5 * kRowHeight)});
    snap->UpdateScrollView(11, row, 0, kTopPadding, 2);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, kTopPadding + kRowHeight * 6 - kViewportHeight)
        << "element 11 is on line 5";
    snap->UpdateScrollView(0, row, 0, kTopPadding, 0);
    EXPECT_EQ(snap->LastIndexOfEntry(), 0) << "no elements per row counts as one";
}

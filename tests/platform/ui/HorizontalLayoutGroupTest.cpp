#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class HorizontalLayoutGroupTest : public testsupport::EngineTest {};

TEST_F(HorizontalLayoutGroupTest, ShownChildrenLineUpFromTheLeftWithSpacingAndPadding) {
    GameObject* row = GameObject::Create("Row");
    auto* rowRect = row->AddComponent<RectTransform>();
    rowRect->SetSizeDelta({10, 80});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetPadding({20, 30, 5, 0});
    RectTransform* cells[3];
    const float widths[3] = {60, 100, 40};
    for (int i = 0; i < 3; ++i) {
        GameObject* child = GameObject::Create("Cell");
        child->SetParent(row);
        cells[i] = child->AddComponent<RectTransform>();
        cells[i]->SetSizeDelta({widths[i], 80});
    }
    cells[1]->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(group->ArrangeChildren(), 20 + 60 + 10 + 40 + 30);
    EXPECT_FLOAT_EQ(cells[0]->anchoredPosition().x, 20);
    EXPECT_FLOAT_EQ(cells[0]->anchoredPosition().y, -5);
    EXPECT_FLOAT_EQ(cells[2]->anchoredPosition().x, 90) << "the hidden cell takes no room";
    EXPECT_FLOAT_EQ(rowRect->width(), 160);
}

}  // namespace

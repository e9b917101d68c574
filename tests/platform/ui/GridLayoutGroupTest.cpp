#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class GridLayoutGroupTest : public testsupport::EngineTest {
protected:
    // A grid of the given children under one parent, cells 40 × 30, 4 and 6 apart.
    GridLayoutGroup* Grid(int children, int columns) {
        GameObject* parent = GameObject::Create("Grid");
        parent->AddComponent<RectTransform>();
        GridLayoutGroup* grid = parent->AddComponent<GridLayoutGroup>();
        grid->SetConstraintCount(columns);
        static nlohmann::json fields;
        fields = nlohmann::json::parse(R"({"cellSize": [40, 30], "spacing": [4, 6], "constraintCount": 1})");
        fields["constraintCount"] = columns;
        grid->Configure(ConfigNode(&fields, nullptr, "grid"));
        for (int i = 0; i < children; ++i) {
            GameObject* child = GameObject::Create("Cell");
            child->AddComponent<RectTransform>();
            child->SetParent(parent);
        }
        return grid;
    }
    static RectTransform* Cell(GridLayoutGroup* grid, size_t i) {
        return grid->gameObject().children()[i]->GetComponent<RectTransform>();
    }
};

}  // namespace

TEST_F(GridLayoutGroupTest, CellsFillRowsOfTheColumnCountFromTheTopLeft) {
    GridLayoutGroup* grid = Grid(7, 3);
    grid->gameObject().children()[1]->SetActive(false);
    const float height = grid->ArrangeChildren();

    // Six active cells in three columns: two rows.
    EXPECT_FLOAT_EQ(height, 30 + 6 + 30);
    EXPECT_EQ(grid->GetComponent<RectTransform>()->height(), height);
    EXPECT_EQ(Cell(grid, 0)->anchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(Cell(grid, 2)->anchoredPosition(), (Vector2{44, 0}));
    EXPECT_EQ(Cell(grid, 4)->anchoredPosition(), (Vector2{0, -36}));
    EXPECT_EQ(Cell(grid, 6)->anchoredPosition(), (Vector2{88, -36}));
    EXPECT_FLOAT_EQ(Cell(grid, 6)->width(), 40);
}

TEST_F(GridLayoutGroupTest, AGridWithoutColumnsIsRefusedAndKeepsOne) {
    LogCapture log;
    GridLayoutGroup* grid = Grid(2, 0);
    EXPECT_EQ(grid->constraintCount(), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_FLOAT_EQ(grid->ArrangeChildren(), 66);
}

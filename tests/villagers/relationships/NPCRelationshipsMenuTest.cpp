/*
 * Checks the relationships panel: the rows it makes when first shown, how each row displays a
 * value, and how the list scrolls to a selected row. The fixture builds the villager world,
 * registers a row template and wires a hidden panel to it by hand. Switching the panel on is what
 * makes the menu spawn or refresh its rows, so a test changes a value and then calls Show before
 * reading the row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/villagers/npc/VillagerFixture.h"
#include "villagers/relationships/NPCRelationshipsEntry.h"
#include "villagers/relationships/NPCRelationshipsMenu.h"

namespace {

using namespace villagertest;
using BrindleMark::NPC::NPCRelationshipsEntry;
using BrindleMark::NPC::NPCRelationshipsMenu;

// The entry's fields refer to child objects by path, such as "Gauge/Fill", so renaming a child
// means changing the path as well. The gauge frame is 104 wide and its fill 100, which makes one
// unit of width per point of relationship.
constexpr const char* kRow = R"({"name": "Row", "components": [
    {"type": "RectTransform", "sizeDelta": [300, 40]},
    {"type": "InvActionButton"},
    {"type": "NPCRelationshipsEntry", "representativePortrait": "Portrait", "charName": "Name",
     "iconRelationshipLevel": "Icon", "gaugeImage": "Gauge/Fill", "gaugeParentObject": "Gauge",
     "relationshipValue": "Value", "actionButton": ".",
     "relationshipsColor1": [1, 0, 0, 1], "relationshipsColor2": [1, 1, 0, 1],
     "relationshipsColor3": [0, 1, 0, 1], "relationshipsColor4": [0, 0, 1, 1],
     "relationshipsSprite1": "Hearts/one", "relationshipsSprite2": "Hearts/two",
     "relationshipsSprite3": "Hearts/three", "relationshipsSprite4": "Hearts/four"}],
  "children": [
    {"name": "Portrait", "components": [{"type": "Image"}]},
    {"name": "Name", "components": [{"type": "TextLabel"}]},
    {"name": "Icon", "components": [{"type": "Image"}]},
    {"name": "Gauge", "components": [{"type": "RectTransform", "sizeDelta": [104, 10]}], "children": [
        {"name": "Fill", "components": [{"type": "RectTransform", "sizeDelta": [100, 6]}, {"type": "Image"}]}]},
    {"name": "Value", "components": [{"type": "TextLabel"}]}]})";

class NPCRelationshipsMenuTest : public VillagerTest {
protected:
    void SetUp() override {
        VillagerTest::SetUp();
        engine::Content::RegisterTemplate("RelationshipRow", kRow);
        Build(SceneName::Scene2_Town, {2, 2});
        panel = engine::GameObject::Create("Relationships");
        // Hidden before the menu component is added, so that the first Show is also the menu's
        // first activation.
        panel->SetActive(false);
        content = engine::GameObject::Create("Content");
        content->SetParent(panel);
        content->AddComponent<engine::ui::RectTransform>();
        auto* layout = content->AddComponent<engine::ui::VerticalLayoutGroup>();
        menu = panel->AddComponent<NPCRelationshipsMenu>();
        menu->npcUIentryPrefab = "RelationshipRow";
        menu->contentNPCEntriesTransoform = content;
        menu->contentNPCEntriesRectTransoform = content->GetComponent<engine::ui::RectTransform>();
        menu->contentVerticalLayoutGroup = layout;
        menu->OnCharacterEntriesSpawned.Subscribe(&CountSpawned);
        // The counter is static because the subscriber is a plain function, so it keeps its count
        // from one test to the next unless reset here.
        spawnedRaises = 0;
    }

    // Switching the panel off again at once makes the next Show a new activation, and so a new
    // refresh.
    void Show() {
        panel->SetActive(true);
        panel->SetActive(false);
    }
    // Null until the first showing has made a row. Value does not check for this, so it needs a
    // Show before it.
    NPCRelationshipsEntry* Row() const { return menu->allEntries.empty() ? nullptr : menu->allEntries[0]; }
    std::string Value() const { return Row()->relationshipValue->text(); }

    static inline int spawnedRaises = 0;
    static void CountSpawned(const std::vector<NPCRelationshipsEntry*>&) { ++spawnedRaises; }

    engine::GameObject* panel = nullptr;
    engine::GameObject* content = nullptr;
    NPCRelationshipsMenu* menu = nullptr;
};

TEST_F(NPCRelationshipsMenuTest, EachValueShowsItsLevelColourGaugeAndFraction) {
    struct Case {
        int value;
        const char* icon;
        float red, green, blue;
        float fill;
    };
    Show();
    ASSERT_NE(Row(), nullptr);
    // The values sit on the level borders. The upper border belongs to the lower level: 25 still
    // shows the first icon and 26 the second, 75 the third and 76 the fourth.
    for (const Case& c :
         {Case{0, "Hearts/one", 1, 0, 0, 0}, Case{25, "Hearts/one", 1, 0, 0, 25}, Case{26, "Hearts/two", 1, 1, 0, 26},
          Case{50, "Hearts/two", 1, 1, 0, 50}, Case{75, "Hearts/three", 0, 1, 0, 75},
          Case{76, "Hearts/four", 0, 0, 1, 76}, Case{100, "Hearts/four", 0, 0, 1, 100}}) {
        // Adds the value to failure messages, since all cases share the same checks.
        SCOPED_TRACE(c.value);
        relationships->SetRelationships(c.value);
        // The row is read only after another showing, which brings the new value into it.
        Show();
        EXPECT_EQ(Row()->iconRelationshipLevel->sprite(), c.icon);
        const engine::Color colour = Row()->gaugeImage->color();
        EXPECT_EQ((std::vector<float>{colour.r, colour.g, colour.b}), (std::vector<float>{c.red, c.green, c.blue}));
        EXPECT_FLOAT_EQ(Row()->gaugeImageRectTr->width(), c.fill) << "the frame is 104 wide, the fill 4 less at most";
        EXPECT_EQ(Value(), std::to_string(c.value) + "/100");
    }
}

TEST_F(NPCRelationshipsMenuTest, TheFirstShowingMakesTheRowsAndLaterOnesOnlyRefreshThem) {
    Show();
    EXPECT_EQ(spawnedRaises, 1);
    ASSERT_EQ(menu->allEntries.size(), 1u);
    // The villager's name and its object's name are both "Mila", hence the doubled text.
    EXPECT_EQ(Row()->gameObject().name(), "MilaMila") << "named by the villager's name and object";
    // The label goes through the text catalog, so the expected text is looked up the same way
    // instead of being written out.
    EXPECT_EQ(Row()->charName->text(), BrindleMark::TextCatalog::Manager::GetText("Mila"));
    EXPECT_EQ(content->childCount(), 1u);
    relationships->SetRelationships(37);
    Show();
    EXPECT_EQ(spawnedRaises, 1) << "no second spawn";
    // The child count would rise to 2 if the second showing made another row.
    EXPECT_EQ(content->childCount(), 1u);
    EXPECT_EQ(Value(), "37/100");
}

TEST_F(NPCRelationshipsMenuTest, ARowSelectedOutsideTheViewScrollsItToTheBottomGoingDownAndTheTopGoingUp) {
    Show();
    std::vector<NPCRelationshipsEntry*> rows;
    for (int i = 0; i < 6; ++i) {
        auto* row = engine::Instantiate("RelationshipRow", {}, content)->GetComponent<NPCRelationshipsEntry>();
        row->Init("Row" + std::to_string(i), menu);
        // Far above the view, so that selecting the row has to scroll.
        row->transform().SetPosition({0, 5000, 0});
        rows.push_back(row);
    }
    // Replaces the list made by Show. The villager's own row stays under the content object but no
    // longer counts in the indices.
    menu->allEntries = rows;
    engine::GameObject* viewObject = engine::GameObject::Create("View");
    auto* view = viewObject->AddComponent<engine::ui::RectTransform>();
    view->SetSizeDelta({300, 100});
    menu->scrollViewNPCEntriesRectTransoform = view;
    menu->contentVerticalLayoutGroup->SetSpacing(6);
    menu->contentVerticalLayoutGroup->SetPadding({0, 0, 12, 0});
    auto contentY = [&] { return menu->contentNPCEntriesRectTransoform->anchoredPosition().y; };

    menu->SnapToScrollView(rows[5]);
    // Going down lines up the end of row 5 with the bottom of the view: 12 of padding and six rows
    // of 40 with 6 spacing make 288, less the view's height of 100, which is 188.
    EXPECT_FLOAT_EQ(contentY(), 12 + (6 + 40) * 6 - 100);
    menu->SnapToScrollView(rows[3]);
    // Going up from row 5 to row 3 follows another formula, 30 + 10 + 120 = 160, in which the
    // spacing and padding set above play no part.
    EXPECT_FLOAT_EQ(contentY(), 3 * 10 + 10 + 40 * 3);
    EXPECT_EQ(menu->LastIndexOfEntry(), 3);

    rows[1]->transform().SetPosition({0, 20, 0});
    menu->SnapToScrollView(rows[1]);
    EXPECT_FLOAT_EQ(contentY(), 160) << "a row in view moves nothing";
    // The index is updated even though nothing scrolled, so it follows the selection and not the
    // scroll position.
    EXPECT_EQ(menu->LastIndexOfEntry(), 1);
}

}  // namespace

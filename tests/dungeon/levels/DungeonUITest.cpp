#include <gtest/gtest.h>

#include <string>

#include "core/text/TextCatalogManager.h"
#include "dungeon/levels/DungeonUI.h"
#include "platform/ui/TextLabel.h"
#include "tests/dungeon/levels/CaveFixture.h"

namespace {

using BrindleMark::Dungeon::DungeonUI;

// The label sits on the dungeon manager's object, its text on a child.
class DungeonUITest : public cavetest::CaveTest {
protected:
    void SetUp() override {
        CaveTest::SetUp();
        engine::GameObject* labelObject = engine::GameObject::Create("DungeonLevel");
        labelObject->SetParent(&dungeon->gameObject());
        label = labelObject->AddComponent<engine::ui::TextLabel>();
        auto* ui = dungeon->gameObject().AddComponent<DungeonUI>();
        ui->dungeonLevel = label;
        Tick();
    }
    static std::string Text(int serial) {
        return BrindleMark::TextCatalog::Manager::GetText(BrindleMark::WordIDs::DungeonLevelNumberUIText) + " " +
               std::to_string(serial);
    }
    bool Shown() const { return label->gameObject().activeSelf(); }

    engine::ui::TextLabel* label = nullptr;
};

}  // namespace

TEST_F(DungeonUITest, TheLabelShowsTheSerialNumberInTheDungeonAndHidesOutside) {
    EnterCave();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(label->text(), Text(1));
    EXPECT_TRUE(label->text().ends_with(" 1"));
    dungeon->ChangeDungeonLevel(1);
    EXPECT_EQ(label->text(), Text(2));
    LeaveCave();
    EXPECT_FALSE(Shown());
    EnterCave();
    EXPECT_EQ(label->text(), Text(1)) << "a dungeon is entered on its first level";
    EXPECT_TRUE(Shown());
}

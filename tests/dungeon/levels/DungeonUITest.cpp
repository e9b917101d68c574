/*
 * Checks the label that names the present dungeon level. Its text joins a translated word and the
 * manager's serial number; it follows level changes without a tick in between and is hidden while
 * the player is outside.
 */
#include <gtest/gtest.h>

#include <string>

#include "dungeon/levels/DungeonUI.h"
#include "platform/engine/Content.h"
#include "platform/translation/TranslationTable.h"
#include "platform/ui/TextLabel.h"
#include "tests/dungeon/levels/CaveFixture.h"

namespace {

using BrindleMark::Dungeon::DungeonUI;

// The label sits on the dungeon manager's object, its text on a child.
class DungeonUITest : public cavetest::CaveTest {
protected:
    void SetUp() override {
        CaveTest::SetUp();
        // The word carries carriage returns, inside and at its end, to show that they are stripped
        // before the number is added.
        engine::Content::RegisterResource("LocalizationFile", R"({"defaultLanguage": 10, "allText": [
            {"ID": "DungeonLevelNumberUIText", "enumID": 91, "translations": [{"language": 10, "word": "Le\rvel\r"}]}]})");
        // Drops a table loaded earlier, so that the next lookup reads the resource registered
        // above.
        engine::TranslationTable::Instance().Unload();
        engine::GameObject* labelObject = engine::GameObject::Create("DungeonLevel");
        labelObject->SetParent(&dungeon->gameObject());
        label = labelObject->AddComponent<engine::ui::TextLabel>();
        auto* ui = dungeon->gameObject().AddComponent<DungeonUI>();
        ui->dungeonLevel = label;
        Tick();
    }
    void TearDown() override {
        CaveTest::TearDown();
        // The table is shared by the whole process, so this test's words must not stay behind for
        // others.
        engine::TranslationTable::Instance().Unload();
    }
    bool Shown() const { return label->gameObject().activeSelf(); }

    engine::ui::TextLabel* label = nullptr;
};

}  // namespace

TEST_F(DungeonUITest, TheLabelShowsTheSerialNumberInTheDungeonAndHidesOutside) {
    EnterCave();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(label->text(), "Level 1") << "the key's text without its carriage returns";
    dungeon->ChangeDungeonLevel(1);
    EXPECT_EQ(label->text(), "Level 2");
    LeaveCave();
    EXPECT_FALSE(Shown());
    // Level 2 was reached before, but a new entry starts at index 0 again and the text has to
    // follow.
    EnterCave();
    EXPECT_EQ(label->text(), "Level 1") << "a dungeon is entered on its first level";
    EXPECT_TRUE(Shown());
}

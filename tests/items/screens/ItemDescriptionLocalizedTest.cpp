/*
 * Checks which texts the item description panel and the name module inside it show for items with
 * full, partial and no translations. The fixture loads a small translation table and an item
 * database, then builds the panel from labels, an image and child objects. Each test shows an item
 * through SetValue and reads the labels back. The name module is never called directly, so its
 * label also proves that the panel passes the item on to it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/text/TextCatalogManager.h"
#include "core/text/WordIDs.h"
#include "items/screens/ItemDescriptionLocalized.h"
#include "items/screens/NameItemViewLocalized.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/translation/TranslationFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

using namespace BrindleMark;
using BrindleMark::Localization::ItemDescriptionLocalized;
using BrindleMark::Localization::NameItemViewLocalized;

namespace {

// The names matter: the tests create items by them, and the translated texts are found for the
// first two through word IDs such as I_WoodenChest.
constexpr const char* kItems = R"({"items": [
  {"id": 1, "name": "Player House"},
  {"id": 2, "name": "Wooden Chest"},
  {"id": 3, "name": "Pebble"}
]})";

// Builds one row of the translation table as JSON, with the English word under language 10 and the
// Russian one under 30. The words are pasted in without escaping, so a quote or backslash in them
// would break the JSON.
std::string Entry(WordIDs id, const char* english, const char* russian) {
    return R"({"ID": ")" + std::string(WordIDName(id)) + R"(", "enumID": )" + std::to_string(static_cast<int>(id)) +
           R"(, "translations": [{"language": 10, "word": ")" + english + R"("}, {"language": 30, "word": ")" +
           russian + R"("}]})";
}

// A description panel with its name and text labels, a selection-only child, and a name
// module inside it; three items: fully translated, named only, and without any text.
class ItemTextsTest : public testsupport::TranslationTest {
protected:
    void SetUp() override {
        TranslationTest::SetUp();
        // The I_ entries hold names and the Id_ entry a description. Player House gets both,
        // Wooden Chest only a name, and Pebble has no row at all.
        UseTable(R"({"allText": [)" + Entry(WordIDs::I_PlayerHouse, "House", "Дом") + "," +
                 Entry(WordIDs::Id_PlayerHouse, "Where you sleep", "Где спать") + "," +
                 Entry(WordIDs::I_WoodenChest, "Chest", "Сундук") + "]}");
        engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadFromText(kItems, "text test items"));
        engine::GameObject* panelObject = engine::GameObject::Create("Description");
        background = panelObject->AddComponent<engine::ui::Image>();
        nameLabel = Child(panelObject, "Name")->AddComponent<engine::ui::TextLabel>();
        descriptionLabel = Child(panelObject, "Text")->AddComponent<engine::ui::TextLabel>();
        selectionOnly = Child(panelObject, "Frame");
        moduleLabel = Child(panelObject, "Module")->AddComponent<engine::ui::TextLabel>();
        // The module sits on the same object as its label, below the panel, and the panel is given
        // no pointer to it.
        module = moduleLabel->gameObject().AddComponent<NameItemViewLocalized>();
        panel = panelObject->AddComponent<ItemDescriptionLocalized>();
        panel->m_ItemNameText = nameLabel;
        panel->m_DescriptionText = descriptionLabel;
        // These two settings together make the Frame child follow the selection: shown with an
        // item, hidden after Clear.
        panel->setInactiveWhenNoItemSelected = true;
        panel->setInactiveObjects = {selectionOnly};
    }
    // Undoes SetUp in reverse, dropping the item registry before the base fixture cleans up.
    void TearDown() override {
        engine::InvRegistry::Reset();
        TranslationTest::TearDown();
    }
    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->SetParent(parent, false);
        return child;
    }
    // Reads the registry that SetUp installs, so it works only inside a test and with a name from
    // kItems.
    static engine::InvItemInfo Item(const char* name) { return engine::InvRegistry::CreateItemInfo(name, 1); }

    ItemDescriptionLocalized* panel = nullptr;
    NameItemViewLocalized* module = nullptr;
    engine::ui::Image* background = nullptr;
    engine::ui::TextLabel* nameLabel = nullptr;
    engine::ui::TextLabel* descriptionLabel = nullptr;
    engine::ui::TextLabel* moduleLabel = nullptr;
    engine::GameObject* selectionOnly = nullptr;
};

TEST_F(ItemTextsTest, AnItemShowsItsTextsAndTheSelectionOnlyParts) {
    panel->SetValue(Item("Player House"));
    EXPECT_EQ(nameLabel->text(), "House");
    EXPECT_EQ(descriptionLabel->text(), "Where you sleep");
    EXPECT_EQ(moduleLabel->text(), "House");
    EXPECT_TRUE(selectionOnly->activeSelf());
    EXPECT_TRUE(background->enabled());

    panel->Clear();
    // With nothing selected the two name labels differ: the panel shows a placeholder, while the
    // module leaves its label empty.
    EXPECT_EQ(nameLabel->text(), "No Item selected");
    EXPECT_EQ(descriptionLabel->text(), "");
    EXPECT_EQ(moduleLabel->text(), "");
    EXPECT_FALSE(selectionOnly->activeSelf());
    EXPECT_FALSE(background->enabled());
}

TEST_F(ItemTextsTest, MissingTextsShowInRedAndAreLoggedWhileTheNameModuleFallsBackToTheRawName) {
    // Here name is the text expected in the panel's own label and module the text in the name
    // module's label. The missing description is expected for both items, so it has no field.
    struct Case {
        const char* item;
        const char* name;
        const char* module;
        bool nameWarning;
    };
    for (const Case& c : {Case{"Wooden Chest", "Chest", "Chest", false},
                          Case{"Pebble", "<color=\"red\">NO NAME</color>", "Pebble", true}}) {
        // A new capture for each item, so that the checks see only the messages of this SetValue.
        engine::LogCapture log;
        panel->SetValue(Item(c.item));
        EXPECT_EQ(nameLabel->text(), c.name) << c.item;
        EXPECT_EQ(moduleLabel->text(), c.module) << c.item;
        EXPECT_EQ(descriptionLabel->text(), "<color=\"red\">The item does not have a description</color>") << c.item;
        // The color tag is part of text() but not of visibleText(), which is what the player
        // reads.
        EXPECT_EQ(descriptionLabel->visibleText(), "The item does not have a description") << c.item;
        EXPECT_TRUE(log.Contains(std::string("No description for ItemDefinition: ") + c.item)) << c.item;
        EXPECT_EQ(log.Contains(std::string("No name for ItemDefinition: ") + c.item), c.nameWarning) << c.item;
    }
}

TEST_F(ItemTextsTest, TheTextsFollowTheLanguageOnTheNextShow) {
    panel->SetValue(Item("Player House"));
    TextCatalog::Manager::SetCurrentLanguage(SupportedLanguages::Russian);
    // Showing the same item again must still refresh the labels, so the panel may not skip an item
    // because it is unchanged.
    panel->SetValue(Item("Player House"));
    EXPECT_EQ(nameLabel->text(), "Дом");
    EXPECT_EQ(descriptionLabel->text(), "Где спать");
    EXPECT_EQ(moduleLabel->text(), "Дом");
}

TEST_F(ItemTextsTest, ForcingThePanelOffHidesTheSelectionOnlyParts) {
    panel->SetValue(Item("Player House"));
    panel->ForceToDisableDescriptionPanel();
    EXPECT_FALSE(selectionOnly->activeSelf());
    EXPECT_FALSE(background->enabled());
    // Forcing the panel off leaves the texts as they were, unlike Clear, which would replace House
    // with the placeholder.
    EXPECT_EQ(nameLabel->text(), "House");
}

}  // namespace

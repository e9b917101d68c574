/*
 * Checks an item view row whose icon, amount and name modules each draw into a UI component on
 * their own child object. A value set on the view reaches the modules, and the tests read the
 * outcome from the image and the labels. Names pass through a text hook that is installed
 * globally, so teardown has to remove it again.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "InvTestDatabase.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvItemView.h"
#include "platform/inventory/InvTextLocalizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

using namespace engine;

namespace {

class Dictionary : public InvTextLocalizer {
public:
    std::string GetText(std::string_view key) const override {
        // The map is keyed by string, so the view is copied for the lookup. An unknown key gives
        // an empty string, and the name module then falls back to the item's own name.
        auto it = texts.find(std::string(key));
        return it == texts.end() ? std::string() : it->second;
    }
    std::map<std::string, std::string> texts;
};

// A row as screens build it: the view on the row, each module on a child of its own.
class InvItemViewTest : public invtest::InvTest {
protected:
    void SetUp() override {
        InvTest::SetUp();
        GameObject* row = GameObject::Create("Row");
        view = row->AddComponent<InvItemView>();
        icon = AddChild(row, "Icon")->AddComponent<ui::Image>();
        icon->gameObject().AddComponent<InvItemViewIcon>();
        amount = AddChild(row, "Amount")->AddComponent<ui::TextLabel>();
        amount->gameObject().AddComponent<InvItemViewAmount>();
        name = AddChild(row, "Name")->AddComponent<ui::TextLabel>();
        name->gameObject().AddComponent<InvItemViewName>();
    }
    void TearDown() override {
        // The hook points at a member of this fixture, so it is removed before that member is
        // destroyed. Tests that never installed it pass through here as well.
        InvTextLocalizer::Uninstall(&dictionary);
        InvTest::TearDown();
    }
    static GameObject* AddChild(GameObject* parent, const char* childName) {
        GameObject* child = GameObject::Create(childName);
        child->SetParent(parent, false);
        return child;
    }
    // The override needs an item that accepts changes: an immutable one, such as Apple, refuses it
    // and would be returned without the icon.
    static InvItemInfo WithIcon(InvItemInfo info, const char* sprite) {
        info.Item()->OverrideAttribute("Icon", InvAttributeValue(InvAttributeType::Sprite, std::string(sprite)));
        return info;
    }

    Dictionary dictionary;
    InvItemView* view = nullptr;
    ui::Image* icon = nullptr;
    ui::TextLabel* amount = nullptr;
    ui::TextLabel* name = nullptr;
};

TEST_F(InvItemViewTest, EveryModuleDrawsItsPartAndNoneClearsThemAll) {
    name->gameObject().SetActive(false);  // a hidden part is drawn too, ready when it shows
    const InvItemInfo apples = WithIcon(Info("Rope", 4), "Items/Rope");
    view->SetValue(apples);
    EXPECT_EQ(view->ItemInfo(), apples);
    EXPECT_EQ(icon->sprite(), "Items/Rope");
    EXPECT_TRUE(icon->enabled());
    EXPECT_EQ(amount->text(), "4");
    EXPECT_EQ(name->text(), "Rope");

    view->SetValue(InvItemInfo::None());
    EXPECT_TRUE(view->ItemInfo().IsNone());
    EXPECT_EQ(icon->sprite(), "");
    EXPECT_FALSE(icon->enabled());
    EXPECT_EQ(amount->text(), "");
    EXPECT_EQ(name->text(), "");
}

TEST_F(InvItemViewTest, AnItemWithoutAnIconHidesTheImageLeftFromThePreviousItem) {
    view->SetValue(WithIcon(Info("Rope", 2), "Items/Rope"));
    // Wheat gets no icon here, so a module that only reacted to items with a sprite would leave
    // the rope's image on screen.
    view->SetValue(Info("Wheat", 2));
    EXPECT_EQ(icon->sprite(), "");
    EXPECT_FALSE(icon->enabled());
    EXPECT_EQ(name->text(), "Wheat");
}

TEST_F(InvItemViewTest, AnAmountOfOneShowsOnlyWhereConfigured) {
    struct Case {
        int32_t units;
        bool showOne;
        const char* shown;
    };
    // Only one unit with showOne off gives an empty label; five units are drawn as 5 under both
    // settings.
    for (const Case& c : {Case{1, false, ""}, Case{1, true, "1"}, Case{5, false, "5"}, Case{5, true, "5"}}) {
        GameObject* object = GameObject::Create("Amount");
        auto* label = object->AddComponent<ui::TextLabel>();
        auto* module = object->AddComponent<InvItemViewAmount>();
        const nlohmann::json fields = {{"showOne", c.showOne}};
        // The module is driven directly, without a view, and is configured first so that the draw
        // already knows the setting.
        module->Configure(ConfigNode(&fields, nullptr, "test"));
        module->SetValue(Info("Wheat", c.units));
        EXPECT_EQ(label->text(), c.shown) << c.units << " showOne " << c.showOne;
    }
}

TEST_F(InvItemViewTest, NamesComeThroughTheInstalledTextHook) {
    dictionary.texts = {{"Wheat", "Blé"}};
    InvTextLocalizer::Install(&dictionary);
    view->SetValue(Info("Wheat", 3));
    EXPECT_EQ(name->text(), "Blé");
    // The dictionary has no entry for Bread, so its lookup comes back empty and the plain name is
    // drawn.
    view->SetValue(Info("Bread", 3));
    EXPECT_EQ(name->text(), "Bread");
}

TEST_F(InvItemViewTest, AModuleDestroyedAfterTheFirstDrawIsSkipped) {
    // This first draw happens while the view still has three modules, so the second one must cope
    // with a module it has already met and that is now gone.
    view->SetValue(Info("Wheat", 3));
    Destroy(&amount->gameObject());
    Tick();
    view->SetValue(Info("Bread", 2));
    EXPECT_EQ(name->text(), "Bread");
    EXPECT_EQ(view->Modules().size(), 2u);
}

}  // namespace

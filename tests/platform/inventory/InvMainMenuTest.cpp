#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/inventory/InvMainMenu.h"
#include "platform/ui/Selectable.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Links : public Component, public BrindleMark::Navigation::IUINavigationUpdater {
public:
    void UpdateUINavigation(ui::Selectable* by) override { askedBy.push_back(by); }
    std::vector<ui::Selectable*> askedBy;
};

class InvMainMenuTest : public testsupport::EngineTest {};

TEST_F(InvMainMenuTest, ATabOpensItsSubPanelClosesTheLastAndRebuildsTheLinksForItsButton) {
    GameObject* object = GameObject::Create("Main Menu");
    auto* menu = object->AddComponent<InvMainMenu>();
    auto* links = object->AddComponent<Links>();
    auto* stats = GameObject::Create("Stats")->AddComponent<InvDisplayPanel>();
    auto* skills = GameObject::Create("Skills")->AddComponent<InvDisplayPanel>();
    auto* skillsTab = GameObject::Create("SkillsTab")->AddComponent<ui::Selectable>();
    menu->OpenTab(*stats);
    menu->OpenTab(*skills, skillsTab);
    EXPECT_FALSE(stats->IsOpen());
    EXPECT_TRUE(skills->IsOpen());
    EXPECT_EQ(menu->CurrentTab(), skills);
    EXPECT_EQ(links->askedBy, (std::vector<ui::Selectable*>{nullptr, skillsTab}));
}

}  // namespace

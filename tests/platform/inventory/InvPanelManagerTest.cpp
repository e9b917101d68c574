/*
 * Checks that a panel manager opens, toggles and closes its registered panels in answer to events
 * raised on its owner's object. The tests send a panel's name over the event bus and then look at
 * which panels are open. The bus is global and outlives a single test, so teardown clears it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvPanelManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A manager owned by "Owner" with two menu panels.
class InvPanelManagerTest : public testsupport::EngineTest {
protected:
    GameObject* owner = nullptr;
    InvPanelManager* manager = nullptr;
    InvDisplayPanel* main = nullptr;
    InvDisplayPanel* shop = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        owner = GameObject::Create("Owner");
        manager = owner->AddComponent<InvPanelManager>();
        main = Panel(InvDisplayPanel::kMainMenuName);
        shop = Panel("Shop");
        Tick();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Cleared last, so that listeners still left after the engine's teardown do not carry over
        // into the next test.
        InvEventBus::Clear();
    }
    // The panel gets its name, its menu role and its closed state before it is registered, so the
    // manager meets it ready for use.
    InvDisplayPanel* Panel(const std::string& name) {
        auto* panel = GameObject::Create(name)->AddComponent<InvDisplayPanel>();
        panel->SetPanelName(name);
        panel->SetIsMenuPanel(true);
        panel->Close();
        manager->RegisterPanel(*panel);
        return panel;
    }
    void Raise(const GameObject* scope, std::string_view event, const std::string& name) {
        InvEventBus::Execute<std::string>(scope, event, name);
    }
};

}  // namespace

TEST_F(InvPanelManagerTest, TheOwnersPanelInputTogglesOpensAndClosesByName) {
    Raise(owner, InvEventNames::GameObject_OnInput_TogglePanel_String, "Shop");
    EXPECT_TRUE(shop->IsOpen());
    Raise(owner, InvEventNames::GameObject_OnInput_TogglePanel_String, "Shop");
    EXPECT_FALSE(shop->IsOpen());
    Raise(owner, InvEventNames::GameObject_OnInput_OpenPanel_String, InvDisplayPanel::kMainMenuName);
    Raise(owner, InvEventNames::GameObject_OnInput_OpenPanel_String, InvDisplayPanel::kMainMenuName);
    EXPECT_TRUE(main->IsOpen()) << "open is no toggle";
    // This event carries no name, so the manager itself has to know which panel is open.
    InvEventBus::Execute<>(owner, InvEventNames::GameObject_OnInput_ClosePanel);
    EXPECT_FALSE(main->IsOpen());
}

TEST_F(InvPanelManagerTest, AnotherObjectsInputAndADestroyedManagerChangeNothing) {
    GameObject* stranger = GameObject::Create("Stranger");
    Raise(stranger, InvEventNames::GameObject_OnInput_OpenPanel_String, "Shop");
    EXPECT_FALSE(shop->IsOpen());
    Destroy(manager);
    Tick();
    // A listener left behind would be called on a destroyed manager by the next raise, so the
    // count is checked first.
    EXPECT_EQ(InvEventBus::ListenerCount(owner, InvEventNames::GameObject_OnInput_ClosePanel), 0u);
    Raise(owner, InvEventNames::GameObject_OnInput_OpenPanel_String, "Shop");
    EXPECT_FALSE(shop->IsOpen());
}

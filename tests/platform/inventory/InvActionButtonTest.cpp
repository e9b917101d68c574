/*
 * Checks that an action button tells being selected and being submitted apart, by writing both
 * callbacks into one list whose order is then compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/inventory/InvActionButton.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class InvActionButtonTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        button = GameObject::Create("Close")->AddComponent<InvActionButton>();
        button->onSubmit().AddListener([this] { calls.push_back("submit"); });
        button->onSelect.AddListener([this] { calls.push_back("select"); });
    }

    InvActionButton* button = nullptr;
    std::vector<std::string> calls;
};

TEST_F(InvActionButtonTest, SelectingAndSubmittingRunTheirOwnCallbacks) {
    button->Select();
    // Selecting must also reach the event system, which then holds the button's object as the
    // current one.
    ASSERT_EQ(ui::EventSystem::current().currentSelectedGameObject(), &button->gameObject());
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"select", "submit"}));
}

TEST_F(InvActionButtonTest, ANonInteractableButtonDoesNotSubmit) {
    button->SetInteractable(false);
    // A refused click reports false and runs neither callback, the select one included.
    EXPECT_FALSE(button->Click());
    EXPECT_TRUE(calls.empty());
}

}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class ToggleTest : public testsupport::EngineTest {};

TEST_F(ToggleTest, ASubmitOrAClickFlipsItAndOnlyARealChangeIsHeard) {
    auto* toggle = GameObject::Create("Toggle")->AddComponent<Toggle>();
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&heard](bool on) { heard.push_back(on); });
    toggle->Select();
    EventSystem::current().Submit();
    PointerEventData click;
    toggle->OnPointerClick(click);
    toggle->SetIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(ToggleTest, ANonInteractableToggleStaysAsItIs) {
    auto* toggle = GameObject::Create("Toggle")->AddComponent<Toggle>();
    toggle->SetInteractable(false);
    BaseEventData submit;
    toggle->OnSubmit(submit);
    EXPECT_FALSE(toggle->isOn());
}

}  // namespace

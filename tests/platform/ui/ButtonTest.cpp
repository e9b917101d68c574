#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/Content.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class ButtonTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        panel = GameObject::Create("Panel");
        GameObject* o = GameObject::Create("OK");
        o->SetParent(panel);
        button = o->AddComponent<Button>();
        label = GameObject::Create("Label")->AddComponent<TextLabel>();
        button->onClick.AddListener([this] { label->SetText("clicked " + std::to_string(++clicks)); });
    }

    GameObject* panel = nullptr;
    Button* button = nullptr;
    TextLabel* label = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(ButtonTest, AClickRunsTheListenersAndATestReadsTheLabel) {
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(label->text(), "clicked 1");
    PointerEvents::Press(&button->gameObject());
    EXPECT_EQ(label->text(), "clicked 2");
}

TEST_F(ButtonTest, ANonInteractableHiddenOrGatedButtonDoesNothing) {
    struct Block {
        const char* what;
        std::function<void()> apply;
        std::function<void()> undo;
    };
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    const Block blocks[] = {
        {"not interactable", [&] { button->SetInteractable(false); }, [&] { button->SetInteractable(true); }},
        {"object inactive", [&] { button->gameObject().SetActive(false); },
         [&] { button->gameObject().SetActive(true); }},
        {"component disabled", [&] { button->SetEnabled(false); }, [&] { button->SetEnabled(true); }},
        {"group above not interactable", [&] { group->SetInteractable(false); }, [&] { group->SetInteractable(true); }},
    };
    for (const Block& b : blocks) {
        b.apply();
        EXPECT_FALSE(button->Click()) << b.what;
        PointerEvents::Press(&button->gameObject());
        EXPECT_EQ(clicks, 0) << b.what;
        b.undo();
    }
    EXPECT_TRUE(button->Click());
}

TEST_F(ButtonTest, ASubmitOnTheSelectedButtonClicksIt) {
    button->Select();
    EventSystem::current().Submit();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AListenerMayRemoveItselfWhileTheClickRuns) {
    int once = 0;
    int id = 0;
    id = button->onClick.AddListener([&] {
        ++once;
        button->onClick.RemoveListener(id);
    });
    button->Click();
    button->Click();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ContentConfiguresControlsAndLinksThem) {
    Content::RegisterScene("Menu", R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas", "scaleFactor": 2}, {"type": "RectTransform", "sizeDelta": [800, 600]}],
         "children": [
            {"name": "Play", "components": [{"type": "Button", "navigation": {"mode": "Explicit", "selectOnDown": "Canvas/Quit"}},
                                            {"type": "Image", "sprite": "buttonSPR", "color": [1, 0, 0, 1], "fillAmount": 3}]},
            {"name": "Quit", "components": [{"type": "Button", "interactable": false}]},
            {"name": "Title", "components": [{"type": "TextLabel", "text": "<b>Hollowmere</b>"}]}
         ]}]})");
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Menu")));
    GameObject* play = GameObject::Find("Canvas/Play");
    ASSERT_NE(play, nullptr);
    auto* playButton = play->GetComponent<Button>();
    auto* image = play->GetComponent<Image>();
    EXPECT_EQ(image->sprite(), "buttonSPR");
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_EQ(playButton->FindSelectableOnDown(), GameObject::Find("Canvas/Quit")->GetComponent<Button>());
    EXPECT_FALSE(GameObject::Find("Canvas/Quit")->GetComponent<Button>()->Click());
    EXPECT_EQ(GameObject::Find("Canvas/Title")->GetComponent<TextLabel>()->visibleText(), "Hollowmere");
    EXPECT_FLOAT_EQ(GameObject::Find("Canvas")->GetComponent<Canvas>()->scaleFactor(), 2.0f);
}

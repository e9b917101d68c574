/*
 * Presses the buttons of the real character screen and checks what it stores, shows and draws. The
 * fixture makes a saver with a default look, then opens the screen prefab on a look chosen by the
 * test. Button presses travel through the screen to the saver's look and to the character texture,
 * and the tests read all three. The look has to be in place before the screen is made, because the
 * screen remembers it as the state to revert to.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/input/InputMapper.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/customisation/CustomisationManager.h"
#include "player/customisation/PlayerCustomisationSaver.h"
#include "player/customisation/PlayerCustomisationUI.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

using namespace engine;
using Look = PlayerCustomisationSaver::SaveCustomisation;
using View = PlayerCustomisationUI::CharacterView;

namespace {

// Position of the hair section in both index arrays of a look; section 0 is the one the screen
// opens first.
constexpr size_t kHair = 1;

// The shipped character screen on the shipped sections: hair forms male-only, female-only and
// for both; skin with one form; shirts with 40 colour sets.
class PlayerCustomisationScreenTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
        saver = GameObject::Create("Looks")->AddComponent<PlayerCustomisationSaver>();
        // Set before the first tick, since the saver needs its manager when it draws the default
        // look.
        saver->customisationManagerPrefab = "CustomisationManager";
        Tick();  // a new game's default look, before the screen opens on the look under test
    }
    void TearDown() override {
        // The input mapper outlives the test, so a gamepad set by one test would otherwise still
        // be active in the next.
        InputMapper::Get().SetLastActiveController(ControllerType::Keyboard);
        EngineTest::TearDown();
    }
    // Stores the look first and creates the screen second. Reversing the two would make the screen
    // take the default look as the one at opening.
    PlayerCustomisationUI& Open(const Look& look) {
        saver->saveCustomisation = look;
        screen = Instantiate("CharacterCustomisationMenu")->GetComponent<PlayerCustomisationUI>();
        return *screen;
    }
    // Leaves colours and the other sections at their defaults, so a test states just the sex and
    // hair form it depends on.
    static Look Named(Sex sex, int hairForm = 0) {
        Look look;
        look.name = "Alma";
        look.sex = sex;
        look.formIndexes[kHair] = hairForm;
        return look;
    }
    GameObject* Child(const std::string& path) const { return screen->gameObject().FindChild(path); }
    // A wrong path, an object without a button and a click that is refused all give false. Callers
    // assert the result so that a mistyped path cannot pass as a press without effect.
    bool Press(const std::string& path) const {
        GameObject* object = Child(path);
        auto* button = object ? object->GetComponent<ui::Button>() : nullptr;
        return button && button->Click();
    }
    // The path must exist, as the child is dereferenced without a check.
    size_t Children(const std::string& path) const { return Child(path)->children().size(); }
    const Look& Stored() const { return saver->GetSaveCustomisation(); }
    // The texture the manager draws into, so its pixels and upload count change with each preview.
    Texture2D& Character() const { return *screen->customisationManager->customisedCharTexture; }

    PlayerCustomisationSaver* saver = nullptr;
    PlayerCustomisationUI* screen = nullptr;
};

}  // namespace

TEST_F(PlayerCustomisationScreenTest, ChoosingFemaleMovesAMaleOnlyHairToTheFirstFittingForm) {
    // Hair form 0 is male-only and form 1 is the first that fits a woman, so choosing Female has
    // to move the stored index from 0 to 1.
    Open(Named(Sex::Any, 0));
    EXPECT_TRUE(Child("Sex")->activeSelf()) << "a sex is still to choose";
    EXPECT_TRUE(Child("ChooseSexFirst")->activeSelf());
    EXPECT_FALSE(Child("Forms")->activeSelf());
    // An unchosen sex button is drawn at alpha 0.75 and the chosen one at 1. Before the choice
    // this holds for the male button too.
    EXPECT_FLOAT_EQ(Child("Sex/Male")->GetComponent<ui::Image>()->color().a, 0.75f);

    ASSERT_TRUE(Press("Sex/Female"));
    EXPECT_EQ(Stored().sex, Sex::Female);
    EXPECT_EQ(Stored().formIndexes[kHair], 1);
    EXPECT_FLOAT_EQ(Child("Sex/Female")->GetComponent<ui::Image>()->color().a, 1);
    EXPECT_FLOAT_EQ(Child("Sex/Male")->GetComponent<ui::Image>()->color().a, 0.75f);
    EXPECT_FALSE(Child("ChooseSexFirst")->activeSelf()) << "the open section shows its variants again";

    ASSERT_TRUE(Press("Sections/Hair"));
    // Buttons are named after the form's index and not after their place in the row. Leaving out
    // form 0 therefore keeps the names Form1 and Form2, and a press stores the right index.
    EXPECT_EQ(Child("Forms/Form0"), nullptr) << "no male-only form is offered";
    EXPECT_NE(Child("Forms/Form1"), nullptr);
    EXPECT_NE(Child("Forms/Form2"), nullptr);
    ASSERT_TRUE(Press("Colors/Color3"));
    EXPECT_EQ(Stored().formIndexes[kHair], 1) << "a colour keeps the form the sex moved to";
    EXPECT_EQ(Stored().colorIndexes[kHair], 3);
}

TEST_F(PlayerCustomisationScreenTest, ASectionWithOneFormShowsNoFormButtons) {
    Open(Named(Sex::Male));
    EXPECT_EQ(screen->currentSection(), 0) << "the first section opens with the screen";
    EXPECT_FALSE(Child("Sex")->activeSelf()) << "the sex was chosen before";
    EXPECT_FALSE(Child("Forms")->activeSelf());
    // A single form leaves nothing to choose, so no button is made for it, and the container is
    // hidden as well.
    EXPECT_EQ(Children("Forms"), 0u);
    EXPECT_TRUE(Child("Colors")->activeSelf());
    EXPECT_EQ(Children("Colors"), 6u);
    EXPECT_FALSE(Child("ColorsScroll")->activeSelf());
}

TEST_F(PlayerCustomisationScreenTest, FortyColourSetsScrollAndAGamepadCentresTheSelectedRow) {
    Open(Named(Sex::Male));
    ASSERT_TRUE(Press("Sections/Shirt"));
    // Six skin colours fit the plain container, while forty shirts go to the scrolling one.
    // Exactly one of the two containers is shown in each case.
    EXPECT_FALSE(Child("Colors")->activeSelf());
    ASSERT_TRUE(Child("ColorsScroll")->activeSelf());
    EXPECT_EQ(Children("ColorsScroll/Content"), 40u);
    auto& content = *Child("ColorsScroll/Content")->GetComponent<ui::RectTransform>();
    const float view = Child("ColorsScroll")->GetComponent<ui::RectTransform>()->height();

    ui::EventSystem::current().SetSelectedGameObject(Child("ColorsScroll/Content/Color25"));
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0) << "only a gamepad centres";

    InputMapper::Get().SetLastActiveController(ControllerType::Joystick);
    Tick();
    // Color25 is still selected from the keyboard step. Selecting Color0 in between makes the next
    // selection a real change.
    ui::EventSystem::current().SetSelectedGameObject(Child("ColorsScroll/Content/Color0"));
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0) << "the first row";
    ui::EventSystem::current().SetSelectedGameObject(Child("ColorsScroll/Content/Color25"));
    // The offset grows with the row: at six buttons a row, Color25 is in row 25 / 6 = 4 and the
    // last, Color39, in row 6, hence 4 / 6 of the scrollable height. The 20 is added to that
    // height before the fraction is taken.
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, (content.height() - view + 20) * 4 / 6);
    EXPECT_GT(content.height(), view);

    // The section is already open and scrolled down, so pressing its button again shows that
    // opening resets the offset.
    ASSERT_TRUE(Press("Sections/Shirt"));
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0) << "opening the section starts at the top";
}

TEST_F(PlayerCustomisationScreenTest, RevertRestoresTheLookAtOpeningAndLaterPicksCountAgain) {
    Open(Named(Sex::Female, 1));
    const Look opened = Stored();
    // Composed separately from the screen's texture, so it can serve as the expected picture both
    // before and after the revert. With false the result covers the whole texture.
    const std::vector<Color> drawn = screen->customisationManager->Compose(opened, false);
    ASSERT_TRUE(Press("Sections/Hair"));
    ASSERT_TRUE(Press("Forms/Form2"));
    EXPECT_EQ(Stored().formIndexes[kHair], 2);
    EXPECT_TRUE(screen->HasUnconfirmedChanges());
    EXPECT_NE(Character().GetPixels(), drawn) << "the pick is previewed";

    ASSERT_TRUE(Press("Revert"));
    EXPECT_TRUE(Stored().Equals(opened));
    EXPECT_FALSE(screen->HasUnconfirmedChanges());
    EXPECT_EQ(Character().GetPixels(), drawn) << "the whole texture is composed again";

    // If the screen kept its own copy of the last pick, this colour would bring form 2 back. The
    // stored form must be 1.
    ASSERT_TRUE(Press("Colors/Color4"));
    EXPECT_TRUE(screen->HasUnconfirmedChanges());
    EXPECT_EQ(Stored().formIndexes[kHair], 1) << "the pick after revert starts from the restored form";
    // A second revert shows that the remembered look is not used up or altered by the first.
    screen->RevertCustomisation();
    EXPECT_TRUE(Stored().Equals(opened));
}

TEST_F(PlayerCustomisationScreenTest, ConfirmComposesTheWholeLookAcceptsItAndAsksToLeave) {
    Open(Named(Sex::Male));
    int leaving = 0;
    // Confirm leaves by way of the exit button's click event, so a listener there counts how often
    // leaving is asked for.
    Child("Top Panel/Exit Button")->GetComponent<ui::Button>()->onClick.AddListener([&] { ++leaving; });
    ASSERT_TRUE(Press("Colors/Color2"));
    ASSERT_TRUE(Press("Confirm"));
    EXPECT_EQ(Stored().colorIndexes[0], 2);
    EXPECT_FALSE(screen->HasUnconfirmedChanges());
    EXPECT_TRUE(screen->RememberedCustomisation().Equals(Stored()));
    // A pick redraws just the preview frames, so the texture matches a full composition only after
    // Confirm has drawn the rest.
    EXPECT_EQ(Character().GetPixels(), screen->customisationManager->Compose(Stored(), false));
    EXPECT_EQ(leaving, 1);
}

TEST_F(PlayerCustomisationScreenTest, TheViewButtonsTurnThePreviewAround) {
    Open(Named(Sex::Male));
    auto& image = *Child("Preview")->GetComponent<ui::Image>();
    EXPECT_EQ(image.sprite(), "CustomisedCharacter/Front");
    struct Step {
        const char* button;
        View view;
        const char* sprite;
    };
    // The steps build on one another, each starting from the view the previous one left. Four left
    // turns end at Front again, and four right turns then pass the same views in the opposite
    // order.
    const Step steps[] = {
        {"TurnLeft", View::Left, "CustomisedCharacter/Left"},
        {"TurnLeft", View::Back, "CustomisedCharacter/Back"},
        {"TurnLeft", View::Right, "CustomisedCharacter/Right"},
        {"TurnLeft", View::Front, "CustomisedCharacter/Front"},
        {"TurnRight", View::Right, "CustomisedCharacter/Right"},
        {"TurnRight", View::Back, "CustomisedCharacter/Back"},
        {"TurnRight", View::Left, "CustomisedCharacter/Left"},
        {"TurnRight", View::Front, "CustomisedCharacter/Front"},
    };
    for (const Step& step : steps) {
        // Stops at a failed press, since the later steps would all be one view off.
        ASSERT_TRUE(Press(step.button));
        EXPECT_EQ(screen->currentView(), step.view) << step.button;
        EXPECT_EQ(image.sprite(), step.sprite);
    }
}

TEST_F(PlayerCustomisationScreenTest, ThePreviewRedrawsOnlyTheFourFramesOfEachPick) {
    Open(Named(Sex::Male));
    const int uploads = Character().uploadCount();
    // A pixel outside the preview frames, which a pick must leave alone.
    const Color outside = Character().GetPixel(0, 0);
    ASSERT_TRUE(Press("Colors/Color5"));
    // The four frames go up in a single upload, so the count rises by 1 and not by 4.
    EXPECT_EQ(Character().uploadCount(), uploads + 1);
    EXPECT_EQ(Character().GetPixel(0, 0), outside);
    Look expected = Stored();
    const std::vector<Color> preview = screen->customisationManager->Compose(expected, true);
    // With true, Compose returns the preview frames one after the other. The first holds 64 * 64 =
    // 4096 pixels and belongs at (1, 1255) in the texture.
    EXPECT_EQ(Character().GetPixels(1, 1255, 64, 64), std::vector<Color>(preview.begin(), preview.begin() + 4096));
}

TEST_F(PlayerCustomisationScreenTest, WhileTheKeyboardIsOpenANameErrorIsNotWrittenToThePlayer) {
    Open(Named(Sex::Male));
    screen->SpawnVirtualKeyboard(screen->nameInputField.get());
    GameObject* keyboard = Child("KeyboardParent/VirtualKeyboard(Clone)");
    ASSERT_NE(keyboard, nullptr);
    {
        LogCapture log;
        screen->ChangeCharacterName("A");
        EXPECT_FALSE(log.Contains(LogLevel::Warning, "No message log")) << "the keyboard shows the field";
    }
    EXPECT_EQ(Stored().name, "A") << "stored even when refused";
    ASSERT_TRUE(keyboard->FindChild("Enter")->GetComponent<ui::Button>()->Click());
    Tick(2);
    EXPECT_EQ(Child("KeyboardParent/VirtualKeyboard(Clone)"), nullptr);
    LogCapture log;
    screen->ChangeCharacterName("B");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No message log")) << "with the keyboard gone the player is told";
}

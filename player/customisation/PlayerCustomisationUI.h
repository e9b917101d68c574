#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "player/customisation/CustomisationManager.h"
#include "player/customisation/PlayerCustomisationSaver.h"
#include "player/customisation/SectionUI.h"

namespace BrindleMark::Menu {
class PlayerCustomisationMenuState;
}
namespace BrindleMark::Utils {
class VirtualKeyboard;
}

// The character screen: a name, a one-time choice of sex, a form and a colour per body section,
// a turnable preview, revert and confirm. Every pick is stored at once in the saver's look and
// previewed; confirm composes the whole texture and accepts the look; revert restores the look
// accepted when the screen opened or was last confirmed.
class PlayerCustomisationUI : public engine::Component {
public:
    using Look = PlayerCustomisationSaver::SaveCustomisation;
    enum class CharacterView { Front = 0, Back = 1, Right = 2, Left = 3 };

    // Counted in UTF-16 units.
    static constexpr size_t kNameLettersAtLeast = 2;
    static constexpr size_t kNameLettersAtMost = 20;
    // Sections with at least this many colour sets show them in the scrolling grid.
    static constexpr size_t kColorSetsForScrolling = 37;
    static constexpr float kColorScrollMargin = 20;
    static constexpr float kUnchosenSexAlpha = 0.75f;

    // Paths: "customisationManager", "nameInputField", "virtualKeyboardParent",
    // "randomizeCharacterNameButton", "backButton", "revertButton", "conformButton",
    // "formParentTransform", "colorParentTransform", "colorParentTransformWithScrollView",
    // "colorParentTransformWithScrollViewContent", "rightViewButton", "leftViewButton",
    // "characterViewImage", "sexButtonsParent", "maleButton", "femaleButton",
    // "windowWhenSexNotChosen"; "sections": [{"button": path, "type": section name}];
    // templates "virtualKeyboardPrefab", "variantPrefab", "variantColorPrefab"; sprite paths
    // "frontViewSprite", "backViewSprite", "rightViewSprite", "leftViewSprite".
    void Configure(const engine::ConfigNode& fields) override;
    // Opens the screen on the stored look.
    void Awake() override;

    // Called by the menu state.
    void Init(BrindleMark::Menu::PlayerCustomisationMenuState* state);
    BrindleMark::Menu::PlayerCustomisationMenuState* MenuState() const { return playerCustomisationMenuState.get(); }
    void UImove(engine::Vector2 direction);
    void UISubmitPressed() {}
    // Whether the stored name is accepted; errorText says why not, or that it is too long.
    bool CheckPlayerNameCorrectness(std::string& errorText) const;
    bool MustSetSexBeforeExit() const;
    bool HasUnconfirmedChanges() const;
    // Applies the name typed so far.
    void ForceEndNameInput();
    // Back to the accepted look, composed and stored.
    void RevertCustomisation();

    // The name rule: blanks trimmed from both ends; fewer than two units refused, more than
    // twenty cut to twenty (never inside a pair) and accepted with a warning.
    static std::string CheckPlayerNameCorrectness(const std::string& text, std::string& errorText, bool& accepted);
    void ChangeCharacterName(const std::string& text);
    void SpawnVirtualKeyboard(engine::ui::InputField* field);
    void VirtualKeyboardOnDestroy();

    void SpawnVariantsForSection(int sectionIndex);
    // Asks the navigation updaters on this object to rebuild the gamepad links.
    void RebuildNavigation();
    void ClearVariants();
    void VariantFormChosen(BrindleMark::Customisation::CustomisationSection section,
                           const BrindleMark::Customisation::Variant* variant, int variantIndex);
    void VariantColorChosen(BrindleMark::Customisation::CustomisationSection section, int colorIndex);
    // The look with every section's form moved to one fitting the sex, and the sex set.
    Look ChangeFormVariantsWhenSexChanged(Look look, Sex newSex) const;
    void ChooseSex(Sex sex);
    void Confirm();
    void TurnLeft();
    void TurnRight();
    void ColorScrollbarCenterOnPosition(int colorIndex);

    const Look& RememberedCustomisation() const { return initialCustomisation; }
    CharacterView currentView() const { return currentCharacterView; }
    int currentSection() const { return currentSectionIndex; }

    engine::Ref<BrindleMark::Customisation::CustomisationManager> customisationManager;
    engine::Ref<engine::ui::InputField> nameInputField;
    std::string virtualKeyboardPrefab;
    engine::Ref<engine::GameObject> virtualKeyboardParent;
    std::vector<BrindleMark::Customisation::SectionUI> sections;
    engine::Ref<engine::ui::Button> randomizeCharacterNameButton;
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<engine::ui::Button> revertButton;
    engine::Ref<engine::ui::Button> conformButton;
    engine::Ref<engine::GameObject> formParentTransform;
    engine::Ref<engine::GameObject> colorParentTransform;
    engine::Ref<engine::GameObject> colorParentTransformWithScrollView;
    engine::Ref<engine::GameObject> colorParentTransformWithScrollViewContent;
    std::string variantPrefab;
    std::string variantColorPrefab;
    engine::Ref<engine::ui::Button> rightViewButton;
    engine::Ref<engine::ui::Button> leftViewButton;
    engine::Ref<engine::ui::Image> characterViewImage;
    std::string frontViewSprite, backViewSprite, rightViewSprite, leftViewSprite;
    engine::Ref<engine::GameObject> sexButtonsParent;
    engine::Ref<engine::ui::Button> maleButton;
    engine::Ref<engine::ui::Button> femaleButton;
    engine::Ref<engine::GameObject> windowWhenSexNotChosen;

private:
    // The stored look; a stand-in kept here when the game has no saver.
    Look& Stored();
    const Look& Stored() const;
    void StoreLook(const Look& look);
    const BrindleMark::Customisation::CustomisationSectionInfo* SectionInfo(
        BrindleMark::Customisation::CustomisationSection section) const;
    void SpawnFormVariants(BrindleMark::Customisation::CustomisationSection section,
                           const BrindleMark::Customisation::CustomisationSectionInfo& info,
                           engine::GameObject& parent);
    void SpawnColorVariants(BrindleMark::Customisation::CustomisationSection section,
                            const BrindleMark::Customisation::CustomisationSectionInfo& info,
                            engine::GameObject& parent, bool centerOnSelect);
    void ShowView(CharacterView view);
    void TintSexButtons(Sex chosen);
    void Preview();

    engine::Ref<BrindleMark::Menu::PlayerCustomisationMenuState> playerCustomisationMenuState;
    std::map<BrindleMark::Customisation::CustomisationSection, const BrindleMark::Customisation::Variant*>
        currentVariants;
    std::map<BrindleMark::Customisation::CustomisationSection, int> currentColorSet;
    Look initialCustomisation;
    CharacterView currentCharacterView = CharacterView::Front;
    int currentSectionIndex = -1;
    engine::Ref<engine::GameObject> lastSelectedByUIaxis;
    engine::Ref<BrindleMark::Utils::VirtualKeyboard> virtualKeyboard;
    Look withoutSaver_;
};

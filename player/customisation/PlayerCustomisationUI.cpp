/*
 * Runs the character screen: it opens body sections, builds their form and colour buttons, and
 * handles the name, the sex and the turning of the character. Awake wires the buttons and copies
 * the stored look into initialCustomisation, the baseline that RevertCustomisation restores and
 * Confirm moves forward. Name and sex changes are written straight to the stored look, while form
 * and colour picks go to the CustomisationManager as previews. currentVariants and currentColorSet
 * remember the picks per section, so that changing a form keeps the colour and the other way
 * round. Where there is no saver, a look held by the screen takes its place.
 */
#include "player/customisation/PlayerCustomisationUI.h"

#include <algorithm>
#include <cmath>

#include "core/messages/MessagesQueue.h"
#include "core/text/TextCatalogManager.h"
#include "core/text/WordIDs.h"
#include "core/utils/VirtualKeyboard.h"
#include "menus/states/PlayerCustomisationMenuState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Utf8.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "player/Player.h"
#include "player/customisation/VariantColorUI.h"
#include "player/customisation/VariantFormUI.h"

using BrindleMark::Customisation::CustomisationManager;
using BrindleMark::Customisation::CustomisationSection;
using BrindleMark::Customisation::CustomisationSectionInfo;
using BrindleMark::Customisation::SectionUI;
using BrindleMark::Customisation::Variant;

namespace {
constexpr engine::Vector2 kMobileBackButtonPosition{206, -41};

// Horizontal movement wins: x is tested first, so (0.1, -0.9) gives Right and not Down. Only a
// zero vector gets as far as None.
engine::ui::MoveDirection DirectionOf(engine::Vector2 direction) {
    using engine::ui::MoveDirection;
    if (direction.x < 0) return MoveDirection::Left;
    if (direction.x > 0) return MoveDirection::Right;
    if (direction.y > 0) return MoveDirection::Up;
    if (direction.y < 0) return MoveDirection::Down;
    return MoveDirection::None;
}

void DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    // At once: the new buttons are laid out and linked in this frame.
    for (engine::GameObject* child : parent->children()) engine::DestroyImmediate(child);
}

// Accepts null, so callers can pass a reference that was not set in the configuration.
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Without a player or a message queue the text goes to the log as a warning instead of vanishing.
void WritePlayerMessage(const std::string& text) {
    Player* player = Player::Instance();
    if (BrindleMark::MessagesQueue* queue = player ? player->messageQueue.get() : nullptr)
        queue->Write(text);
    else
        engine::Log::Warning("No message log for: " + text);
}

// Lays the buttons out at once after spawning. A null parent or one without a grid is left as it
// is.
void Arrange(engine::GameObject* parent) {
    if (auto* grid = parent ? parent->GetComponent<engine::ui::GridLayoutGroup>() : nullptr) grid->ArrangeChildren();
}
}  // namespace

void PlayerCustomisationUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("customisationManager", customisationManager);
    fields.Reference("nameInputField", nameInputField);
    virtualKeyboardPrefab = fields.String("virtualKeyboardPrefab");
    fields.Reference("virtualKeyboardParent", virtualKeyboardParent);
    const std::vector<engine::ConfigNode> sectionNodes = fields.List("sections");
    // The list gets its full size before the loop, so slot i belongs to configuration entry i and
    // references to its elements stay valid while they are filled.
    sections.assign(sectionNodes.size(), SectionUI{});
    for (size_t i = 0; i < sectionNodes.size(); ++i) {
        const std::string type = sectionNodes[i].String("type");
        const auto parsed = BrindleMark::Customisation::TryParseCustomisationSection(type);
        // A name can parse and still lie at or beyond SECTION_COUNT, which is refused as well. The
        // slot then keeps its default type but still receives its button.
        if (!parsed || static_cast<int>(*parsed) >= BrindleMark::Customisation::SECTION_COUNT)
            engine::Log::Error("PlayerCustomisationUI: \"" + type + "\" is no body section");
        else
            sections[i].type = *parsed;
        sectionNodes[i].Reference("button", sections[i].button);
    }
    fields.Reference("randomizeCharacterNameButton", randomizeCharacterNameButton);
    fields.Reference("backButton", backButton);
    fields.Reference("revertButton", revertButton);
    fields.Reference("conformButton", conformButton);
    fields.Reference("formParentTransform", formParentTransform);
    fields.Reference("colorParentTransform", colorParentTransform);
    fields.Reference("colorParentTransformWithScrollView", colorParentTransformWithScrollView);
    fields.Reference("colorParentTransformWithScrollViewContent", colorParentTransformWithScrollViewContent);
    variantPrefab = fields.String("variantPrefab");
    variantColorPrefab = fields.String("variantColorPrefab");
    fields.Reference("rightViewButton", rightViewButton);
    fields.Reference("leftViewButton", leftViewButton);
    fields.Reference("characterViewImage", characterViewImage);
    frontViewSprite = fields.String("frontViewSprite");
    backViewSprite = fields.String("backViewSprite");
    rightViewSprite = fields.String("rightViewSprite");
    leftViewSprite = fields.String("leftViewSprite");
    fields.Reference("sexButtonsParent", sexButtonsParent);
    fields.Reference("maleButton", maleButton);
    fields.Reference("femaleButton", femaleButton);
    fields.Reference("windowWhenSexNotChosen", windowWhenSexNotChosen);
}

// Looks the saver up on each call and returns a reference to the live look, not a copy. Code that
// needs a fixed state must clone it.
PlayerCustomisationUI::Look& PlayerCustomisationUI::Stored() {
    PlayerCustomisationSaver* saver = PlayerCustomisationSaver::Instance();
    return saver ? saver->saveCustomisation : withoutSaver_;
}

const PlayerCustomisationUI::Look& PlayerCustomisationUI::Stored() const {
    const PlayerCustomisationSaver* saver = PlayerCustomisationSaver::Instance();
    return saver ? saver->saveCustomisation : withoutSaver_;
}

// Picks its target by the same test as Stored(), so the next read sees what was written here.
void PlayerCustomisationUI::StoreLook(const Look& look) {
    if (PlayerCustomisationSaver* saver = PlayerCustomisationSaver::Instance())
        saver->SaveAll(look);
    else
        withoutSaver_ = look;
}

// Null when there is no manager as well as when the manager returns none for the section, so
// callers need a single check.
const CustomisationSectionInfo* PlayerCustomisationUI::SectionInfo(CustomisationSection section) const {
    const CustomisationManager* manager = customisationManager.get();
    return manager ? manager->GetCustomisationSectionInfo(section) : nullptr;
}

void PlayerCustomisationUI::Awake() {
    if (!PlayerCustomisationSaver::Instance())
        engine::Log::Error("The character screen on " + gameObject().name() + " found no stored look to edit");
    // The manager must be found and initialised before the section loop, which asks it for the
    // section data. The inited test keeps a manager that is already set up from being initialised
    // again.
    if (!customisationManager) customisationManager = GetComponentInChildren<CustomisationManager>(true);
    if (CustomisationManager* manager = customisationManager.get(); manager && !manager->inited) manager->Init();
    if (engine::Application::isMobilePlatform()) {
        if (auto* rect = backButton ? backButton->GetComponent<engine::ui::RectTransform>() : nullptr)
            rect->SetAnchoredPosition(kMobileBackButtonPosition);
    }

    // A section's current picks start from the stored look, so a single pick keeps the rest of it.
    const Look& stored = Stored();
    // The listeners capture this handle and test it before use, so a click that arrives after the
    // screen is gone does nothing.
    const engine::Ref<PlayerCustomisationUI> self(this);
    for (size_t i = 0; i < sections.size(); ++i) {
        const CustomisationSection type = sections[i].type;
        const auto at = static_cast<size_t>(type);
        // A stored list too short for this section counts as index 0.
        const int form = at < stored.formIndexes.size() ? stored.formIndexes[at] : 0;
        const int colour = at < stored.colorIndexes.size() ? stored.colorIndexes[at] : 0;
        const CustomisationSectionInfo* info = SectionInfo(type);
        const Variant* variant = nullptr;
        // currentVariants holds pointers into the section's own formVariants. A stored index
        // outside the list falls back to the first form: with 3 forms, index 7 picks form 0. A
        // section without forms gets null.
        if (info && !info->formVariants.empty())
            variant = &info->formVariants[form >= 0 && static_cast<size_t>(form) < info->formVariants.size()
                                              ? static_cast<size_t>(form)
                                              : 0];
        currentVariants[type] = variant;
        currentColorSet[type] = colour;
        // The listener captures the position i by value and not a reference to the slot, and
        // navigation is rebuilt after the new buttons exist.
        if (engine::ui::Button* button = sections[i].button.get()) {
            button->onClick.AddListener([self, i] {
                if (!self) return;
                self->SpawnVariantsForSection(static_cast<int>(i));
                self->RebuildNavigation();
            });
        }
    }

    // stored refers to the live look, so the baseline has to be a copy; otherwise later edits
    // would change it too and nothing could be reverted.
    initialCustomisation = stored.Clone();
    engine::Log::Info("Character screen opened on: " + initialCustomisation.Describe());
    // The section row is reachable by gamepad before any section is chosen.
    RebuildNavigation();

    if (revertButton)
        revertButton->onClick.AddListener([self] {
            if (self) self->RevertCustomisation();
        });
    if (conformButton)
        conformButton->onClick.AddListener([self] {
            if (self) self->Confirm();
        });
    ShowView(CharacterView::Front);
    if (leftViewButton)
        leftViewButton->onClick.AddListener([self] {
            if (self) self->TurnLeft();
        });
    if (rightViewButton)
        rightViewButton->onClick.AddListener([self] {
            if (self) self->TurnRight();
        });

    // The sex can be chosen here only when the screen opens on a look without one. For a look that
    // already has a sex, the buttons are hidden and get no listeners.
    if (initialCustomisation.sex == Sex::Any) {
        SetActive(sexButtonsParent.get(), true);
        TintSexButtons(Sex::Any);
        if (maleButton)
            maleButton->onClick.AddListener([self] {
                if (self) self->ChooseSex(Sex::Male);
            });
        if (femaleButton)
            femaleButton->onClick.AddListener([self] {
                if (self) self->ChooseSex(Sex::Female);
            });
    } else {
        SetActive(sexButtonsParent.get(), false);
    }

    if (engine::ui::InputField* field = nameInputField.get()) {
        // Filled without notifying, since showing the stored name is not an edit by the player.
        field->SetTextWithoutNotify(initialCustomisation.name);
        field->onEndEdit.AddListener([self](const std::string& text) {
            if (self) self->ChangeCharacterName(text);
        });
    }
    // The sex is read at the time of the click, so a choice made after opening counts. The drawn
    // name passes through the same trimming and length checks as a typed one.
    if (randomizeCharacterNameButton)
        randomizeCharacterNameButton->onClick.AddListener([self] {
            if (!self) return;
            const CustomisationManager* manager = self->customisationManager.get();
            if (manager) self->ChangeCharacterName(manager->GetRandomName(self->Stored().sex));
        });

    // Opens the first section by running its click listener, so this has to come after the loop
    // that added it.
    if (!sections.empty() && sections[0].button) {
        sections[0].button->onClick.Invoke();
        engine::ui::EventSystem::current().SetSelectedGameObject(&sections[0].button->gameObject());
    }
}

void PlayerCustomisationUI::Init(BrindleMark::Menu::PlayerCustomisationMenuState* state) {
    playerCustomisationMenuState = state;
}

// Returns the name to use and reports through two outputs that must be read separately. Too short
// gives an error and accepted false; too long gives an error, but accepted stays true because the
// returned name is cut to fit.
std::string PlayerCustomisationUI::CheckPlayerNameCorrectness(const std::string& text, std::string& errorText,
                                                              bool& accepted) {
    using BrindleMark::WordIDs;
    using BrindleMark::TextCatalog::Manager;
    errorText.clear();
    // Only spaces are trimmed, not tabs. For " Ann " the first letter is at 1 and the last at 3,
    // so substr(1, 3) gives "Ann"; a text of spaces alone gives an empty name.
    const size_t first = text.find_first_not_of(' ');
    const std::string trimmed =
        first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    // The limits count UTF-16 units, not bytes: "É" takes two bytes in UTF-8 but counts as one,
    // while an emoji outside the basic plane counts as two.
    const size_t units = engine::utf8::Utf16Length(trimmed);
    if (units < kNameLettersAtLeast) {
        errorText = Manager::GetText(WordIDs::Message_NameErrorTwoLettersAtLeast);
        accepted = false;
        return trimmed;
    }
    accepted = true;
    if (units > kNameLettersAtMost) {
        errorText = Manager::GetText(WordIDs::Message_NameErrorTwentyLettersMax);
        return std::string(engine::utf8::TruncateUtf16(trimmed, kNameLettersAtMost));
    }
    return trimmed;
}

// Judges the stored name by accepted alone. The shortened name is dropped, so an overlong stored
// name passes here while errorText is still filled.
bool PlayerCustomisationUI::CheckPlayerNameCorrectness(std::string& errorText) const {
    bool accepted = false;
    CheckPlayerNameCorrectness(Stored().name, errorText, accepted);
    return accepted;
}

// Stores the trimmed name even when it is too short; the overload that reads the stored look can
// then report it.
void PlayerCustomisationUI::ChangeCharacterName(const std::string& text) {
    std::string error;
    bool accepted = false;
    const std::string name = CheckPlayerNameCorrectness(text, error, accepted);
    // No message is written while the virtual keyboard is open.
    if (!error.empty() && !virtualKeyboard) WritePlayerMessage(error);
    // Shows the trimmed or cut name. Writing it without notifying keeps the field from reporting
    // this as another edit.
    if (engine::ui::InputField* field = nameInputField.get()) field->SetTextWithoutNotify(name);
    Look look = Stored();
    look.name = name;
    StoreLook(look);
}

// True while no sex is set, and also while the chosen one differs from the baseline. Opened on Any
// and switched to Female, this stays true until Confirm makes Female the baseline.
bool PlayerCustomisationUI::MustSetSexBeforeExit() const {
    const Sex sex = Stored().sex;
    return sex != initialCustomisation.sex || sex == Sex::Any;
}

// Compares whole looks and not a history of edits, so typing a new name and then the old one again
// counts as no change.
bool PlayerCustomisationUI::HasUnconfirmedChanges() const {
    return !Stored().Equals(initialCustomisation);
}

void PlayerCustomisationUI::ForceEndNameInput() {
    if (engine::ui::InputField* field = nameInputField.get()) field->EndEdit();
}

// Brings the field, the drawn look, the stored look and the current picks back to the baseline.
// The baseline is cloned into the store and stays available for another revert.
void PlayerCustomisationUI::RevertCustomisation() {
    if (engine::ui::InputField* field = nameInputField.get()) field->SetTextWithoutNotify(initialCustomisation.name);
    if (CustomisationManager* manager = customisationManager.get()) manager->ApplyCustomisation(initialCustomisation);
    StoreLook(initialCustomisation.Clone());
    // The current picks follow the restored look, so the next pick starts from it.
    for (auto& [type, variant] : currentVariants) {
        const auto at = static_cast<size_t>(type);
        const CustomisationSectionInfo* info = SectionInfo(type);
        const int form = at < initialCustomisation.formIndexes.size() ? initialCustomisation.formIndexes[at] : 0;
        // variant is a reference into the map, so the assignment updates the pick itself. An index
        // that names no form leaves the pick unchanged, while the colour index below is taken
        // without a check against the colour sets.
        if (info && form >= 0 && static_cast<size_t>(form) < info->formVariants.size())
            variant = &info->formVariants[static_cast<size_t>(form)];
        currentColorSet[type] =
            at < initialCustomisation.colorIndexes.size() ? initialCustomisation.colorIndexes[at] : 0;
    }
}

void PlayerCustomisationUI::SpawnVirtualKeyboard(engine::ui::InputField* field) {
    engine::GameObject* made = engine::Instantiate(virtualKeyboardPrefab, {}, virtualKeyboardParent.get());
    auto* keyboard = made ? made->GetComponent<BrindleMark::Utils::VirtualKeyboard>() : nullptr;
    if (!keyboard) {
        engine::Log::Error("PlayerCustomisationUI: the keyboard template '" + virtualKeyboardPrefab +
                           "' gave no VirtualKeyboard");
        // A template without the component is removed again, and virtualKeyboard is not changed.
        if (made) engine::Destroy(made);
        return;
    }
    // From here until VirtualKeyboardOnDestroy runs, ChangeCharacterName writes no name errors to
    // the message log.
    virtualKeyboard = keyboard;
    keyboard->Init(field);
    keyboard->OnDestroy.Subscribe(this, &PlayerCustomisationUI::VirtualKeyboardOnDestroy);
}

void PlayerCustomisationUI::VirtualKeyboardOnDestroy() {
    if (BrindleMark::Utils::VirtualKeyboard* keyboard = virtualKeyboard.get())
        keyboard->OnDestroy.Unsubscribe(this, &PlayerCustomisationUI::VirtualKeyboardOnDestroy);
    virtualKeyboard.reset();
    // Counts the name field as the last selection, so if it is also the current one, the next
    // gamepad move can leave it straight away in UImove.
    lastSelectedByUIaxis = nameInputField ? &nameInputField->gameObject() : nullptr;
}

// Empties both colour containers, because the previous section may have used either one. The
// colour containers and the no-sex window are hidden until the caller shows what it needs; the
// form container keeps its active state here.
void PlayerCustomisationUI::ClearVariants() {
    DestroyChildren(formParentTransform.get());
    DestroyChildren(colorParentTransform.get());
    DestroyChildren(colorParentTransformWithScrollViewContent.get());
    SetActive(colorParentTransform.get(), false);
    SetActive(colorParentTransformWithScrollView.get(), false);
    SetActive(windowWhenSexNotChosen.get(), false);
}

// Asks each component on this object that implements the updater interface to link the buttons
// anew. It has to follow the creation of buttons, as links made earlier do not know them.
void PlayerCustomisationUI::RebuildNavigation() {
    for (const auto& component : gameObject().components())
        if (auto* updater = dynamic_cast<BrindleMark::Navigation::IUINavigationUpdater*>(component.get()))
            updater->UpdateUINavigation(nullptr);
}

// A bad index is refused before anything is cleared, so the section that is open stays on screen.
void PlayerCustomisationUI::SpawnVariantsForSection(int sectionIndex) {
    if (sectionIndex < 0 || static_cast<size_t>(sectionIndex) >= sections.size()) {
        engine::Log::Error(engine::Concat("PlayerCustomisationUI: no section ", sectionIndex, " to open"));
        return;
    }
    // Remembered before the sex check below, so that ChooseSex can open this same section once a
    // sex is known.
    currentSectionIndex = sectionIndex;
    ClearVariants();
    if (Stored().sex == Sex::Any) {
        SetActive(windowWhenSexNotChosen.get(), true);
        SetActive(formParentTransform.get(), false);
        return;
    }
    const CustomisationSection type = sections[static_cast<size_t>(sectionIndex)].type;
    const CustomisationSectionInfo* info = SectionInfo(type);
    if (!info) {
        engine::Log::Error("PlayerCustomisationUI: no asset for the section " +
                           std::string(BrindleMark::Customisation::ToString(type)));
        return;
    }
    if (!info->formVariants.empty() && formParentTransform) SpawnFormVariants(type, *info, *formParentTransform);
    if (info->colorSet) {
        // Below the limit the colour buttons go into the plain container; from the limit on they
        // go into the scrolling one. A section without a colour set shows neither.
        if (info->colorSet->colorVariants.size() < kColorSetsForScrolling) {
            if (colorParentTransform) {
                colorParentTransform->SetActive(true);
                SpawnColorVariants(type, *info, *colorParentTransform, false);
            }
        } else if (colorParentTransformWithScrollView && colorParentTransformWithScrollViewContent) {
            colorParentTransformWithScrollView->SetActive(true);
            // The scroll content is shared by sections, so its vertical offset is put back to 0;
            // otherwise a new list would open where the last one was left.
            if (auto* content = colorParentTransformWithScrollViewContent->GetComponent<engine::ui::RectTransform>())
                content->SetAnchoredPosition({content->anchoredPosition().x, 0});
            SpawnColorVariants(type, *info, *colorParentTransformWithScrollViewContent, true);
        }
    }
}

void PlayerCustomisationUI::SpawnFormVariants(CustomisationSection section, const CustomisationSectionInfo& info,
                                              engine::GameObject& parent) {
    // A single form leaves nothing to choose, so the row is hidden. The count is taken before
    // filtering by sex, so two forms of which one fits still show a row with one button.
    if (info.formVariants.size() < 2) {
        parent.SetActive(false);
        return;
    }
    parent.SetActive(true);
    const Sex sex = Stored().sex;
    for (size_t i = 0; i < info.formVariants.size(); ++i) {
        const Variant& variant = info.formVariants[i];
        // Skipped forms do not shift the numbering. If forms 1 and 2 of three fit, the buttons are
        // Form1 and Form2 and pass on 1 and 2, which remain valid indexes into formVariants.
        if (!variant.FitsSex(sex)) continue;
        engine::GameObject* made = engine::Instantiate(variantPrefab, {}, &parent, engine::Concat("Form", i));
        auto* form = made ? made->GetComponent<BrindleMark::Customisation::VariantFormUI>() : nullptr;
        // A template that lacks the component would fail the same way for each form, so the first
        // failure is logged and ends the loop.
        if (!form) {
            engine::Log::Error("PlayerCustomisationUI: the form button template '" + variantPrefab +
                               "' gave no VariantFormUI");
            if (made) engine::DestroyImmediate(made);
            return;
        }
        made->transform().SetLocalScale({1, 1, 1});
        form->Init(this, section, &variant, static_cast<int>(i));
    }
    Arrange(&parent);
}

// The caller must have checked that info.colorSet holds a value, since it is used here without a
// test. Unlike forms, colour sets are not filtered by sex.
void PlayerCustomisationUI::SpawnColorVariants(CustomisationSection section, const CustomisationSectionInfo& info,
                                               engine::GameObject& parent, bool centerOnSelect) {
    for (size_t i = 0; i < info.colorSet->colorVariants.size(); ++i) {
        engine::GameObject* made = engine::Instantiate(variantColorPrefab, {}, &parent, engine::Concat("Color", i));
        auto* colour = made ? made->GetComponent<BrindleMark::Customisation::VariantColorUI>() : nullptr;
        if (!colour) {
            engine::Log::Error("PlayerCustomisationUI: the colour button template '" + variantColorPrefab +
                               "' gave no VariantColorUI");
            if (made) engine::DestroyImmediate(made);
            return;
        }
        colour->Init(this, section, static_cast<int>(i), info, centerOnSelect);
    }
    Arrange(&parent);
}

void PlayerCustomisationUI::Preview() {
    if (CustomisationManager* manager = customisationManager.get()) manager->ApplyCustomisationPreview();
}

// Records the form and previews it with the section's current colour. The SectionUI passed on
// carries just the section type, with its button left empty.
void PlayerCustomisationUI::VariantFormChosen(CustomisationSection section, const Variant* variant, int variantIndex) {
    currentVariants[section] = variant;
    if (CustomisationManager* manager = customisationManager.get())
        manager->ApplyCustomisationPreview(SectionUI{{}, section}, variantIndex, currentColorSet[section]);
}

void PlayerCustomisationUI::VariantColorChosen(CustomisationSection section, int colorIndex) {
    currentColorSet[section] = colorIndex;
    int variantIndex = 0;
    if (const CustomisationSectionInfo* info = SectionInfo(section)) {
        const Variant* current = currentVariants[section];
        // The form's index is recovered by comparing addresses, which works because the current
        // pick points into this same list. A pick at &formVariants[2] gives 2; no match leaves 0.
        for (size_t i = 0; i < info->formVariants.size(); ++i)
            if (&info->formVariants[i] == current) variantIndex = static_cast<int>(i);
    }
    if (CustomisationManager* manager = customisationManager.get())
        manager->ApplyCustomisationPreview(SectionUI{{}, section}, variantIndex, colorIndex);
}

// Works on its own copy of the look and returns it, so storing the result is up to the caller. A
// form that fits the new sex is kept, and one that does not is replaced by the section's first
// fitting form.
PlayerCustomisationUI::Look PlayerCustomisationUI::ChangeFormVariantsWhenSexChanged(Look look, Sex newSex) const {
    for (int s = 0; s < BrindleMark::Customisation::SECTION_COUNT; ++s) {
        const CustomisationSectionInfo* info = SectionInfo(static_cast<CustomisationSection>(s));
        const auto at = static_cast<size_t>(s);
        // Sections with fewer than two forms have no alternative to move to.
        if (!info || info->formVariants.size() < 2 || at >= look.formIndexes.size()) continue;
        const int form = look.formIndexes[at];
        if (form < 0 || static_cast<size_t>(form) >= info->formVariants.size() ||
            info->formVariants[static_cast<size_t>(form)].FitsSex(newSex))
            continue;
        // If form 0 does not fit and form 1 is the first that does, the index becomes 1. When no
        // form fits, the loop ends without a change and the old index stays.
        for (size_t i = 0; i < info->formVariants.size(); ++i) {
            if (!info->formVariants[i].FitsSex(newSex)) continue;
            look.formIndexes[at] = static_cast<int32_t>(i);
            break;
        }
    }
    look.sex = newSex;
    return look;
}

// The look is stored before the section is opened again, because SpawnVariantsForSection reads the
// sex from the store and would still show the no-sex window for Any.
void PlayerCustomisationUI::ChooseSex(Sex sex) {
    const Look look = ChangeFormVariantsWhenSexChanged(Stored().Clone(), sex);
    StoreLook(look);
    // A form moved for the sex is the section's current pick from now on.
    for (auto& [type, variant] : currentVariants) {
        const CustomisationSectionInfo* info = SectionInfo(type);
        const auto at = static_cast<size_t>(type);
        if (!info || at >= look.formIndexes.size()) continue;
        const int form = look.formIndexes[at];
        if (form >= 0 && static_cast<size_t>(form) < info->formVariants.size())
            variant = &info->formVariants[static_cast<size_t>(form)];
    }
    Preview();
    // Rebuilds the open section, as the set of fitting forms may have changed. A negative index
    // means there is no section to rebuild.
    if (currentSectionIndex >= 0) SpawnVariantsForSection(currentSectionIndex);
    TintSexButtons(sex);
}

// The chosen button gets full opacity and the other one is dimmed; Any dims both.
void PlayerCustomisationUI::TintSexButtons(Sex chosen) {
    const auto tint = [](engine::ui::Button* button, float alpha) {
        auto* image = button ? button->GetComponent<engine::ui::Image>() : nullptr;
        if (image) image->SetColor({1, 1, 1, alpha});
    };
    tint(maleButton.get(), chosen == Sex::Male ? 1 : kUnchosenSexAlpha);
    tint(femaleButton.get(), chosen == Sex::Female ? 1 : kUnchosenSexAlpha);
}

void PlayerCustomisationUI::Confirm() {
    if (CustomisationManager* manager = customisationManager.get()) manager->ApplyCustomisation(Stored());
    // The baseline moves before the back button is triggered, so its listeners already find no
    // unconfirmed changes.
    initialCustomisation = Stored().Clone();
    engine::Log::Info("Character look confirmed: " + initialCustomisation.Describe());
    if (backButton) backButton->onClick.Invoke();
}

void PlayerCustomisationUI::ShowView(CharacterView view) {
    currentCharacterView = view;
    // Indexed by the value of the view, so the order front, back, right, left must match
    // CharacterView. The two turning tables rely on the same order.
    const std::string* sprites[] = {&frontViewSprite, &backViewSprite, &rightViewSprite, &leftViewSprite};
    if (engine::ui::Image* image = characterViewImage.get()) image->SetSprite(*sprites[static_cast<int>(view)]);
}

void PlayerCustomisationUI::TurnLeft() {
    // Each entry is the view that follows the one at its position. Repeated left turns go Front,
    // Left, Back, Right and then Front again.
    constexpr CharacterView kAfterLeft[] = {CharacterView::Left, CharacterView::Right, CharacterView::Front,
                                            CharacterView::Back};
    ShowView(kAfterLeft[static_cast<int>(currentCharacterView)]);
}

void PlayerCustomisationUI::TurnRight() {
    // The reverse of TurnLeft: Front, Right, Back, Left and then Front again, so one turn each way
    // ends on the starting view.
    constexpr CharacterView kAfterRight[] = {CharacterView::Right, CharacterView::Left, CharacterView::Back,
                                             CharacterView::Front};
    ShowView(kAfterRight[static_cast<int>(currentCharacterView)]);
}

void PlayerCustomisationUI::ColorScrollbarCenterOnPosition(int colorIndex) {
    // The list follows the selection for a gamepad alone; with other controls the scroll position
    // is left as it is.
    if (engine::InputMapper::Get().GetLastActiveControllerType() != engine::ControllerType::Joystick) return;
    engine::GameObject* content = colorParentTransformWithScrollViewContent.get();
    engine::GameObject* view = colorParentTransformWithScrollView.get();
    auto* contentRect = content ? content->GetComponent<engine::ui::RectTransform>() : nullptr;
    auto* viewRect = view ? view->GetComponent<engine::ui::RectTransform>() : nullptr;
    auto* grid = content ? content->GetComponent<engine::ui::GridLayoutGroup>() : nullptr;
    if (!contentRect || !viewRect || !grid || colorIndex < 0) return;
    int buttons = 0;
    for (engine::GameObject* child : content->children())
        buttons += child->GetComponent<BrindleMark::Customisation::VariantColorUI>() ? 1 : 0;
    const int columns = grid->constraintCount();
    // Whole-number division, so an incomplete last row is not counted: 14 buttons in 4 columns
    // give 3 rows.
    const int rows = buttons / columns;
    const int row = colorIndex / columns;
    // Fewer buttons than one full row give 0 rows, which would divide by zero below.
    if (rows == 0) return;
    // Scrolls by the row's share of the overflow plus the margin. With 12 buttons in 4 columns,
    // colour 9 lies in row 2 of 3, so y is two thirds of that distance, and row 0 gives 0.
    const float y = (contentRect->height() - viewRect->height() + kColorScrollMargin) * static_cast<float>(row) /
                    static_cast<float>(rows);
    contentRect->SetAnchoredPosition({contentRect->anchoredPosition().x, y});
}

void PlayerCustomisationUI::UImove(engine::Vector2 direction) {
    auto& events = engine::ui::EventSystem::current();
    engine::ui::InputField* field = nameInputField.get();
    BrindleMark::Menu::PlayerCustomisationMenuState* state = playerCustomisationMenuState.get();
    // The field must have been selected after the previous move as well as now, so the move that
    // arrives on the field does not leave it at once.
    const bool onField = field && lastSelectedByUIaxis.get() == &field->gameObject() &&
                         events.currentSelectedGameObject() == &field->gameObject();
    const bool gamepad = engine::InputMapper::Get().GetLastActiveControllerType() == engine::ControllerType::Joystick;
    if (onField && gamepad && (!state || state->HasNosubmenusOpened())) {
        // The neighbour is looked up first, so with nothing in that direction the editing goes on.
        // Otherwise the input is ended before the selection moves.
        if (engine::ui::Selectable* next = field->FindSelectable(DirectionOf(direction))) {
            ForceEndNameInput();
            events.SetSelectedGameObject(&next->gameObject());
        }
    }
    // Recorded on each call, whatever the controller, as the next call compares against it.
    lastSelectedByUIaxis = events.currentSelectedGameObject();
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerCustomisationUI)

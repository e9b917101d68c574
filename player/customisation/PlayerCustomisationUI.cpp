#include "player/customisation/PlayerCustomisationUI.h"

#include <cmath>

#include "core/text/TextCatalogManager.h"
#include "core/text/WordIDs.h"
#include "menus/states/PlayerCustomisationMenuState.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Utf8.h"
#include "platform/ui/EventSystem.h"

namespace {
engine::ui::MoveDirection DirectionOf(engine::Vector2 direction) {
    using engine::ui::MoveDirection;
    if (direction.x == 0 && direction.y == 0) return MoveDirection::None;
    if (std::abs(direction.x) > std::abs(direction.y))
        return direction.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return direction.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}
}  // namespace

void PlayerCustomisationUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("nameInputField", nameInputField);
}

void PlayerCustomisationUI::Awake() {
    if (!PlayerCustomisationSaver::Instance())
        engine::Log::Error("The character screen on " + gameObject().name() + " found no stored look to edit");
    remembered_ = Stored();
    if (engine::ui::InputField* field = nameInputField.get()) field->SetTextWithoutNotify(remembered_.name);
}

PlayerCustomisation& PlayerCustomisationUI::Stored() {
    PlayerCustomisationSaver* saver = PlayerCustomisationSaver::Instance();
    return saver ? saver->saveCustomisation : withoutSaver_;
}

const PlayerCustomisation& PlayerCustomisationUI::Stored() const {
    const PlayerCustomisationSaver* saver = PlayerCustomisationSaver::Instance();
    return saver ? saver->saveCustomisation : withoutSaver_;
}

bool PlayerCustomisationUI::CheckPlayerNameCorrectness(std::string& errorText) {
    using BrindleMark::WordIDs;
    using BrindleMark::TextCatalog::Manager;
    std::string& name = Stored().name;
    const size_t letters = engine::utf8::CodePointCount(name);
    if (letters < kNameLettersAtLeast) {
        errorText = Manager::GetText(WordIDs::Message_NameErrorTwoLettersAtLeast);
        return false;
    }
    if (letters > kNameLettersAtMost) {
        name = std::string(engine::utf8::Truncate(name, kNameLettersAtMost));
        if (engine::ui::InputField* field = nameInputField.get()) field->SetTextWithoutNotify(name);
        errorText = Manager::GetText(WordIDs::Message_NameErrorTwentyLettersMax);
        return true;
    }
    errorText.clear();
    return true;
}

bool PlayerCustomisationUI::MustSetSexBeforeExit() const {
    const Sex sex = Stored().sex;
    return sex != remembered_.sex || sex == Sex::Any;
}

bool PlayerCustomisationUI::HasUnconfirmedChanges() const {
    return Stored() != remembered_;
}

void PlayerCustomisationUI::ForceEndNameInput() {
    if (engine::ui::InputField* field = nameInputField.get()) {
        field->EndEdit();
        Stored().name = field->text();
    }
}

void PlayerCustomisationUI::RevertCustomisation() {
    Stored() = remembered_;
    if (engine::ui::InputField* field = nameInputField.get()) field->SetTextWithoutNotify(remembered_.name);
}

void PlayerCustomisationUI::UImove(engine::Vector2 direction) {
    if (BrindleMark::Menu::PlayerCustomisationMenuState* state = playerCustomisationMenuState.get();
        state && !state->HasNosubmenusOpened())
        return;
    engine::ui::InputField* field = nameInputField.get();
    auto& events = engine::ui::EventSystem::current();
    if (!field || events.currentSelectedGameObject() != &field->gameObject()) return;
    engine::ui::Selectable* next = field->FindSelectable(DirectionOf(direction));
    if (!next) return;
    ForceEndNameInput();
    events.SetSelectedGameObject(&next->gameObject());
}

void PlayerCustomisationUI::SetMenuState(BrindleMark::Menu::PlayerCustomisationMenuState* state) {
    playerCustomisationMenuState = state;
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerCustomisationUI)

/*
 * Drives two tutorial icons from three inputs: the trigger sensor, the Cooking skill and the
 * events of a crafting machine. The event handlers store what the machine last reported and then
 * call UpdateTutorial, which decides from the stored state alone, so events may arrive in any
 * order. Subscriptions last from OnEnable to OnDisable, and the sprite lists are gathered on the
 * first enable that finds a beginner.
 */
#include "story/hints/FireTutorial.h"

#include <string>

#include "core/constants/Tags.h"
#include "core/text/TextCatalogManager.h"
#include "core/utils/TriggerSensor.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"
#include "player/stats/Skill.h"
#include "world/interactables/InteractableServices.h"

namespace BrindleMark::Hints {

namespace {

std::vector<engine::Ref<engine::SpriteRenderer>> SpritesUnder(engine::GameObject* icon) {
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    if (icon)
        for (engine::SpriteRenderer* sprite : icon->GetComponentsInChildren<engine::SpriteRenderer>(true))
            sprites.emplace_back(sprite);
    return sprites;
}

}  // namespace

void FireTutorial::Configure(const engine::ConfigNode& fields) {
    fields.Reference("playerTriggerSensor", playerTriggerSensor);
    fields.Reference("crafting", crafting);
    fields.Reference("tutorialFoodIcon", tutorialFoodIcon);
    fields.Reference("tutorialWoodIcon", tutorialWoodIcon);
}

void FireTutorial::Awake() {
    if (Utils::TriggerSensor* sensor = playerTriggerSensor.get()) sensor->Init(this, std::string(Tags::Player));
}

// Both limits must hold: level 0 with 49 experience is a beginner, while level 0 with 50, or level
// 1 with 0, is not. UpdateTutorial asks again on each change, so the icons stop as soon as an
// update finds the skill has grown.
bool FireTutorial::IsBeginner() {
    Player* player = Player::Instance();
    Stats::CharacterStats* stats = player ? player->GetCharacterStats() : nullptr;
    if (!stats) return false;
    const Skill& cooking = stats->GetSkill(SkillName::Cooking);
    return cooking.level <= 0 && cooking.exp < kBeginnerExperience;
}

// The beginner test comes first, so an object that switches itself off here has subscribed to
// nothing and leaves listened empty.
void FireTutorial::OnEnable() {
    if (!IsBeginner()) {
        gameObject().SetActive(false);
        return;
    }
    // Gathered once and kept across later enables; sprites added under an icon afterwards are not
    // in the lists.
    if (!spritesCollected) {
        foodSprites = SpritesUnder(tutorialFoodIcon.get());
        woodSprites = SpritesUnder(tutorialWoodIcon.get());
        spritesCollected = true;
    }
    // The flags and the machine state survive a disable, but the icons start hidden and wait for
    // the next sensor or machine event.
    HideTutorial();
    if (CraftingTransformerBuildableInteractable* machine = crafting.get()) {
        machine->PlayerTriedToInteractWithObjectButNothingHappened.Subscribe(this, &FireTutorial::OnNothingHappened);
        machine->NeedFuelStateChanged.Subscribe(this, &FireTutorial::OnNeedFuel);
        machine->HasItemForProductionStateChanged.Subscribe(this, &FireTutorial::OnHasItem);
        machine->StateChanged.Subscribe(this, &FireTutorial::OnState);
        listened = machine;
    }
}

// Unsubscribes through listened rather than crafting, so the machine that was subscribed to is the
// one released even if crafting has been pointed elsewhere. Each Subscribe in OnEnable needs its
// matching line here.
void FireTutorial::OnDisable() {
    // A new enter event is needed after enabling before an icon can show again.
    inTrigger = false;
    if (CraftingTransformerBuildableInteractable* machine = listened.get()) {
        machine->PlayerTriedToInteractWithObjectButNothingHappened.Unsubscribe(this, &FireTutorial::OnNothingHappened);
        machine->NeedFuelStateChanged.Unsubscribe(this, &FireTutorial::OnNeedFuel);
        machine->HasItemForProductionStateChanged.Unsubscribe(this, &FireTutorial::OnHasItem);
        machine->StateChanged.Unsubscribe(this, &FireTutorial::OnState);
    }
    listened.reset();
}

void FireTutorial::OnSensorTriggerEnter2D(Utils::TriggerSensor&, engine::Collider2D&) {
    inTrigger = true;
    UpdateTutorial();
}

void FireTutorial::OnSensorTriggerExit2D(Utils::TriggerSensor&, engine::Collider2D&) {
    inTrigger = false;
    HideTutorial();
}

void FireTutorial::HideTutorial() {
    if (engine::GameObject* food = tutorialFoodIcon.get()) food->SetActive(false);
    if (engine::GameObject* wood = tutorialWoodIcon.get()) wood->SetActive(false);
}

// Alpha is put back to opaque only when the icon goes from inactive to active; an icon already
// showing keeps the alpha it has. The sprite references are tested one by one because the lists
// outlive this call and a sprite may be gone.
void FireTutorial::ShowIcon(engine::GameObject* icon, bool shown,
                            const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites) {
    if (!icon) return;
    if (shown && !icon->activeSelf())
        for (const auto& sprite : sprites)
            if (engine::SpriteRenderer* each = sprite.get()) {
                engine::Color color = each->color();
                color.a = 1.f;
                each->SetColor(color);
            }
    icon->SetActive(shown);
}

void FireTutorial::UpdateTutorial() {
    // An empty currentCraftingState compares unequal to any state, so this fails until OnState has
    // run. The two icons are independent: with no food and no fuel both show, and with both flags
    // false neither does.
    if (inTrigger && IsBeginner() && currentCraftingState == CraftingState::PreparingToCraft) {
        ShowIcon(tutorialFoodIcon.get(), noFoodToCookTutorialShow, foodSprites);
        ShowIcon(tutorialWoodIcon.get(), needFuelTutorialShow, woodSprites);
    } else {
        HideTutorial();
    }
}

void FireTutorial::OnNothingHappened() {
    interactables::WriteMessage(TextCatalog::Manager::GetText(WordIDs::MessageTutorial_FireCooking));
}

void FireTutorial::OnNeedFuel(bool need) {
    needFuelTutorialShow = need;
    UpdateTutorial();
}

void FireTutorial::OnHasItem(bool has) {
    // The flag is the reverse of the event: has == false turns the food icon's flag on. It starts
    // as false, so no food icon appears before the machine's first report.
    noFoodToCookTutorialShow = !has;
    UpdateTutorial();
}

void FireTutorial::OnState(CraftingState state) {
    currentCraftingState = state;
    UpdateTutorial();
}

HOLLOWMERE_REGISTER_COMPONENT(FireTutorial)

}  // namespace BrindleMark::Hints

#pragma once

#include <optional>
#include <vector>

#include "core/utils/ITriggerListener.h"
#include "items/crafting/CraftingTransformerBuildableInteractable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
namespace BrindleMark::Utils {
class TriggerSensor;
}

namespace BrindleMark::Hints {

// Shows a beginner cook, standing at a fire or stove that waits to cook, what it still needs:
// the food icon while nothing is loaded, the wood icon while it needs fuel. Past the beginner
// stage the object switches itself off the next time it is enabled. Every use of the machine
// that does nothing writes the cooking help line to the message log.
// Content fields, paths: "playerTriggerSensor" (its own sensor), "crafting" (the machine),
// "tutorialFoodIcon", "tutorialWoodIcon".
class FireTutorial : public engine::Component, public Utils::ITriggerListener {
public:
    using CraftingState = CraftingTransformerBuildableInteractable::CraftingState;
    // A cook below this experience at level 0 is a beginner.
    static constexpr int32_t kBeginnerExperience = 50;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSensorTriggerEnter2D(Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;
    void OnSensorTriggerExit2D(Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;

    // Hides both icons.
    void HideTutorial();
    // The player's Cooking skill is at level 0 and below the beginner experience; false
    // without a player.
    static bool IsBeginner();

    engine::Ref<Utils::TriggerSensor> playerTriggerSensor;
    engine::Ref<CraftingTransformerBuildableInteractable> crafting;
    engine::Ref<engine::GameObject> tutorialFoodIcon;
    engine::Ref<engine::GameObject> tutorialWoodIcon;
    bool needFuelTutorialShow = false;
    bool noFoodToCookTutorialShow = false;
    // None until the machine first reports its state: no icon shows before.
    std::optional<CraftingState> currentCraftingState;
    bool inTrigger = false;

private:
    void UpdateTutorial();
    void ShowIcon(engine::GameObject* icon, bool shown,
                  const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites);
    void OnNothingHappened();
    void OnNeedFuel(bool need);
    void OnHasItem(bool has);
    void OnState(CraftingState state);

    std::vector<engine::Ref<engine::SpriteRenderer>> woodSprites;
    std::vector<engine::Ref<engine::SpriteRenderer>> foodSprites;
    bool spritesCollected = false;
    // The machine subscribed to, which may go first.
    engine::Ref<CraftingTransformerBuildableInteractable> listened;
};

}  // namespace BrindleMark::Hints

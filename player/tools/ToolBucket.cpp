/*
 * Validation gathers the animals near the cursor and stores them; the use step then takes the
 * first cow among them and asks it for its product. Validate must therefore run before each use,
 * since the use step searches nothing itself.
 */
#include "player/tools/ToolBucket.h"

#include "core/constants/HelperMethods.h"
#include "core/constants/Layers.h"
#include "player/tools/ToolLibrary.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalEntry.h"
#include "world/interactables/InteractableServices.h"

namespace {

[[maybe_unused]] const bool registered =
    ToolLibrary::RegisterKind("ToolBucket", [] { return std::make_shared<ToolBucket>(); });

constexpr float kBoxSize = 0.3f;

}  // namespace

Tool::Validity ToolBucket::Validate(const engine::Vector3& cursorPosition, const Cell& /*cell*/,
                                    const engine::InvItemInfo& /*item*/) {
    std::vector<Animal*> found;
    BrindleMark::HelperMethods::GetComponentAtCursorBoxLocation(found, cursorPosition,
                                                                BrindleMark::Layers::ChoppableMask, kBoxSize);
    // Replaces the former list even when nothing was found, so no animal from an earlier cursor
    // position remains.
    animals.assign(found.begin(), found.end());
    // Any animal makes the target valid; whether one is a cow is only settled on use.
    return {!animals.empty(), BrindleMark::UI::CursorValidityErrorEnum::None};
}

void ToolBucket::DoBeforeUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& /*item*/,
                                          const engine::Vector3Int& /*direction*/, MovementInfo& /*movementInfo*/) {
    Animal* cow = nullptr;
    for (const engine::Ref<Animal>& animal : animals) {
        const Animal* a = animal.get();
        // A reference that yields null, or an animal without an entry, is passed over.
        const AnimalEntry* entry = a ? a->animalEntry.get() : nullptr;
        if (entry && entry->record.type == AnimalType::Cow) {
            cow = animal.get();
            break;
        }
    }
    if (!cow) return;
    // Empty when the cow gave its product, else why not (not ready, too young, a bull).
    const std::string text = cow->ProduceItemOnClick();
    // A refusal shows its text and ends here, without rumble or energy cost.
    if (!text.empty()) {
        interactables::WriteMessage(text);
        return;
    }
    SetVibration(0.2f, 0.6f);
    ConsumeEnergyOnToolSuccessfulUse();
}

/*
 * Makes a scene's chest refuse demolition: the tool gets a fixed message and Chop does nothing.
 * Save text passes to and from the saver, and without one loading is skipped and saving gives an
 * empty text.
 */
#include "world/buildables/kinds/LockedChestBuildableItem.h"

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "world/buildables/savers/LockedChestInventorySaver.h"

LockedChestBuildableItem::LockedChestBuildableItem() {
    soundOnChopping = SoundName::ChopObject;
}

std::string LockedChestBuildableItem::CantBeUsedByToolMessage() const {
    return BrindleMark::TextCatalog::Manager::GetText(BrindleMark::WordIDs::cantChopLockedChest);
}

// Left empty so that a direct call, made without asking CanBeChopped, does no damage either.
void LockedChestBuildableItem::Chop(int /*damage*/, const MovementInfo& /*movementInfo*/, IHitter* /*hitter*/) {}

void LockedChestBuildableItem::LoadData(const std::string& data) {
    if (saver) saver->LoadFromString(data);
}

std::string LockedChestBuildableItem::GetDataToSaveString() const {
    return saver ? saver->GetSaveString() : std::string();
}

void LockedChestBuildableItem::OnBuildableItemManagerFinishedInitialization() {
    buildedAtCompilationTime = true;
}

void LockedChestBuildableItem::Awake() {
    // Covers the time until the manager's hook sets the flag again.
    buildedAtCompilationTime = true;
    saver = GetComponent<LockedChestInventorySaver>();
}

HOLLOWMERE_REGISTER_COMPONENT(LockedChestBuildableItem)

/*
 * Forwards saving, loading and the removal questions of a placed object to the BuildableInfoSaver
 * on the same scene object, with a neutral answer when there is none.
 */
#include "world/buildables/savers/BuildableItemWithSaveData.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "world/buildables/savers/BuildableInfoSaver.h"

namespace {

// A saver added after this component woke is found on use as well.
BuildableInfoSaver* SaverOf(const BuildableItemWithSaveData& item) {
    if (BuildableInfoSaver* s = item.saver.get()) return s;
    // The result is not stored, so while saver is empty each call searches again.
    return item.GetComponent<BuildableInfoSaver>();
}

}  // namespace

void BuildableItemWithSaveData::Awake() {
    BuildableItemBase::Awake();
    saver = GetComponent<BuildableInfoSaver>();
}

void BuildableItemWithSaveData::LoadData(const std::string& data) {
    if (BuildableInfoSaver* s = SaverOf(*this)) s->LoadFromString(data);
}

std::string BuildableItemWithSaveData::GetDataToSaveString() const {
    BuildableInfoSaver* s = SaverOf(*this);
    return s ? s->GetSaveString() : std::string();
}

bool BuildableItemWithSaveData::CanBeChopped() const {
    // This flag outranks the saver: removal is refused even when the saver would allow it or is
    // absent.
    if (buildedAtCompilationTimeAndWontBeSaved) return false;
    BuildableInfoSaver* s = SaverOf(*this);
    return s ? s->CanBeChopped() : true;
}

std::string BuildableItemWithSaveData::CantBeUsedByToolMessage() const {
    BuildableInfoSaver* s = SaverOf(*this);
    return s ? s->CantBeUsedByToolMessage() : std::string();
}

bool BuildableItemWithSaveData::SaverRefusesRemoval() const {
    const BuildableInfoSaver* s = SaverOf(*this);
    // A missing saver gives false here, and the flag tested in CanBeChopped plays no part.
    return s && !s->CanBeChopped();
}

HOLLOWMERE_REGISTER_COMPONENT(BuildableItemWithSaveData)

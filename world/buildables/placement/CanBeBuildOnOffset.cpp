/*
 * Shifts a small object's sprite by the offset listed for the kind of host it stands on. Configure
 * loads the library and the target, Awake records where the target rests, and SetOffsetWhenBuildOn
 * adds the offset to that recorded place. Configure has to come before Awake, or there is no
 * target whose position could be recorded.
 */
#include "world/buildables/placement/CanBeBuildOnOffset.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "world/buildables/BuildableItemBase.h"

void CanBeBuildOnOffset::Configure(const engine::ConfigNode& fields) {
    const std::string library = fields.String("defaultOffsetLibrary");
    // A failed load leaves the pointer null, and the shift then treats it like a library that was
    // not set.
    if (!library.empty()) defaultOffsetLibrary = BuildableSmallItemsOffsetLibrary::Load(library);
    fields.Reference("transformToApplyOffsetTo", transformToApplyOffsetTo);
}

void CanBeBuildOnOffset::Awake() {
    if (auto* target = transformToApplyOffsetTo.get())
        initialTransformOfTransformToApplyOffsetTo = target->transform().localPosition();
}

void CanBeBuildOnOffset::SetOffsetWhenBuildOn(const BuildableItemBase& host) {
    engine::GameObject* target = transformToApplyOffsetTo.get();
    if (!target) {
        engine::Log::Warning(gameObject().name() + ": no transformToApplyOffsetTo, so it is not shifted onto " +
                             host.gameObject().name());
        return;
    }
    engine::Vector2 offset;
    if (defaultOffsetLibrary)
        offset = defaultOffsetLibrary->GetOffsetFor(host.type);
    else
        engine::Log::Warning(gameObject().name() + ": no offset library, default offset will be used");
    // Adding to the recorded start keeps repeated seating from piling up: a start of y 0.5 and an
    // offset of 0.25 give 0.75 each time.
    target->transform().SetLocalPosition(initialTransformOfTransformToApplyOffsetTo +
                                         engine::Vector3{offset.x, offset.y, 0});
    if (auto* group = target->GetComponent<engine::SortingGroup>()) group->SetSortingOrder(1);
}

HOLLOWMERE_REGISTER_COMPONENT(CanBeBuildOnOffset)

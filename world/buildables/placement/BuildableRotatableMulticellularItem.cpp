/*
 * Shows one of four authored variants of an object, with its collider, for a given facing.
 * Configure reads the references and the authored facing, Start applies that facing if none has
 * been set yet, and ApplyDirection does the switching. A variant may lack its object or its
 * collider, as null references are skipped.
 */
#include "world/buildables/placement/BuildableRotatableMulticellularItem.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider2D.h"

void BuildableRotatableMulticellularItem::ApplyDirection(Direction facing) {
    direction = facing;
    struct Variant {
        Direction facing;
        engine::GameObject* object;
        engine::Collider2D* collider;
    };
    const Variant variants[] = {
        {Direction::Up, up.get(), chopColliderUp.get()},
        {Direction::Down, down.get(), chopColliderDown.get()},
        {Direction::Left, left.get(), chopColliderLeft.get()},
        {Direction::Right, right.get(), chopColliderRight.get()},
    };
    // Everything goes off before anything goes on, so facings may share an object. In a single
    // pass, one shared by Left and Right would be switched on by the Left row and off again by the
    // Right row.
    for (const Variant& v : variants) {
        if (v.object) v.object->SetActive(false);
        if (v.collider) v.collider->SetEnabled(false);
    }
    for (const Variant& v : variants) {
        if (v.facing != facing) continue;
        if (v.object) v.object->SetActive(true);
        if (v.collider) v.collider->SetEnabled(true);
    }
    // Raised last, so listeners find the direction and the variants already switched.
    DirectionChanged.Raise();
}

void BuildableRotatableMulticellularItem::Configure(const engine::ConfigNode& fields) {
    BuildableItemWithSaveData::Configure(fields);
    fields.Reference("left", left);
    fields.Reference("right", right);
    fields.Reference("up", up);
    fields.Reference("down", down);
    fields.Reference("chopColliderLeft", chopColliderLeft);
    fields.Reference("chopColliderRight", chopColliderRight);
    fields.Reference("chopColliderUp", chopColliderUp);
    fields.Reference("chopColliderDown", chopColliderDown);
    if (fields.Has("authoredDirection")) {
        const std::string text = fields.String("authoredDirection");
        if (const auto facing = TryParseDirection(text))
            authoredDirection = *facing;
        else
            engine::Log::Error(gameObject().name() + ": unknown authored direction \"" + text + "\"");
    }
}

void BuildableRotatableMulticellularItem::Start() {
    // A facing applied before Start wins over the authored one.
    if (direction == Direction::None && authoredDirection != Direction::None) ApplyDirection(authoredDirection);
}

HOLLOWMERE_REGISTER_COMPONENT(BuildableRotatableMulticellularItem)

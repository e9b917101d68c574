/*
 * Shows the chair's facing with one sprite per renderer and seats the player on the pivot of the
 * faced side. Interact hands that pivot to the player's sitting behaviour and, once sitting has
 * begun, subscribes to its StopedSitting event, sets occupied_ and marks the seat taken.
 * PlayerStoppedSitting answers the event and takes these steps back. OnDestroy reads occupied_ to
 * learn whether a subscription may still be open.
 */
#include "world/seats/PlayerSittingOnChairInteractable.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Player.h"
#include "player/sitting/PlayerSittingBehaviour.h"
#include "world/seats/SeatSupport.h"

namespace {
// The result keeps the order of the paths, because SetSprite pairs sprite i with renderer i.
std::vector<engine::SpriteRef> SpritesOf(const engine::ConfigNode& fields, const std::string& key) {
    std::vector<engine::SpriteRef> sprites;
    for (const std::string& path : fields.StringList(key)) sprites.push_back(engine::Sprites::Find(path));
    return sprites;
}
}  // namespace

void PlayerSittingOnChairInteractable::Configure(const engine::ConfigNode& fields) {
    ItemInteractableWithTriggerSensor::Configure(fields);
    fields.Reference("sittingItemSortingGroup", sittingItemSortingGroup);
    fields.ReferenceList("spriteRenderers", spriteRenderers);
    fields.Reference("sittingPivotLeft", sittingPivotLeft);
    fields.Reference("sittingPivotRight", sittingPivotRight);
    fields.Reference("sittingPivotUp", sittingPivotUp);
    fields.Reference("sittingPivotDown", sittingPivotDown);
    downRotationSprites = SpritesOf(fields, "downRotationSprites");
    leftRotationSprites = SpritesOf(fields, "leftRotationSprites");
    upRotationSprites = SpritesOf(fields, "upRotationSprites");
    rightRotationSprites = SpritesOf(fields, "rightRotationSprites");
    // Without the field, or with an unknown word, the facing stays as it was, which is Down for a
    // new chair.
    if (fields.Has("rotationDirection")) {
        const std::string text = fields.String("rotationDirection");
        if (const auto direction = TryParseDirection(text))
            rotationDirection = *direction;
        else
            engine::Log::Error("PlayerSittingOnChairInteractable: unknown direction \"" + text + "\"");
    }
}

void PlayerSittingOnChairInteractable::Awake() {
    ItemInteractableWithTriggerSensor::Awake();
    if (!sittingItemSortingGroup) sittingItemSortingGroup = GetComponentInParent<engine::SortingGroup>();
    // Configure only stores the facing, so the matching sprites are first applied here.
    SetSprite(rotationDirection);
}

void PlayerSittingOnChairInteractable::SetRotationDirection(Direction direction) {
    rotationDirection = direction;
    SetSprite(direction);
}

void PlayerSittingOnChairInteractable::SetSprite(Direction dir) {
    const std::vector<engine::SpriteRef>* sprites = nullptr;
    switch (dir) {
        case Direction::Up:
            sprites = &upRotationSprites;
            break;
        case Direction::Right:
            sprites = &rightRotationSprites;
            break;
        case Direction::Left:
            sprites = &leftRotationSprites;
            break;
        case Direction::Down:
            sprites = &downRotationSprites;
            break;
        // A direction without a sprite list, such as None, leaves the current sprites in place.
        default:
            return;
    }
    // A shorter sprite list than renderers is a content slip: the remaining parts keep theirs.
    for (size_t i = 0; i < spriteRenderers.size() && i < sprites->size(); ++i)
        if (spriteRenderers[i]) spriteRenderers[i]->SetSprite((*sprites)[i]);
}

void PlayerSittingOnChairInteractable::Interact() {
    if (!inTrigger) return;
    PlayerSittingBehaviour* behaviour = seats::SittingBehaviour();
    if (!behaviour) return;
    // At most one of the four gets a value: facing Left, only left is filled, and a missing pivot
    // leaves that one empty too.
    std::optional<engine::Vector3> left, right, up, down;
    switch (rotationDirection) {
        case Direction::Left:
            left = seats::PositionOf(sittingPivotLeft);
            break;
        case Direction::Right:
            right = seats::PositionOf(sittingPivotRight);
            break;
        case Direction::Up:
            up = seats::PositionOf(sittingPivotUp);
            break;
        case Direction::Down:
            down = seats::PositionOf(sittingPivotDown);
            break;
        default:
            break;
    }
    // A refused start returns before anything has changed, so the chair keeps its icon and order
    // and no subscription is left behind.
    if (!behaviour->StartSitting(left, right, up, down)) return;
    SatOnChair.Raise();
    behaviour->StopedSitting.Subscribe(this, &PlayerSittingOnChairInteractable::PlayerStoppedSitting);
    occupied_ = true;
    seats::MarkOccupied(sittingItemSortingGroup.get(), iconInteractable.get(), true);
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

void PlayerSittingOnChairInteractable::PlayerStoppedSitting() {
    // Interact subscribes anew at each successful sitting, so the old subscription has to go
    // before the next one.
    if (auto* behaviour = seats::SittingBehaviour())
        behaviour->StopedSitting.Unsubscribe(this, &PlayerSittingOnChairInteractable::PlayerStoppedSitting);
    occupied_ = false;
    seats::MarkFree(sittingItemSortingGroup.get(), iconInteractable.get());
}

void PlayerSittingOnChairInteractable::OnDestroy() {
    if (!occupied_) return;
    // The player is reached directly, since seats::SittingBehaviour would log an error when the
    // player is already gone during teardown.
    Player* player = Player::Instance();
    if (engine::IsAlive(player) && player->sittingBehaviour)
        player->sittingBehaviour->StopedSitting.Unsubscribe(this,
                                                            &PlayerSittingOnChairInteractable::PlayerStoppedSitting);
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerSittingOnChairInteractable)

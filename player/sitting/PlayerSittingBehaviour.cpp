/*
 * Puts the player on a seat, turns them there and stands them up again. StartSitting stores the
 * standing position, the seat's places and the item in hand, then switches the game mode, and
 * StopSitting undoes this from the stored values. Whether the player is seated is read from the
 * game mode and not kept in a flag of its own. A forced sleep also ends the sitting, through the
 * event that Init subscribes to and OnDestroy leaves.
 */
#include "player/sitting/PlayerSittingBehaviour.h"

#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider2D.h"
#include "player/Player.h"
#include "player/input/InputCategories.h"

void PlayerSittingBehaviour::Configure(const engine::ConfigNode& fields) {
    fields.Reference("antiClickPanel", antiClickPanel);
}

void PlayerSittingBehaviour::Init(Player* player) {
    m_player = player;
    // A repeated call replaces the player but does not subscribe a second time.
    if (listening_) return;
    listening_ = true;
    EventHandler::PlayerForcedToSleep.Subscribe(this, &PlayerSittingBehaviour::PlayerSittingInterruption);
}

void PlayerSittingBehaviour::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    EventHandler::PlayerForcedToSleep.Unsubscribe(this, &PlayerSittingBehaviour::PlayerSittingInterruption);
}

void PlayerSittingBehaviour::PlayerSittingInterruption() {
    if (IsSitting()) StopSitting();
}

// Without input categories there is no mode to read, and the answer is false.
bool PlayerSittingBehaviour::IsSitting() const {
    const auto* categories = GetComponent<InputCategories>();
    return categories && categories->CurrentGameMode() == GameMode::PlayerSitOnChair;
}

std::optional<engine::Vector3>* PlayerSittingBehaviour::PivotOf(Direction side) {
    switch (side) {
        case Direction::Left:
            return &left_;
        case Direction::Right:
            return &right_;
        case Direction::Up:
            return &up_;
        case Direction::Down:
            return &down_;
        default:
            return nullptr;
    }
}

bool PlayerSittingBehaviour::StartSitting(std::optional<engine::Vector3> left, std::optional<engine::Vector3> right,
                                          std::optional<engine::Vector3> up, std::optional<engine::Vector3> down) {
    if (IsSitting()) return false;
    if (!left && !right && !up && !down) {
        engine::Log::Error("A seat without places to sit was used; the player stays standing");
        return false;
    }
    positionBeforeSit_ = transform().position();
    left_ = left;
    right_ = right;
    up_ = up;
    down_ = down;
    // SetDirection falls back on these two values, so they must be filled before it is called
    // below.
    startDirectionPosition_ = positionBeforeSit_;
    startDirectionToSit_ = Direction::None;
    const std::pair<Direction, std::optional<engine::Vector3>*> sides[] = {
        {Direction::Left, &left_}, {Direction::Right, &right_}, {Direction::Up, &up_}, {Direction::Down, &down_}};
    // Later sides overwrite earlier ones: a seat with places left and up seats the player at up.
    for (const auto& [side, pivot] : sides) {
        if (!pivot->has_value()) continue;
        startDirectionPosition_ = **pivot;
        startDirectionToSit_ = side;
    }
    facing_ = SetDirection(startDirectionToSit_);
    if (Player* player = m_player.get()) lastItemInfo = player->ClearItemInfo();
    ChangeGameMode(GameMode::PlayerSitOnChair);
    if (antiClickPanel) antiClickPanel->SetActive(true);
    return true;
}

// On a seat with places left and up, entered at up, turning left moves the player to the left
// place, while turning right finds no place and returns to up.
Direction PlayerSittingBehaviour::SetDirection(Direction direction) {
    engine::Vector3 position = startDirectionPosition_;
    Direction result = startDirectionToSit_;
    if (const auto* pivot = PivotOf(direction); pivot && pivot->has_value()) {
        position = **pivot;
        result = direction;
    }
    // The collider stays off while seated, so that the furniture does not push the player out of
    // the place.
    SetPlayerColliderEnabled(false);
    transform().SetPosition(position);
    if (result != Direction::None) facing_ = result;
    return result;
}

void PlayerSittingBehaviour::StopSitting() {
    // Standing up when not seated would teleport the player to a stale spot.
    if (!IsSitting()) return;
    // The player leaves the seat before the collider comes back on, so the two do not overlap.
    transform().SetPosition(positionBeforeSit_);
    SetPlayerColliderEnabled(true);
    ChangeGameMode(GameMode::Default);
    // The stored item is cleared before it is handed back, so it cannot be returned twice.
    const engine::InvItemInfo item = lastItemInfo;
    lastItemInfo = engine::InvItemInfo::None();
    if (Player* player = m_player.get(); player && !item.IsNone()) player->SetSelectedInInventoryItem(item);
    if (antiClickPanel) antiClickPanel->SetActive(false);
    // Raised last: listeners find the player standing, with mode and item restored.
    StopedSitting.Raise();
}

void PlayerSittingBehaviour::ChangeGameMode(GameMode mode) {
    if (auto* categories = GetComponent<InputCategories>())
        categories->ChangeGameMode(mode);
    else
        engine::Log::Error("The seated player has no input categories; the game mode stays as it is");
}

void PlayerSittingBehaviour::SetPlayerColliderEnabled(bool enabled) {
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerSittingBehaviour)

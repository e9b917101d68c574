#pragma once

#include <optional>

#include "core/events/Event.h"
#include "core/types/Direction.h"
#include "core/types/GameMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvItemInfo.h"

class Player;
namespace engine {
class GameObject;
}

// Seats the player on world furniture and stands it up again.
// Content fields: "antiClickPanel" (path of the panel that swallows clicks while seated).
class PlayerSittingBehaviour : public engine::Component {
public:
    engine::Ref<engine::GameObject> antiClickPanel;

    // Once, by the player when it is created: a forced sleep stands a seated player up.
    void Init(Player* player);
    // Stands up when the player is seated.
    void PlayerSittingInterruption();

    // False while already seated, and (logged) for a seat that offers no place. Otherwise empties
    // the hand and seats the player at the last given position in the order left, right, up,
    // down, facing that side.
    bool StartSitting(std::optional<engine::Vector3> left, std::optional<engine::Vector3> right,
                      std::optional<engine::Vector3> up, std::optional<engine::Vector3> down);
    // Turns while seated: to a side with a position, else back to the seat's own side.
    // Returns the facing that results.
    Direction SetDirection(Direction direction);
    // Back where the player stood, mode Default, the item that was in hand back in it; then
    // StopedSitting.
    void StopSitting();

    bool IsSitting() const;
    Direction facing() const { return facing_; }

    Event<> StopedSitting;

    void Configure(const engine::ConfigNode& fields) override;
    void OnDestroy() override;

    const engine::InvItemInfo& LastItemInfo() const { return lastItemInfo; }

private:
    std::optional<engine::Vector3>* PivotOf(Direction side);
    void SetPlayerColliderEnabled(bool enabled);
    void ChangeGameMode(GameMode mode);

    engine::Vector3 positionBeforeSit_{};
    std::optional<engine::Vector3> left_, right_, up_, down_;
    engine::Vector3 startDirectionPosition_{};
    Direction startDirectionToSit_ = Direction::None;
    Direction facing_ = Direction::Down;
    engine::InvItemInfo lastItemInfo;
    engine::Ref<Player> m_player;
    bool listening_ = false;
};

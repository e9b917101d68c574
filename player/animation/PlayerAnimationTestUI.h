#pragma once

#include <functional>

#include "core/types/Direction.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

struct MovementInfo;
class PlayerAnimationTest;
namespace engine::ui {
class Button;
}

// The developer panel's buttons: each gives the test component a fresh record with one setting.
class PlayerAnimationTestUI : public engine::Component {
public:
    // Each button by its field name (a path), and "playerTest" (path of the PlayerAnimationTest).
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    engine::Ref<engine::ui::Button> idleDown, idleUp, idleRight;
    engine::Ref<engine::ui::Button> walkDown, walkUp, walkRight;
    engine::Ref<engine::ui::Button> runDown, runUp, runRight, runLeft;
    engine::Ref<engine::ui::Button> usingToolDown, usingToolUp, usingToolRight;
    engine::Ref<engine::ui::Button> swingingDown, swingingUp, swingingRight;
    engine::Ref<engine::ui::Button> liftingDown, liftingUp, liftingRight;
    engine::Ref<engine::ui::Button> pickingDown, pickingUp, pickingRight;
    engine::Ref<PlayerAnimationTest> playerTest;

private:
    void Wire(const engine::Ref<engine::ui::Button>& button, Direction facing,
              std::function<void(MovementInfo&)> setting);
};

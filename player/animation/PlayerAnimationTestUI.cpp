#include "player/animation/PlayerAnimationTestUI.h"

#include "platform/engine/Content.h"
#include "platform/ui/Button.h"
#include "player/animation/PlayerAnimationTest.h"
#include "player/movement/MovementInfo.h"

HOLLOWMERE_REGISTER_COMPONENT(PlayerAnimationTestUI)

void PlayerAnimationTestUI::Configure(const engine::ConfigNode& fields) {
    const std::pair<const char*, engine::Ref<engine::ui::Button>*> buttons[] = {
        {"idleDown", &idleDown},
        {"idleUp", &idleUp},
        {"idleRight", &idleRight},
        {"walkDown", &walkDown},
        {"walkUp", &walkUp},
        {"walkRight", &walkRight},
        {"runDown", &runDown},
        {"runUp", &runUp},
        {"runRight", &runRight},
        {"runLeft", &runLeft},
        {"usingToolDown", &usingToolDown},
        {"usingToolUp", &usingToolUp},
        {"usingToolRight", &usingToolRight},
        {"swingingDown", &swingingDown},
        {"swingingUp", &swingingUp},
        {"swingingRight", &swingingRight},
        {"liftingDown", &liftingDown},
        {"liftingUp", &liftingUp},
        {"liftingRight", &liftingRight},
        {"pickingDown", &pickingDown},
        {"pickingUp", &pickingUp},
        {"pickingRight", &pickingRight},
    };
    for (const auto& [key, button] : buttons) fields.Reference(key, *button);
    fields.Reference("playerTest", playerTest);
}

void PlayerAnimationTestUI::Wire(const engine::Ref<engine::ui::Button>& button,
                                 std::function<void(MovementInfo&)> setting) {
    if (!button) return;
    button->onClick.AddListener([this, setting = std::move(setting)] {
        if (!playerTest) return;
        MovementInfo fresh;
        setting(fresh);
        playerTest->movementInfo = fresh;
    });
}

void PlayerAnimationTestUI::Start() {
    Wire(idleDown, [](MovementInfo& m) { m.idleDown = true; });
    Wire(idleUp, [](MovementInfo& m) { m.idleUp = true; });
    Wire(idleRight, [](MovementInfo& m) { m.idleRight = true; });
    Wire(walkDown, [](MovementInfo& m) { m.isWalking = true, m.yInput = -1; });
    Wire(walkUp, [](MovementInfo& m) { m.isWalking = true, m.yInput = 1; });
    Wire(walkRight, [](MovementInfo& m) { m.isWalking = true, m.xInput = 1; });
    Wire(runDown, [](MovementInfo& m) { m.isRunning = true, m.yInput = -1; });
    Wire(runUp, [](MovementInfo& m) { m.isRunning = true, m.yInput = 1; });
    Wire(runRight, [](MovementInfo& m) { m.isRunning = true, m.xInput = 1; });
    Wire(runLeft, [](MovementInfo& m) { m.isRunning = true, m.xInput = -1; });
    Wire(usingToolDown, [](MovementInfo& m) { m.isUsingToolDown = true; });
    Wire(usingToolUp, [](MovementInfo& m) { m.isUsingToolUp = true; });
    Wire(usingToolRight, [](MovementInfo& m) { m.isUsingToolRight = true; });
    Wire(swingingDown, [](MovementInfo& m) { m.isSwingingToolDown = true; });
    Wire(swingingUp, [](MovementInfo& m) { m.isSwingingToolUp = true; });
    Wire(swingingRight, [](MovementInfo& m) { m.isSwingingToolRight = true; });
    Wire(liftingDown, [](MovementInfo& m) { m.isLiftingToolDown = true; });
    Wire(liftingUp, [](MovementInfo& m) { m.isLiftingToolUp = true; });
    Wire(liftingRight, [](MovementInfo& m) { m.isLiftingToolRight = true; });
    // The record has one pulling trigger; the facing chooses which picking clip plays.
    Wire(pickingDown, [](MovementInfo& m) { m.pullUp = true, m.direction = Direction::Down; });
    Wire(pickingUp, [](MovementInfo& m) { m.pullUp = true, m.direction = Direction::Up; });
    Wire(pickingRight, [](MovementInfo& m) { m.pullUp = true, m.direction = Direction::Right; });
}

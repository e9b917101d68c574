/*
 * Turns clicks on the developer panel into movement records. Configure resolves the buttons and
 * the test component, then Start attaches one listener to each button it has. A click builds a new
 * record and stores it in the test component, which publishes it in its own Update and afterwards
 * clears the one-frame triggers. The panel itself never touches an animator.
 */
#include "player/animation/PlayerAnimationTestUI.h"

#include "platform/engine/Content.h"
#include "platform/ui/Button.h"
#include "player/animation/PlayerAnimationTest.h"
#include "player/movement/MovementInfo.h"

HOLLOWMERE_REGISTER_COMPONENT(PlayerAnimationTestUI)

void PlayerAnimationTestUI::Configure(const engine::ConfigNode& fields) {
    // Ties each configuration key to the field it fills. A new button needs an entry here and a
    // Wire call in Start; without the entry its reference stays empty and Wire skips it.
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

// Attaches a click handler that stores a record with the given facing and one setting applied.
void PlayerAnimationTestUI::Wire(const engine::Ref<engine::ui::Button>& button, Direction facing,
                                 std::function<void(MovementInfo&)> setting) {
    // A panel may lack some of the buttons; the others still work.
    if (!button) return;
    // The setting is moved into the listener because it is called at each click, long after Wire
    // has returned.
    button->onClick.AddListener([this, facing, setting = std::move(setting)] {
        // Looked up at the click and not while wiring, so the test component may be absent when
        // Start runs.
        if (!playerTest) return;
        // Starting from defaults keeps an earlier click out of this one: after Run Down, Idle Up
        // must not still carry isRunning or a yInput of -1.
        MovementInfo fresh;
        fresh.direction = facing;
        setting(fresh);
        // Replaces the whole record; the animators see it when the test component next publishes.
        playerTest->movementInfo = fresh;
    });
}

// The animators read the facing, not the input: every button faces the way it names, or the
// graph would turn the character back to its last facing.
void PlayerAnimationTestUI::Start() {
    // The idle flags are one-frame triggers, so they go out once and are then cleared by the test
    // component.
    Wire(idleDown, Direction::Down, [](MovementInfo& m) { m.idleDown = true; });
    Wire(idleUp, Direction::Up, [](MovementInfo& m) { m.idleUp = true; });
    Wire(idleRight, Direction::Right, [](MovementInfo& m) { m.idleRight = true; });
    // Walking and running are states that the test component does not clear, so they are published
    // every frame until another button replaces the record. The input agrees with the facing: -1
    // is down or left, 1 is up or right.
    Wire(walkDown, Direction::Down, [](MovementInfo& m) { m.isWalking = true, m.yInput = -1; });
    Wire(walkUp, Direction::Up, [](MovementInfo& m) { m.isWalking = true, m.yInput = 1; });
    Wire(walkRight, Direction::Right, [](MovementInfo& m) { m.isWalking = true, m.xInput = 1; });
    Wire(runDown, Direction::Down, [](MovementInfo& m) { m.isRunning = true, m.yInput = -1; });
    Wire(runUp, Direction::Up, [](MovementInfo& m) { m.isRunning = true, m.yInput = 1; });
    Wire(runRight, Direction::Right, [](MovementInfo& m) { m.isRunning = true, m.xInput = 1; });
    Wire(runLeft, Direction::Left, [](MovementInfo& m) { m.isRunning = true, m.xInput = -1; });
    // Using, swinging and lifting a tool are one-frame triggers with a flag per direction, so flag
    // and facing have to name the same side.
    Wire(usingToolDown, Direction::Down, [](MovementInfo& m) { m.isUsingToolDown = true; });
    Wire(usingToolUp, Direction::Up, [](MovementInfo& m) { m.isUsingToolUp = true; });
    Wire(usingToolRight, Direction::Right, [](MovementInfo& m) { m.isUsingToolRight = true; });
    Wire(swingingDown, Direction::Down, [](MovementInfo& m) { m.isSwingingToolDown = true; });
    Wire(swingingUp, Direction::Up, [](MovementInfo& m) { m.isSwingingToolUp = true; });
    Wire(swingingRight, Direction::Right, [](MovementInfo& m) { m.isSwingingToolRight = true; });
    Wire(liftingDown, Direction::Down, [](MovementInfo& m) { m.isLiftingToolDown = true; });
    Wire(liftingUp, Direction::Up, [](MovementInfo& m) { m.isLiftingToolUp = true; });
    Wire(liftingRight, Direction::Right, [](MovementInfo& m) { m.isLiftingToolRight = true; });
    // The record has one pulling trigger; the facing chooses which picking clip plays.
    Wire(pickingDown, Direction::Down, [](MovementInfo& m) { m.pullUp = true; });
    // Sets the same flag as picking down; only the facing differs.
    Wire(pickingUp, Direction::Up, [](MovementInfo& m) { m.pullUp = true; });
    Wire(pickingRight, Direction::Right, [](MovementInfo& m) { m.pullUp = true; });
}

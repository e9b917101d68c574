#pragma once

#include "core/audio/SoundName.h"
#include "core/events/Event.h"
#include "core/scenes/SceneName.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

// A door: when the player's collider walks into this trigger, the game switches to the door's
// scene and puts the player at the centre of the target cell. A door whose target is
// BuildingRuntimeScene leads into the interior of the building it belongs to.
// Content fields: "sceneNameGoto" (member name or number), "scenePositionGoto" ([x, y, z], the
// target cell), "soundOnTeleport" (member name; None plays nothing).
class SceneTeleport : public engine::Component {
public:
    SceneName sceneNameGoto = SceneName::Scene1_Farm;
    engine::Vector3 scenePositionGoto{};
    SoundName soundOnTeleport = SoundName::None;

    // Raised after every counted entry, also when the switch itself was refused.
    Event<> PlayerEntered;

    SceneName SceneNameGoto() const { return sceneNameGoto; }
    // The door leads to scene; the target cell is pos moved half a cell along dir.
    void Set(SceneName scene, engine::Vector3 pos, engine::Vector3 dir);
    bool Entered() const { return entered; }

    void Configure(const engine::ConfigNode& fields) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    static bool IsPlayer(const engine::Collider2D& other);

    // Set on a counted entry, cleared when the player leaves: standing in the door asks once.
    bool entered = false;
};

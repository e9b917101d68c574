#pragma once

#include "core/scenes/SceneName.h"
#include "platform/animation/AnimationClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "villagers/npc/NPCMovement.h"
#include "villagers/npc/NPCPath.h"

namespace BrindleMark::AStar2D {

class AStar;

// A driver for trying paths by hand: setting moveNPC sends the villager to the cell.
// Content: {"type": "AStarTest", "aStar": "<object>", "npcPath": "<villager>", "moveNPC": false,
//           "sceneName": "Scene2_Town", "finishPosition": [x, y],
//           "idleDownAnimationClip": "Sheet/Clip", "eventAnimationClip": "Sheet/Clip"}
class AStarTest : public engine::Component {
public:
    engine::Ref<AStar> aStar;
    engine::Ref<NPC::NPCPath> npcPath;
    bool moveNPC = false;
    SceneName sceneName = SceneName::Scene1_Farm;
    engine::Vector2Int finishPosition;
    engine::ClipRef idleDownAnimationClip;
    engine::ClipRef eventAnimationClip;
    engine::Ref<NPC::NPCMovement> npcMovement;

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void Update() override;
};

}  // namespace BrindleMark::AStar2D

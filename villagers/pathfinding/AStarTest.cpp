/*
 * Sends one villager to a set cell when a flag is raised. Configure reads the scene, cell and
 * clips, Start gives the villager's movement its facing and clip for the destination, and Update
 * turns the flag into a schedule event that it hands to the villager's NPCPath.
 */
#include "villagers/pathfinding/AStarTest.h"

#include <memory>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "villagers/pathfinding/AStar.h"

namespace BrindleMark::AStar2D {

HOLLOWMERE_REGISTER_COMPONENT(AStarTest)

void AStarTest::Configure(const engine::ConfigNode& fields) {
    fields.Reference("aStar", aStar);
    fields.Reference("npcPath", npcPath);
    moveNPC = fields.Bool("moveNPC", moveNPC);
    const std::string scene = fields.String("sceneName");
    // An unknown name is logged and an empty one passes silently; both keep the scene set before,
    // Scene1_Farm by default.
    if (const auto parsed = TryParseSceneName(scene))
        sceneName = *parsed;
    else if (!scene.empty())
        engine::Log::Error("AStarTest: \"" + scene + "\" names no scene");
    finishPosition = fields.Vec2Int("finishPosition");
    idleDownAnimationClip = engine::AnimationClips::Find(fields.String("idleDownAnimationClip"));
    eventAnimationClip = engine::AnimationClips::Find(fields.String("eventAnimationClip"));
}

void AStarTest::Start() {
    if (!npcPath) return;
    npcMovement = npcPath->GetComponent<NPC::NPCMovement>();
    if (!npcMovement) return;
    npcMovement->npcFacingDirectionAtDestination = Direction::Down;
    npcMovement->npcTargetAnimationClip = idleDownAnimationClip;
}

void AStarTest::Update() {
    if (!moveNPC) return;
    // Lowered before the villager is checked, so one raise gives at most one request and is spent
    // even without a villager.
    moveNPC = false;
    if (!npcPath) return;
    auto event = std::make_shared<const NPC::NPCScheduleEvent>(0, 0, 0, 0, Weather::None, Season::None, sceneName,
                                                               GridCoordinate(finishPosition.x, finishPosition.y),
                                                               eventAnimationClip, Direction::None);
    npcPath->BuildPath(event, false);
}

}  // namespace BrindleMark::AStar2D

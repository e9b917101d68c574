#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/scenes/SceneName.h"
#include "platform/engine/Math.h"
#include "story/stories/StorySteps.h"
#include "world/buildables/BuildableItemType.h"

class SceneTeleport;
class PlayerSittingOnChairInteractable;
class WeatherSettings;

namespace engine {
class CameraRig;
class Collider2D;
}  // namespace engine

namespace BrindleMark::Story {

// A scene object a step names by path, found when the step starts: "Name/Child" inside the story
// object first, then among the roots of the loaded scenes; inactive objects count.
engine::GameObject* FindStoryObject(const engine::Component& step, const std::string& path);

// Instant kinds that change the world around the player.

class StoryStepActivateDeactivateGOs : public StoryStep {
public:
    // "activateGOs", "deactivateGOs": lists of object paths.
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;

    std::vector<std::string> activateGOs;
    std::vector<std::string> deactivateGOs;
};

// Locks every active door for part of a story, and gives back exactly those doors.
class StoryStepActivateDeactivateTeleports : public StoryStep {
public:
    // "activate" (bool), "teleportsFrom": the path of the object whose step hid the doors.
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;
    // The doors this step hid; empty before it ran.
    const std::vector<engine::Ref<SceneTeleport>>& GetTeleports() const { return sceneTeleports; }
    bool Ran() const { return ran_; }

    bool activate = false;
    engine::Ref<StoryStepActivateDeactivateTeleports> teleportsFrom;
    std::vector<engine::Ref<SceneTeleport>> sceneTeleports;

private:
    bool ran_ = false;
};

class StoryStepPlaceGameobjectAtPositionAndEnableTrigger : public StoryStep {
public:
    // "transformPositionToSet", "objectToPlace", "enableTrigger" (the object with the collider): paths.
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;

    std::string transformPositionToSet;
    std::string objectToPlace;
    std::string enableTrigger;
};

// The prepared spots of a story; not a step.
class StoryStepReferenceInfo : public engine::Component {
public:
    // One prepared spot: the marker whose distance to the player chooses it.
    struct ReferencesInfo {
        engine::Ref<engine::GameObject> closestTransformCandidates;
    };

    // "referencesInfo": a list of {"closestTransformCandidates": path}.
    void Configure(const engine::ConfigNode& fields) override;
    // The spot nearest the player, the first of equal ones; none when the list is empty.
    const ReferencesInfo* FindClosestToPlayerPointAndGetReferencesForThatPoint() const;

    std::vector<ReferencesInfo> referencesInfo;
};

class StoryStepSpawnGameObjectsOnClosestToPlayerReferenceInfo : public StoryStep {
public:
    // "storyStepReferenceInfo": a path; "packOfGameobjectsToSpawn": a template name.
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;

    engine::Ref<StoryStepReferenceInfo> storyStepReferenceInfo;
    std::string packOfGameobjectsToSpawn;
};

class StoryStepChangeWeather : public StoryStep {
public:
    // "weatherSettings": the path of the object holding the set-up.
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;

    std::string weatherSettings;
};

// Points the follow camera at another object until a step of the story finishes.
class StoryStepChangeCameraFollowTransform : public StoryStep {
public:
    // "followTransform": an object path; "followTillThisStoryStep": the path of the step's object.
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;
    void ReturnCameraToPlayer();

    std::string followTransform;
    engine::Ref<StoryStep> followTillThisStoryStep;
    engine::Ref<engine::CameraRig> cam;

protected:
    // An interrupted story gives the camera back to the player.
    void OnDestroy() override;

private:
    bool subscribed_ = false;
    // Set while the camera is on the target; a camera already given back is not taken again.
    bool holding_ = false;
};

// Asks for a switch to another scene and goes on at once, without waiting for it.
class StoryStepTeleportToScene : public StoryStep {
public:
    // "sceneNameGoto" (member name), "scenePositionGoto" ([x, y, z], the target cell).
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;

    SceneName sceneNameGoto = SceneName::Scene1_Farm;
    engine::Vector3 scenePositionGoto{};
};

class StoryStepTeleportPlayerToPoint : public StoryStep {
public:
    // "position" ([x, y]).
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;

    engine::Vector2 position{};
};

// Turns the computer chair to face down.
class StoryStepSetUpComputerChair : public StoryStep {
public:
    // "playerSittingOnChairInteractable": the chair's object path.
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;

    std::string playerSittingOnChairInteractable;
};

// A branch on whether a building of a purpose stands in the current scene.
class StoryHasBuildablePurposeOnScene : public StoryStep {
public:
    // "buildableItemPurpose" (member name).
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;
    // What to do when one was found, and when none was.
    virtual std::pair<std::function<void()>, std::function<void()>> GetActionCallback() = 0;

    BuildableItemPurpose buildableItemPurpose = BuildableItemPurpose::Building;
};

// Ends the story, counted as finished, when a building of the purpose already stands.
class StoryStepPlayerAlreadyHasHouseOnScene : public StoryHasBuildablePurposeOnScene {
public:
    std::pair<std::function<void()>, std::function<void()>> GetActionCallback() override;
};

// The same branch on buildables of one type.
class StoryStepHasBuildable : public StoryStep {
public:
    // "buildable" (member name).
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;
    virtual std::pair<std::function<void()>, std::function<void()>> GetActionCallback() = 0;

    BuildableItemType buildable{};
};

}  // namespace BrindleMark::Story

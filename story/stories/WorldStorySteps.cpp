/*
 * Changes the world on behalf of a story: it shows, hides, places and spawns objects, sets weather
 * and camera, moves the player, and can end a story when a certain building already stands. Each
 * StartStep here does its work and reports finished in the same call, even if a target is missing,
 * so the story goes on past a path that leads nowhere. Many targets are kept as path strings and
 * looked up through FindStoryObject only when the step runs. Some steps work in pairs: one shows
 * the doors another hid, one spawns at the marker another picks, and the camera step gives the
 * camera back when a watched step finishes.
 */
#include "story/stories/WorldStorySteps.h"

#include <limits>

#include "core/scenes/SceneControllerManager.h"
#include "core/scenes/SceneTeleport.h"
#include "platform/camera/CameraRig.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "player/Player.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/seats/PlayerSittingOnChairInteractable.h"
#include "world/weather/WeatherManager.h"
#include "world/weather/WeatherSettings.h"

namespace BrindleMark::Story {

namespace {

// A spawn request lands on the centre of the target cell.
constexpr float kCellCentre = 0.5f;

// Null while there is no player, so callers that use the object must test it.
engine::GameObject* PlayerObject() {
    Player* player = Player::Instance();
    return player ? &player->gameObject() : nullptr;
}

// An empty path means the field was left out and gives null without a log; only a path that was
// given and not found is an error. The kind is there to name the step in that message.
engine::GameObject* Found(const engine::Component& step, const std::string& path, const char* kind) {
    if (path.empty()) return nullptr;
    engine::GameObject* found = FindStoryObject(step, path);
    if (!found)
        engine::Log::Error(std::string(kind) + " on " + step.gameObject().name() + ": no object '" + path + "'");
    return found;
}

// A missing object has already been logged by Found, so only an object without the component is
// reported here.
template <class T>
T* FoundComponent(const engine::Component& step, const std::string& path, const char* kind) {
    engine::GameObject* object = Found(step, path, kind);
    if (!object) return nullptr;
    T* component = object->GetComponent<T>();
    if (!component)
        engine::Log::Error(std::string(kind) + " on " + step.gameObject().name() + ": '" + path +
                           "' holds no such component");
    return component;
}

// The fallback is returned both when the key is absent and when its text cannot be parsed, but
// only the second is logged. Callers pass the member's present value, so a default survives a bad
// entry.
template <class T>
T ParsedOr(const engine::ConfigNode& fields, const std::string& key, T fallback,
           std::optional<T> (*parse)(std::string_view), const engine::Component& step) {
    if (!fields.Has(key)) return fallback;
    const std::string name = fields.String(key);
    if (const auto parsed = parse(name)) return *parsed;
    engine::Log::Error("Story step on " + step.gameObject().name() + ": '" + name + "' is no " + key);
    return fallback;
}

// Gives ParsedOr a function of exactly the pointer type it takes.
std::optional<SceneName> ParseSceneName(std::string_view name) {
    return TryParseSceneName(name);
}

}  // namespace

// Looks in the step's own story first, so an object there wins over one of the same path
// elsewhere. For "Town/Gate/Lamp" it tries that whole path below the story's root, then looks for
// a root called "Town" and tries "Gate/Lamp" below it. The result is null if neither search
// succeeds.
engine::GameObject* FindStoryObject(const engine::Component& step, const std::string& path) {
    if (path.empty()) return nullptr;
    engine::GameObject* story = step.gameObject().root();
    // The child search below starts under the root, so the root's own name is matched here.
    if (path == story->name()) return story;
    if (engine::GameObject* inside = story->FindChild(path)) return inside;
    const auto slash = path.find('/');
    // Without a slash, substr takes the whole path, and the lambda then returns the root itself.
    const std::string head = path.substr(0, slash);
    engine::GameObject* found = nullptr;
    engine::SceneManager::ForEachRoot([&](engine::GameObject& root) {
        // The walk over the roots is not cut short, so once something is found the remaining roots
        // are passed over. A root that is being destroyed is ignored, or it could be returned in
        // place of a live one with the same name.
        if (found || root.name() != head || root.IsBeingDestroyed()) return;
        found = slash == std::string::npos ? &root : root.FindChild(path.substr(slash + 1));
    });
    return found;
}

void StoryStepActivateDeactivateGOs::Configure(const engine::ConfigNode& fields) {
    activateGOs = fields.StringList("activateGOs");
    deactivateGOs = fields.StringList("deactivateGOs");
}

void StoryStepActivateDeactivateGOs::StartStep() {
    // Activation comes before deactivation, so a path that stands in both lists ends up inactive.
    for (const std::string& path : activateGOs)
        if (engine::GameObject* object = Found(*this, path, "StoryStepActivateDeactivateGOs")) object->SetActive(true);
    for (const std::string& path : deactivateGOs)
        if (engine::GameObject* object = Found(*this, path, "StoryStepActivateDeactivateGOs")) object->SetActive(false);
    CallStepFinished();
}

void StoryStepActivateDeactivateTeleports::Configure(const engine::ConfigNode& fields) {
    activate = fields.Bool("activate", activate);
    fields.Reference("teleportsFrom", teleportsFrom);
}

void StoryStepActivateDeactivateTeleports::StartStep() {
    if (!activate) {
        // The list is rebuilt on each run and holds just the doors this step switched off, which
        // is what its partner later shows.
        sceneTeleports.clear();
        for (SceneTeleport* door : engine::FindObjectsOfType<SceneTeleport>()) {
            sceneTeleports.emplace_back(door);
            door->gameObject().SetActive(false);
        }
        // Tells a run that found no doors from no run at all: after the first, the partner step
        // shows nothing and gives no warning.
        ran_ = true;
    } else if (StoryStepActivateDeactivateTeleports* from = teleportsFrom.get(); from && from->Ran()) {
        // Doors may have been destroyed since they were hidden, so each Ref is tested.
        for (const engine::Ref<SceneTeleport>& door : from->GetTeleports())
            if (door) door->gameObject().SetActive(true);
    } else {
        // Nothing was hidden, so nothing comes back.
        engine::Log::Warning("StoryStepActivateDeactivateTeleports on " + gameObject().name() +
                             ": the step that hid the doors has not run; no door is shown");
    }
    CallStepFinished();
}

void StoryStepPlaceGameobjectAtPositionAndEnableTrigger::Configure(const engine::ConfigNode& fields) {
    transformPositionToSet = fields.String("transformPositionToSet");
    objectToPlace = fields.String("objectToPlace");
    enableTrigger = fields.String("enableTrigger");
}

// The three fields work separately: the object moves only if both it and the marker are found,
// while the trigger is enabled either way. Moving comes first, so a trigger on the placed object
// becomes active at its new position.
void StoryStepPlaceGameobjectAtPositionAndEnableTrigger::StartStep() {
    constexpr const char* kKind = "StoryStepPlaceGameobjectAtPositionAndEnableTrigger";
    engine::GameObject* marker = Found(*this, transformPositionToSet, kKind);
    engine::GameObject* placed = Found(*this, objectToPlace, kKind);
    if (marker && placed) placed->transform().SetPosition(marker->transform().position());
    if (auto* trigger = FoundComponent<engine::Collider2D>(*this, enableTrigger, kKind)) trigger->SetEnabled(true);
    CallStepFinished();
}

void StoryStepReferenceInfo::Configure(const engine::ConfigNode& fields) {
    const std::vector<engine::ConfigNode> entries = fields.List("referencesInfo");
    // The references are written into the entries later: they must not move.
    referencesInfo.assign(entries.size(), {});
    // Entry i fills element i, so an entry whose reference stays unset keeps its place and is
    // skipped by the search.
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].Reference("closestTransformCandidates", referencesInfo[i].closestTransformCandidates);
}

// Returns a pointer into referencesInfo, valid only until that list is changed, or null if there
// is no player or no entry has a live marker. On a tie the earlier entry wins: for distances 5, 3
// and 3 the second is returned.
const StoryStepReferenceInfo::ReferencesInfo*
StoryStepReferenceInfo::FindClosestToPlayerPointAndGetReferencesForThatPoint() const {
    Player* player = Player::Instance();
    if (!player) return nullptr;
    const engine::Vector3 pivot = player->GetCharacterPivotPosition();
    const ReferencesInfo* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const ReferencesInfo& entry : referencesInfo) {
        const engine::GameObject* marker = entry.closestTransformCandidates.get();
        if (!marker) continue;
        const float distance = engine::Vector3::Distance(pivot, marker->transform().position());
        // The first live marker is taken whatever its distance, because an infinite one would not
        // be below the starting value of best.
        if (!closest || distance < best) {
            closest = &entry;
            best = distance;
        }
    }
    return closest;
}

void StoryStepSpawnGameObjectsOnClosestToPlayerReferenceInfo::Configure(const engine::ConfigNode& fields) {
    fields.Reference("storyStepReferenceInfo", storyStepReferenceInfo);
    packOfGameobjectsToSpawn = fields.String("packOfGameobjectsToSpawn");
}

void StoryStepSpawnGameObjectsOnClosestToPlayerReferenceInfo::StartStep() {
    const StoryStepReferenceInfo::ReferencesInfo* spot =
        storyStepReferenceInfo ? storyStepReferenceInfo->FindClosestToPlayerPointAndGetReferencesForThatPoint()
                               : nullptr;
    // A spot that was returned has a live marker, since the search skips entries without one, so
    // it is used below without another test.
    if (!spot)
        engine::Log::Warning("StoryStepSpawnGameObjectsOnClosestToPlayerReferenceInfo on " + gameObject().name() +
                             ": no spot to spawn on; nothing spawned");
    else
        engine::Instantiate(packOfGameobjectsToSpawn, spot->closestTransformCandidates->transform().position());
    CallStepFinished();
}

void StoryStepChangeWeather::Configure(const engine::ConfigNode& fields) {
    weatherSettings = fields.String("weatherSettings");
}

void StoryStepChangeWeather::StartStep() {
    // The settings are looked up before the manager is tested, so a wrong path is logged even when
    // there is no weather manager.
    auto* settings = FoundComponent<WeatherSettings>(*this, weatherSettings, "StoryStepChangeWeather");
    if (WeatherManager* weather = WeatherManager::Instance(); weather && settings)
        weather->ChangeWeatherSettings(settings);
    CallStepFinished();
}

void StoryStepChangeCameraFollowTransform::Configure(const engine::ConfigNode& fields) {
    followTransform = fields.String("followTransform");
    fields.Reference("followTillThisStoryStep", followTillThisStoryStep);
}

// The step reports finished at once, but its hold on the camera lasts until the watched step
// finishes or, if none is set, until this object is destroyed.
void StoryStepChangeCameraFollowTransform::StartStep() {
    cam = engine::FindObjectOfType<engine::CameraRig>();
    if (cam) {
        // This check only logs; the camera is taken over in either case.
        if (cam->Follow() != PlayerObject())
            engine::Log::Error(
                "StoryStepChangeCameraFollowTransform: the camera follows another object than the "
                "player; there is more than one follow camera");
        cam->SetFollow(Found(*this, followTransform, "StoryStepChangeCameraFollowTransform"));
        holding_ = true;
    }
    // Subscribed before this step reports its own finish, so that a watched step which starts and
    // ends in answer to that report is not missed.
    if (StoryStep* watched = followTillThisStoryStep.get()) {
        watched->StepFinished.Subscribe(this, &StoryStepChangeCameraFollowTransform::ReturnCameraToPlayer);
        subscribed_ = true;
    }
    CallStepFinished();
}

// Runs on the watched step's finish and again from OnDestroy. Clearing holding_ makes the second
// call leave the camera alone, so it does not pull it back from a target set in the meantime.
void StoryStepChangeCameraFollowTransform::ReturnCameraToPlayer() {
    if (cam && holding_) cam->SetFollow(PlayerObject());
    holding_ = false;
    if (subscribed_ && followTillThisStoryStep)
        followTillThisStoryStep->StepFinished.Unsubscribe(this,
                                                          &StoryStepChangeCameraFollowTransform::ReturnCameraToPlayer);
    subscribed_ = false;
}

// Returns the camera when the story goes away before the watched step has finished.
void StoryStepChangeCameraFollowTransform::OnDestroy() {
    ReturnCameraToPlayer();
    StoryStep::OnDestroy();
}

void StoryStepTeleportToScene::Configure(const engine::ConfigNode& fields) {
    sceneNameGoto = ParsedOr(fields, "sceneNameGoto", sceneNameGoto, &ParseSceneName, *this);
    scenePositionGoto = fields.Vec3("scenePositionGoto", scenePositionGoto);
}

// A target of (12, 7) becomes (12.5, 7.5), the middle of that cell, and the configured z is
// replaced by 0. Without a player or scene manager no load is requested. The finish is reported
// right after the request and is not tied to the end of the load, so a step that needs the new
// scene must be preceded by one that waits for it.
void StoryStepTeleportToScene::StartStep() {
    SceneControllerManager* scenes = SceneControllerManager::Instance();
    if (Player::Instance() && scenes) {
        engine::Log::Info("Story teleport to " + std::string(SceneNameToString(sceneNameGoto)));
        scenes->FadeAndLoadScene(sceneNameGoto,
                                 {scenePositionGoto.x + kCellCentre, scenePositionGoto.y + kCellCentre, 0});
    }
    CallStepFinished();
}

void StoryStepTeleportPlayerToPoint::Configure(const engine::ConfigNode& fields) {
    position = fields.Vec2("position", position);
}

// The position is used exactly as configured, without the half cell that the scene teleport adds,
// and z is set to 0.
void StoryStepTeleportPlayerToPoint::StartStep() {
    if (engine::GameObject* player = PlayerObject()) player->transform().SetPosition({position.x, position.y, 0});
    CallStepFinished();
}

void StoryStepSetUpComputerChair::Configure(const engine::ConfigNode& fields) {
    playerSittingOnChairInteractable = fields.String("playerSittingOnChairInteractable");
}

// Only the chair is configurable; the direction is always Down.
void StoryStepSetUpComputerChair::StartStep() {
    if (auto* chair = FoundComponent<PlayerSittingOnChairInteractable>(*this, playerSittingOnChairInteractable,
                                                                       "StoryStepSetUpComputerChair"))
        chair->SetRotationDirection(Direction::Down);
    CallStepFinished();
}

void StoryHasBuildablePurposeOnScene::Configure(const engine::ConfigNode& fields) {
    buildableItemPurpose =
        ParsedOr(fields, "buildableItemPurpose", buildableItemPurpose, &TryParseBuildableItemPurpose, *this);
}

// At most one of the two callbacks runs, and either may be empty, in which case that outcome does
// nothing. A missing building manager counts as not found. CallStepFinished follows even when the
// callback has ended the whole story.
void StoryHasBuildablePurposeOnScene::StartStep() {
    const auto [whenFound, whenNone] = GetActionCallback();
    const BuildableItemManager* buildables = BuildableItemManager::Instance();
    const bool found = buildables && buildables->FindBuildingByPurpose(buildableItemPurpose);
    if (found && whenFound) whenFound();
    if (!found && whenNone) whenNone();
    CallStepFinished();
}

// Only the found side has an action, which ends the story. The other is an empty function, which
// StartStep tests and skips, so without such a building the story simply goes on to its next step.
std::pair<std::function<void()>, std::function<void()>> StoryStepPlayerAlreadyHasHouseOnScene::GetActionCallback() {
    return {[this] { ForceToFinishStory(); }, {}};
}

void StoryStepHasBuildable::Configure(const engine::ConfigNode& fields) {
    buildable = ParsedOr(fields, "buildable", buildable, &TryParseBuildableItemType, *this);
}

// No manager, no list and an empty list all count as not found. The callbacks follow the same
// pattern as in StoryHasBuildablePurposeOnScene, but the search is by item type instead of
// purpose.
void StoryStepHasBuildable::StartStep() {
    const auto [whenFound, whenNone] = GetActionCallback();
    const BuildableItemManager* buildables = BuildableItemManager::Instance();
    const auto list = buildables ? buildables->FindBuildings(buildable) : std::nullopt;
    const bool found = list && !list->empty();
    if (found && whenFound) whenFound();
    if (!found && whenNone) whenNone();
    CallStepFinished();
}

HOLLOWMERE_REGISTER_COMPONENT(StoryStepActivateDeactivateGOs)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepActivateDeactivateTeleports)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepPlaceGameobjectAtPositionAndEnableTrigger)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepReferenceInfo)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepSpawnGameObjectsOnClosestToPlayerReferenceInfo)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepChangeWeather)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepChangeCameraFollowTransform)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepTeleportToScene)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepTeleportPlayerToPoint)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepSetUpComputerChair)
HOLLOWMERE_REGISTER_COMPONENT(StoryStepPlayerAlreadyHasHouseOnScene)

}  // namespace BrindleMark::Story

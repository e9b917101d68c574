/*
 * Runs a placed tree as a small state machine over its age, its chopped flag and its durability.
 * Loads, day changes and catch-up all end in SetTree, which replaces the stage object and then
 * applies the chopped state to the new one. Chop wears the durability down and either starts the
 * Fall routine or clears the stump. The stage pointer carries meaning between rebuilds: it tells
 * whether the chopped flag came from a sapling or from a real felling.
 */
#include "world/trees/TreeBuildableItem.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/audio/AudioManager.h"
#include "core/events/EventHandler.h"
#include "core/types/TimeInfo.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "player/movement/MovementInfo.h"
#include "player/stats/CharacterStats.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/time/TimeManager.h"
#include "world/trees/TreeDrops.h"
#include "world/trees/TreeInfoSaver.h"
#include "world/trees/TreeObject.h"

namespace {

void Play(SoundName sound) {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

// Tools swing in four directions but a tree reacts in two: up counts as right and down as left.
bool ToTheRight(const MovementInfo& movement) {
    return movement.isUsingToolRight || movement.isUsingToolUp;
}
bool ToTheLeft(const MovementInfo& movement) {
    return movement.isUsingToolLeft || movement.isUsingToolDown;
}

// The authored offset of a template's root, so the stage object sits relative to the pivot.
engine::Vector3 AuthoredPosition(const std::string& templateName) {
    const auto document = engine::Content::TemplateDocument(templateName);
    if (!document || !document->contains("position")) return {};
    const auto& p = (*document)["position"];
    // A position needs at least two numbers; anything else gives the zero offset. A missing or
    // non-numeric third entry leaves z at 0.
    if (!p.is_array() || p.size() < 2 || !p[0].is_number() || !p[1].is_number()) return {};
    return {p[0].get<float>(), p[1].get<float>(), p.size() > 2 && p[2].is_number() ? p[2].get<float>() : 0.0f};
}

}  // namespace

void TreeBuildableItem::Configure(const engine::ConfigNode& fields) {
    BuildableItemBase::Configure(fields);
    if (fields.Has("treeInfo")) treeInfo = TreeInfo::Load(fields.String("treeInfo"));
    fields.Reference("treeInstantiationPivot", treeInstantiationPivot);
    daysOld = fields.Int("daysOld", daysOld);
}

void TreeBuildableItem::Awake() {
    BuildableItemBase::Awake();
    saver = GetComponent<TreeInfoSaver>();
    if (!saver)
        engine::Log::Warning("TreeBuildableItem on " + gameObject().name() +
                             " has no TreeInfoSaver; its age is not saved");
    if (!treeInstantiationPivot) treeInstantiationPivot = &gameObject();
    // With a separate pivot, its first child is taken as the current stage object, so the first
    // SetTree replaces it. When the pivot is the tree itself, its children may be other parts, so
    // none is claimed.
    if (treeInstantiationPivot.get() != &gameObject() && treeInstantiationPivot->childCount() > 0)
        treeGO = treeInstantiationPivot->GetChild(0);
    SetTree();
}

void TreeBuildableItem::OnEnable() {
    if (subscribed_) return;
    EventHandler::AfterSceneLoadEvent.Subscribe(this, &TreeBuildableItem::EventHandler_AfterSceneLoadEvent);
    EventHandler::LoadingDataFinished.Subscribe(this, &TreeBuildableItem::EventHandler_LoadingDataFinished);
    EventHandler::AdvanceGameDayEvent.Subscribe(this, &TreeBuildableItem::AdvanceDay);
    subscribed_ = true;
}

void TreeBuildableItem::OnDisable() {
    if (!subscribed_) return;
    EventHandler::AfterSceneLoadEvent.Unsubscribe(this, &TreeBuildableItem::EventHandler_AfterSceneLoadEvent);
    EventHandler::LoadingDataFinished.Unsubscribe(this, &TreeBuildableItem::EventHandler_LoadingDataFinished);
    EventHandler::AdvanceGameDayEvent.Unsubscribe(this, &TreeBuildableItem::AdvanceDay);
    subscribed_ = false;
}

void TreeBuildableItem::EventHandler_AfterSceneLoadEvent(const std::string& /*sceneName*/) {
    // LoadData also sets this flag, so a tree restored before the event is not built a second time
    // here.
    if (initialized) return;
    SetTree();
    initialized = true;
}

void TreeBuildableItem::EventHandler_LoadingDataFinished() {
    SetTree();
}

int32_t TreeBuildableItem::StageIndex() const {
    return treeInfo ? treeInfo->GetTreeStageIndex(daysOld) : -1;
}

Season TreeBuildableItem::ClockSeason() {
    const TimeManager* clock = TimeManager::Instance();
    return clock ? clock->Season() : Season::Spring;
}

int32_t TreeBuildableItem::LoggingLevel() {
    return BrindleMark::Stats::CharacterStats::PlayerSkillLevel(SkillName::Logging);
}

void TreeBuildableItem::SetTree(Season season) {
    const auto [nextStage, sprites] = treeInfo ? treeInfo->GetPrefabAndTreeSeasonSprites(daysOld, season)
                                               : std::pair<const TreeInfo::TreeStage*, const TreeInfo::TreeSeason*>{};
    // Without a stage the previous object and stage stay as they are. The flag keeps the daily
    // rebuilds from logging the same error again.
    if (!nextStage) {
        if (!missingKindLogged_)
            engine::Log::Error("TreeBuildableItem on " + gameObject().name() +
                               " has no tree kind with stages; it shows nothing");
        missingKindLogged_ = true;
        return;
    }
    if (treeGO) {
        // Off at once, so that its colliders and fruit play no part until the engine removes it.
        treeGO->SetActive(false);
        engine::Destroy(treeGO.get());
    }
    treeGO = nullptr;
    treeObjetcsReference = nullptr;
    animator = nullptr;
    // A sapling carries the chopped flag only because it has no stump. When it grows into a stage
    // with one, the flag must go, or the young tree would appear as a stump. After a load the
    // stage is null, so a felled tree's loaded flag survives this line.
    if (stage && !stage->hasStump) isChopped = false;
    stage = nextStage;

    engine::GameObject* pivot = treeInstantiationPivot ? treeInstantiationPivot.get() : &gameObject();
    if (engine::GameObject* made = engine::Instantiate(stage->prefab, pivot->transform().position(), pivot)) {
        // The local position is set after parenting, which puts the object at its template's
        // offset from the pivot instead of exactly on it.
        made->transform().SetLocalPosition(AuthoredPosition(stage->prefab));
        treeGO = made;
        treeObjetcsReference = made->GetComponent<TreeObject>();
        if (treeObjetcsReference && sprites) treeObjetcsReference->ChangeSpritesForSeason(*sprites);
        animator = made->GetComponentInChildren<engine::Animator>(true);
    } else {
        engine::Log::Error("TreeBuildableItem on " + gameObject().name() + ": the stage template \"" + stage->prefab +
                           "\" could not be made");
    }
    // Each rebuild restores full durability, so blows from an earlier day do not add up with
    // today's.
    currentDurability = isChopped ? stage->treeStumpDurability : stage->treeDurability;
}

// The season overload is virtual, so a fruit tree hangs its fruit during that call. The chopped
// state comes second because it acts on the animator and tree object that the call has just
// created.
void TreeBuildableItem::SetTree() {
    SetTree(ClockSeason());
    if (!stage) return;
    if (stage->hasStump) {
        SetTreeChopped(isChopped);
    } else {
        // A stage without a stump is put in the chopped state, so Chop clears it with the stump
        // branch in one go, without a fall.
        isChopped = true;
        SetTreeChopped(true);
    }
}

void TreeBuildableItem::SetTreeChopped(bool chopped) {
    isChopped = chopped;
    if (animator) {
        animator->SetBool(engine::Animator::StringToHash("IsChopped"), chopped);
        if (chopped) animator->SetTrigger("harvested");
    }
    if (treeObjetcsReference) treeObjetcsReference->Chopped(chopped);
}

void TreeBuildableItem::Age(int32_t days) {
    if (days <= 0) return;
    // A real stump stops ageing, while a sapling, chopped in name only, must go on growing. The
    // hasStump test tells them apart.
    if (isChopped && stage && stage->hasStump) return;
    // The sum is made in 64 bits and capped, so a huge day count stops at the largest int32_t
    // instead of wrapping to a negative age.
    const int64_t aged = int64_t{daysOld} + days;
    daysOld = static_cast<int32_t>(std::min<int64_t>(aged, std::numeric_limits<int32_t>::max()));
}

void TreeBuildableItem::AdvanceDay(const TimeInfo& /*timeInfo*/) {
    Age(1);
    SetTree();
}

void TreeBuildableItem::AdvanceDays(int32_t days) {
    Age(days);
    SetTree();
}

void TreeBuildableItem::Chop(int damage, const MovementInfo& movementInfo, IHitter* /*hitter*/) {
    // Blows during the fall are ignored; otherwise they would wear down the stump or start a
    // second fall.
    if (treeFalling || !stage) return;
    // With durability 10 and damage 4 the tree goes to 6, 2 and -2 and falls on the third blow.
    // The excess is not carried over, because Fall sets the stump's own durability.
    currentDurability -= damage;
    if (isChopped && currentDurability <= 0) {
        Play(SoundName::ChopStump);
        if (treeInfo) DropCrops(treeInfo->GetCropsFromStump(daysOld, LoggingLevel()), transform().position());
        // The index is taken before Remove, and the event goes out after the tree has left the
        // manager, so listeners no longer find it there.
        const int32_t index = StageIndex();
        Remove();
        EventHandler::CallStumpChopped(treeInfo.get(), index);
        return;
    }
    if (!isChopped && currentDurability <= 0) {
        StartRoutine(Fall(ToTheRight(movementInfo)));
        return;
    }
    Play(soundOnChopping);
    if (!animator) return;
    if (ToTheRight(movementInfo))
        animator->SetTrigger("usetoolright");
    else if (ToTheLeft(movementInfo))
        animator->SetTrigger("usetoolleft");
}

// The fall is spread over one second: 0.8 s until the drop point is read and 0.2 s more until the
// tree counts as chopped and the crops land. Only then can the stump be hit.
engine::Routine TreeBuildableItem::Fall(bool toTheRight) {
    Play(SoundName::TreeFalling);
    treeFalling = true;
    currentDurability = stage ? stage->treeStumpDurability : 0;
    if (animator) animator->SetTrigger(toTheRight ? "harvestright" : "harvestleft");
    co_await engine::WaitForSeconds(FALL_FIRST_WAIT);
    // A stage object without a crown drops at the tree, not at the world's origin.
    const engine::Vector3 dropPoint = treeObjetcsReference && treeObjetcsReference->crown
                                          ? treeObjetcsReference->GetCrownPosition()
                                          : transform().position();
    co_await engine::WaitForSeconds(FALL_SECOND_WAIT);
    SetTreeChopped(true);
    // This call is virtual: a fruit tree adds its fruit here. It follows SetTreeChopped(true), so
    // the fruit tree already counts as unfit to bear.
    HandleCropsOnTreeFalling(dropPoint);
    EventHandler::CallTreeChopped(treeInfo.get(), StageIndex());
    treeFalling = false;
    if (stage && !stage->hasStump) Remove();
}

void TreeBuildableItem::Remove() {
    // Cells list their buildables by pointer: leave the manager before the object goes.
    if (auto* manager = BuildableItemManager::Instance()) manager->RemoveBuildable(*this);
    engine::Destroy(&gameObject());
}

void TreeBuildableItem::HandleCropsOnTreeFalling(const engine::Vector3& position) {
    if (treeInfo) DropCrops(treeInfo->GetCropsFromTree(daysOld, LoggingLevel()), position);
}

void TreeBuildableItem::DropCrops(const TreeInfo::CropAmounts& crops, const engine::Vector3& position) {
    for (const auto& [definition, count] : crops) {
        // An entry without an item definition is skipped, and a count of zero or less drops
        // nothing.
        if (!definition) continue;
        for (int32_t i = 0; i < count; ++i) TreeDrops::DropItem(*definition, position, CROP_DROP_FORCE);
    }
}

engine::Vector3 TreeBuildableItem::GetClosestToPlayerPoint(const engine::Vector3& playerPosition) const {
    const engine::BoxCollider2D* box = treeObjetcsReference ? treeObjetcsReference->GetTrunkBaseCollider() : nullptr;
    // Without a trunk collider the tree's own position stands in. The collider works in two
    // dimensions, so the other result has z 0.
    if (!box) return transform().position();
    const engine::Vector2 closest = box->ClosestPoint({playerPosition.x, playerPosition.y});
    return {closest.x, closest.y, 0};
}

void TreeBuildableItem::LoadData(const std::string& data) {
    if (saver) saver->LoadFromString(data);
    // The rebuild runs whether or not the saver could read the data; on failure the tree is simply
    // rebuilt from the state it had.
    SetTree();
    initialized = true;
}

std::string TreeBuildableItem::GetDataToSaveString() const {
    return saver ? saver->GetSaveString() : std::string();
}

HOLLOWMERE_REGISTER_COMPONENT(TreeBuildableItem)

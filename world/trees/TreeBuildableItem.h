#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/types/Season.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "world/buildables/BuildableItemBase.h"
#include "world/trees/TreeInfo.h"

class TimeInfo;
class TreeInfoSaver;
class TreeObject;

namespace engine {
class Animator;
}

// A placed tree: shows the stage its age reaches with the season's sprites, ages a day at
// every midnight, takes axe blows, falls and drops its crops, becomes a stump and is cleared
// with the stump. A stage without a stump (a sapling) is always in the chopped state.
class TreeBuildableItem : public BuildableItemBase {
public:
    static constexpr int32_t CROP_DROP_FORCE = 15;
    static constexpr float FALL_FIRST_WAIT = 0.8f;
    static constexpr float FALL_SECOND_WAIT = 0.2f;

    // Beside the buildable's own fields: "treeInfo" (a tree kind under "Data/Trees/"),
    // "treeInstantiationPivot" (path of the stage object's parent; this object when left out),
    // "daysOld" (the age of a tree placed in the editor).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<TreeInfo> treeInfo;
    engine::Ref<engine::GameObject> treeInstantiationPivot;
    engine::Ref<engine::GameObject> treeGO;
    engine::Ref<TreeObject> treeObjetcsReference;
    engine::Ref<TreeInfoSaver> saver;
    engine::Ref<engine::Animator> animator;
    int32_t currentDurability = 0;
    // The stage in use; none before the first rebuild and right after a load.
    const TreeInfo::TreeStage* stage = nullptr;
    bool initialized = false;
    bool treeFalling = false;

    int32_t DaysOld() const { return daysOld; }
    void SetDaysOld(int32_t days) { daysOld = days; }
    bool IsChopped() const { return isChopped; }
    void SetIsChopped(bool chopped) { isChopped = chopped; }
    // The index of the stage the age reaches; -1 without a kind.
    int32_t StageIndex() const;
    // The rebuild after a load keeps the loaded chopped state.
    void ForgetStageInUse() { stage = nullptr; }

    void LoadData(const std::string& data) override;
    std::string GetDataToSaveString() const override;
    void Chop(int damage, const MovementInfo& movementInfo, IHitter* hitter) override;
    engine::Vector3 GetClosestToPlayerPoint(const engine::Vector3& playerPosition) const override;

    virtual void HandleCropsOnTreeFalling(const engine::Vector3& position);
    // Catch-up by several days; a negative count (the clock went back) only rebuilds.
    virtual void AdvanceDays(int32_t days);
    virtual void AdvanceDay(const TimeInfo& timeInfo);
    // Rebuilds the stage object for the season.
    virtual void SetTree(Season season);
    // Rebuilds for the clock's season, then applies the chopped state.
    void SetTree();
    void SetTreeChopped(bool chopped);

protected:
    // The player's Logging level; 0 without a player or stats.
    static int32_t LoggingLevel();
    static Season ClockSeason();
    // Each pair's count as single loose items at the position, each with its own push.
    static void DropCrops(const TreeInfo::CropAmounts& crops, const engine::Vector3& position);
    void Age(int32_t days);

    int32_t daysOld = 0;
    bool isChopped = false;

private:
    engine::Routine Fall(bool toTheRight);
    void EventHandler_AfterSceneLoadEvent(const std::string& sceneName);
    void EventHandler_LoadingDataFinished();
    void Remove();

    bool subscribed_ = false;
    bool missingKindLogged_ = false;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/audio/SoundName.h"
#include "core/save/SerializableVectors.h"
#include "platform/engine/Component.h"
#include "world/buildables/BuildableItemType.h"
#include "world/buildables/IChoppable.h"

class GridPropertyDetails;

namespace engine {
class InvItemDefinition;
}

// Every object placed on the cell grid of a scene carries one component of this family.
// Content fields: "buildedAtCompilationTimeAndWontBeSaved", "buildedAtCompilationTime",
// "itemDefinition" (item definition name), "buildableType" (member name or number),
// "itemPurpose", "position" ([x, y, z] anchor cell of an authored object), "soundOnChopping".
class BuildableItemBase : public engine::Component, public IChoppable {
public:
    using Cells = std::vector<std::shared_ptr<GridPropertyDetails>>;

    // A fixture authored into the scene: never saved or removed; occupies its cells on every restore.
    bool buildedAtCompilationTimeAndWontBeSaved = false;
    // Authored into the scene, but saved and restored like a placed object once the scene has a record.
    bool buildedAtCompilationTime = false;
    BuildableItemType type = BuildableItemType::None;
    BuildableItemPurpose itemPurpose = BuildableItemPurpose::Other;
    // The anchor cell (grid x, grid y, 0).
    Vector3IntSerializable position;
    // The footprint cells, set by the manager when it occupies them.
    Cells occupiedTiles;
    SoundName soundOnChopping = SoundName::ChopObject;

    // Scene name | type name | "x y z": the key of a building's interior everywhere it is stored.
    std::string GetName() const;

    engine::GameObject& GetGameObject() override;
    virtual void LoadData(const std::string& data);
    virtual std::string GetDataToSaveString() const;
    // None when the definition named on the object is not in the item database.
    virtual const engine::InvItemDefinition* GetUnderlyingItemDefenition() const;
    bool CanBeChopped() const override;
    std::string CantBeUsedByToolMessage() const override;
    void Chop(int damage, const MovementInfo& movementInfo, IHitter* hitter) override;
    engine::Vector3 GetClosestToPlayerPoint(const engine::Vector3& playerPosition) const override;
    virtual void OnBuildableItemManagerFinishedInitialization();

    const std::string& itemDefinitionName() const { return itemDefinition; }
    // Used by the manager when the template names no definition of its own.
    void SetItemDefinition(const engine::InvItemDefinition* definition);

    void Configure(const engine::ConfigNode& fields) override;
    void OnDestroy() override;

protected:
    // The definition's name; resolved through the item database on every use, so a replaced
    // database never leaves a stale pointer behind.
    std::string itemDefinition;
};

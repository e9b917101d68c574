#pragma once

#include <string>
#include <string_view>

#include "core/types/Direction.h"
#include "platform/inventory/InvTypeNames.h"
#include "world/buildables/savers/BuildableInfoSaver.h"

class IRotatableInteractableItem;

// The facing's full type name in serialization records (an enumeration without namespace).
template <>
inline constexpr std::string_view engine::inv::EnumTypeName<Direction> = "Direction";

struct RotationDirectionSaverSaveData {
    static constexpr std::string_view TypeName = "RotationDirectionSaver+SaveData";
    Direction rotationDirection = Direction::None;
    template <class V>
    void Visit(V& v) {
        v("rotationDirection", rotationDirection);
    }
};

// The facing of a rotatable item (a chair), kept by the first IRotatableInteractableItem on the
// object or its children.
class RotationDirectionSaver : public BuildableInfoSaverOf<RotationDirectionSaverSaveData> {
public:
    using SaveData = RotationDirectionSaverSaveData;

    // Set when created; a caller may also hand one over (an item added later).
    IRotatableInteractableItem* rotatableBuildableItem = nullptr;

    void Awake() override;
    SaveData GetSaveData() const override;
    void LoadData(const SaveData& deserializedData) override;
    bool CanBeChopped() const override { return true; }
    std::string CantBeUsedByToolMessage() const override { return {}; }

protected:
    std::string SaverName() const override { return "RotationDirectionSaver"; }

private:
    IRotatableInteractableItem* Item() const;
};

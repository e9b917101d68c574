#pragma once

#include <cstdint>

namespace BrindleMark {

// Physics layers and layer masks (bit n of a mask stands for layer n).
class Layers final {
public:
    Layers() = delete;

    static constexpr int Water = 4;
    static constexpr int WaterMask = 16;
    static constexpr int Choppable = 8;
    static constexpr int ChoppableMask = 256;
    static constexpr int ItemMagnet = 11;
    static constexpr int Reapables = 12;
    static constexpr int Interactable = 13;
    static constexpr int InteractableMask = 8192;
    static constexpr int PickaxeRespondent = 15;
    static constexpr int PickaxeRespondentMask = 32768;
    static constexpr int Hitable = 17;
    static constexpr int HitableMask = 131072;
    // The enemies' neighbour sensors: they look for enemies' bodies, never at each other.
    static constexpr int EnemyNeighbourSensors = 18;
    // Layer 0 is the engine's default layer.
    static constexpr int ImpassableLayersMask = 131089;  // layers 0, 4, 17
    static constexpr int PlantSpawnMask = 37136;         // layers 4, 8, 12, 15

    // The rendering platform's ids of the sorting layers "Instances" and "Ground Decoration 1".
    static const int SortingLayer_Instances;
    static const int SortingLayer_GroundDecoration1;

    // Only the low five bits of the layer count, as the engine's shifts do.
    static std::int32_t GetMaskForLayer(int layer);
    // True when the mask names exactly that one layer.
    static bool CompareMasksEquals(std::int32_t mask, int layer);
};

}  // namespace BrindleMark

/*
 * Checks the layer numbers, their one-bit masks and the combined masks against GetMaskForLayer and
 * CompareMasksEquals, so that a constant changed on one side alone fails here. Expected masks are
 * literals where the shift rule itself is under test, and are built from GetMaskForLayer where the
 * make-up of a combined mask matters. The last test asks the renderer's sorting layer table for
 * names and order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/constants/Layers.h"
#include "platform/render/SortingLayer.h"

namespace BrindleMark {
namespace {

TEST(LayersTest, EachMaskNamesItsLayer) {
    struct Case {
        int layer;
        int mask;
    };
    const Case cases[] = {
        {Layers::Water, Layers::WaterMask},
        {Layers::Choppable, Layers::ChoppableMask},
        {Layers::Interactable, Layers::InteractableMask},
        {Layers::PickaxeRespondent, Layers::PickaxeRespondentMask},
        {Layers::Hitable, Layers::HitableMask},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Layers::GetMaskForLayer(c.layer), c.mask) << "layer " << c.layer;
        EXPECT_TRUE(Layers::CompareMasksEquals(c.mask, c.layer)) << "layer " << c.layer;
    }
}

// Each mask is rebuilt with OR and compared whole, so an extra layer in the constant fails just as
// a missing one does.
TEST(LayersTest, CombinedMasksHoldExactlyTheirLayers) {
    const int defaultLayer = 0;
    EXPECT_EQ(Layers::ImpassableLayersMask, Layers::GetMaskForLayer(defaultLayer) |
                                                Layers::GetMaskForLayer(Layers::Water) |
                                                Layers::GetMaskForLayer(Layers::Hitable));
    EXPECT_EQ(Layers::PlantSpawnMask,
              Layers::GetMaskForLayer(Layers::Water) | Layers::GetMaskForLayer(Layers::Choppable) |
                  Layers::GetMaskForLayer(Layers::Reapables) | Layers::GetMaskForLayer(Layers::PickaxeRespondent));
    EXPECT_EQ(Layers::ItemMagnet, 11);
    EXPECT_EQ(Layers::Reapables, 12);
}

// The layer counts modulo 32: 45 & 31 is 13, giving 1 << 13 = 8192, and -1 & 31 is 31, giving the
// sign bit alone, the smallest int32.
TEST(LayersTest, MaskForLayerUsesTheLowFiveBits) {
    struct Case {
        int layer;
        std::int32_t mask;
    };
    const Case cases[] = {
        {0, 1},
        {13, 8192},
        {30, 1 << 30},
        {31, std::numeric_limits<std::int32_t>::min()},
        {32, 1},
        {45, 8192},
        {-1, std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Layers::GetMaskForLayer(c.layer), c.mask) << "layer " << c.layer;
    }
}

// The mask must equal the layer's bit, not merely contain it: 8192 + 16 holds bit 13 but also bit
// 4, so it does not match layer 13. An empty mask does not match layer 0, whose mask is 1.
TEST(LayersTest, CompareMasksEqualsWantsThatOneLayerOnly) {
    struct Case {
        std::int32_t mask;
        int layer;
        bool equal;
    };
    const Case cases[] = {
        {8192, 13, true},
        {8192 + 16, 13, false},
        {1 << 13, 45, true},  // 45 & 31 == 13
        {0, 0, false},
        {1, 0, true},
        {Layers::ImpassableLayersMask, Layers::Water, false},
        {std::numeric_limits<std::int32_t>::min(), 31, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Layers::CompareMasksEquals(c.mask, c.layer), c.equal) << c.mask << " vs layer " << c.layer;
    }
}

TEST(LayersTest, SortingLayerIdsAreTheRenderersIdsOfTheirNamedLayers) {
    EXPECT_EQ(engine::SortingLayer::IDToName(Layers::SortingLayer_Instances), "Instances");
    EXPECT_EQ(engine::SortingLayer::IDToName(Layers::SortingLayer_GroundDecoration1), "Ground Decoration 1");
    EXPECT_LT(engine::SortingLayer::GetLayerValueFromID(Layers::SortingLayer_GroundDecoration1),
              engine::SortingLayer::GetLayerValueFromID(Layers::SortingLayer_Instances));
}

}  // namespace
}  // namespace BrindleMark

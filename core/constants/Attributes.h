#pragma once

#include <string_view>

namespace BrindleMark {

// Names of entries in the inventory framework's item database. Item attribute
// fields carry the attribute's value type as a suffix.
class Attributes final {
public:
    Attributes() = delete;

    // Item attributes
    static constexpr std::string_view ListOfGridPropertyDetailOffsets_Vector2IntList =
        "ListOfGridPropertyDetailOffsets";
    static constexpr std::string_view Description_String = "Description";
    static constexpr std::string_view CanBeCarriedInHand_Bool = "CanBeCarriedInHand";
    static constexpr std::string_view ItemUseGridRadius_Int = "ItemUseGridRadius";
    static constexpr std::string_view ItemUseRadius_Float = "ItemUseRadius";
    static constexpr std::string_view ItemDamage_Int = "ItemDamage";
    static constexpr std::string_view Icon_Sprite = "Icon";
    static constexpr std::string_view ItemPrefabCarry_Template = "ItemPrefabCarry";
    static constexpr std::string_view SeasonSprites_Sprites = "SeasonSprites";
    static constexpr std::string_view MaxTargetComponentsToDestroyPerReapSwing_Int =
        "MaxTargetComponentsToDestroyPerReapSwing";
    static constexpr std::string_view Tool_ToolData = "Tool";
    static constexpr std::string_view KickbackPower_Float = "KickbackPower";
    static constexpr std::string_view Experience_Int = "Experience";
    static constexpr std::string_view ReapableScenary_Bool = "ReapableScenary";
    static constexpr std::string_view ChanceToSpawn_Float = "ChanceToSpawn";
    static constexpr std::string_view ItemToSpawn_ItemDefinition = "ItemToSpawn";
    static constexpr std::string_view PickaxeRespondent_Bool = "PickaxeRespondent";
    static constexpr std::string_view OreVeinInfo_OreVeinInfo = "OreVeinInfo";
    static constexpr std::string_view RecipeFor_ItemDefinition = "RecipeFor";
    static constexpr std::string_view CraftingItemMustBeLearned_Bool = "CraftingItemMustBeLearned";
    static constexpr std::string_view Effect = "Effect";
    static constexpr std::string_view Plant_ItemDefinition = "Plant";
    static constexpr std::string_view GrowthStages_IntArray = "GrowthStages";
    static constexpr std::string_view GrowthStageSprites_Sprites = "GrowthStageSprites";
    static constexpr std::string_view WitheredSprite_Sprite = "WitheredSprite";
    static constexpr std::string_view HealthPoints_Int = "HealthPoints";
    static constexpr std::string_view EnergyPoints_Int = "EnergyPoints";
    static constexpr std::string_view HealthPointsRestore_Int = "HealthPointsRestore";
    static constexpr std::string_view EnergyPointsRestore_Int = "EnergyPointsRestore";
    static constexpr std::string_view IsDrink = "IsDrink";
    static constexpr std::string_view BuyPrice_Currency = "BuyPrice";
    static constexpr std::string_view SellPrice_Currency = "SellPrice";
    static constexpr std::string_view Size_Vector2Int = "Size";
    static constexpr std::string_view SizeLeftRight_Vector2Int = "SizeLeftRight";
    static constexpr std::string_view SizeUpDown_Vector2Int = "SizeUpDown";
    static constexpr std::string_view ItemSize_ItemSize = "ItemSize";
    static constexpr std::string_view BuildableBeforeBuildSprite_Sprite = "BuildableBeforeBuildSprite";
    static constexpr std::string_view PreviewBuildableSpriteOffset_Vector2 = "PreviewBuildableSpriteOffset";
    static constexpr std::string_view BuildableRotatableBeforeBuildSpriteDownLeftUpRight_Sprites =
        "BuildableRotatableBeforeBuildSpriteDownLeftUpRight";
    static constexpr std::string_view PreviewBuildableSpriteOffsetsDownLeftUpRight_Vector2Array =
        "PreviewBuildableSpriteOffsetsDownLeftUpRight";
    static constexpr std::string_view MinutesToCraft_Int = "MinutesToCraft";
    static constexpr std::string_view Material_Material = "Material";
    static constexpr std::string_view BuildableItem_Template = "BuildableItem";
    static constexpr std::string_view AnimalEntry_Template = "AnimalEntry";
    static constexpr std::string_view BuildableRestriction_BuildableRestrictionBase = "BuildableRestriction";
    static constexpr std::string_view AnimalProbabilityToSpawnFemale_Float = "AnimalProbabilityToSpawnFemale";
    static constexpr std::string_view AllowInBuilding_BuildableItemType = "AllowInBuilding";
    static constexpr std::string_view Armor_Int = "Armor";
    static constexpr std::string_view BuildingInterior_Template = "BuildingInterior";

    // Item categories
    static constexpr std::string_view Category_Reapable = "Reapable";
    static constexpr std::string_view Category_PickaxeRespondentItem = "Pickaxe Respondent Item";
    static constexpr std::string_view Category_Buildable = "Buildable";
    static constexpr std::string_view Category_BuildableRotatable = "BuildableRotatable";
    static constexpr std::string_view Category_BuildableRotatableMulticellular = "BuildableRotatableMulticellular";
    static constexpr std::string_view Category_Animal = "Animal";
    static constexpr std::string_view Category_QuestItem = "Quest Item";
    static constexpr std::string_view Category_EatableByAnimals = "EatableByAnimals";
    static constexpr std::string_view Category_Eatable = "Eatable";
    static constexpr std::string_view Category_Pickupable = "Pickupable";
    static constexpr std::string_view Category_Wearable = "Wearable";
    static constexpr std::string_view Category_FootWear = "Foot Wear";
    static constexpr std::string_view Category_HeadWear = "Head Wear";
    static constexpr std::string_view Category_Bottoms = "Bottoms";
    static constexpr std::string_view Category_ChestWear = "Chest Wear";
    static constexpr std::string_view Category_Shield = "Shield";
    static constexpr std::string_view Category_IExperienceGiver = "IExperienceGiver";
    static constexpr std::string_view Category_CanBeBuildOn = "CanBeBuildOn";
    static constexpr std::string_view Catergory_Axe = "Axe";

    // Category attributes: both uses read the same database entry.
    static constexpr std::string_view CategoryAttribute_CanBeBuildOn = "CategoriesWhichCanBeUsedTogether";
    static constexpr std::string_view CategoryAttribute_CanPlaceOtherBuildableOn = "CategoriesWhichCanBeUsedTogether";

    static constexpr std::string_view ItemAttribute_Quality = "Quality";
    static constexpr std::string_view ItemCollectionName_PlayerEquipped = "PlayerEquipped";
};

}  // namespace BrindleMark

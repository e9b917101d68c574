#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/types/Material.h"
#include "player/customisation/CustomisationColorSwapInfo.h"

class Tool;

// A tool's sheets: its base and custom sheets and one cached sheet per material.
struct CustomisationTextureInfo {
    std::shared_ptr<Tool> tool;
    std::string toolAsset;
    std::string baseTexture;
    std::string customTexture;
    // Sprite sheet names, parallel to cachedMaterial.
    std::vector<std::string> cachedTextures;
    std::vector<Material> cachedMaterial;

    // The material's place in cachedMaterial, or -1.
    int GetIndexOf(Material material) const;
};

// The per-material sheets of the tools drawn in the character's hands, authored as
// "Data/ToolTextures/<name>": {"customisationColorSwapInfo": {"baseColors", "materialColors":
// [{"material", "colorSwaps"}]}, "customisationTextureInfos": [{"tool" (tool asset),
// "baseTexture", "customTexture", "cachedTextures": [...], "cachedMaterial": [...]}]}.
class ToolTextureCustomisationSwapInfo {
public:
    static constexpr const char* RESOURCE_FOLDER = "Data/ToolTextures/";

    CustomisationColorSwapInfo customisationColorSwapInfo;
    std::vector<CustomisationTextureInfo> customisationTextureInfos;

    // Built on first use from the list; a tool listed twice keeps its first entry.
    const std::map<const Tool*, const CustomisationTextureInfo*>& TextureDictionary() const;
    const CustomisationTextureInfo* GetInfoForTool(const Tool* tool) const;

    static std::shared_ptr<const ToolTextureCustomisationSwapInfo> Load(const std::string& assetName);
    static std::shared_ptr<ToolTextureCustomisationSwapInfo> FromJson(const std::string& text,
                                                                      const std::string& where);

private:
    mutable std::map<const Tool*, const CustomisationTextureInfo*> textureDictionary;
    mutable bool dictionaryBuilt = false;
};

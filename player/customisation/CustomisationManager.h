#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/Texture2D.h"
#include "player/customisation/CustomisationSectionInfo.h"
#include "player/customisation/NameList.h"
#include "player/customisation/PlayerCustomisationSaver.h"
#include "player/customisation/SectionUI.h"

namespace BrindleMark::Customisation {

// Composes the character texture from the six body sections of a look: each section's chosen
// form in its chosen colours, blended skin, eyes, trousers, boots, shirt, hair. The preview
// path composes only the four standing frames the character screen shows.
class CustomisationManager : public engine::Component {
public:
    using Look = PlayerCustomisationSaver::SaveCustomisation;
    using Pixels = std::vector<engine::Color>;

    // "sections" (asset names under Data/Customisation/), "names" (under Data/NameLists/),
    // "customisedCharTexture" (texture name).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    // Builds the section map anew; a second asset of one section is refused with a log line.
    void Init();
    const CustomisationSectionInfo* GetCustomisationSectionInfo(CustomisationSection section) const;
    std::string GetRandomName(Sex sex) const;

    // Composes the whole texture for the look and uploads it.
    void ApplyCustomisation(const Look& look);
    // Stores the pair for the section, then composes the saver's look.
    void ApplyCustomisation(const SectionUI& section, int variantIndex, int colorIndex);
    // Composes the four preview frames of the saver's look into the texture and uploads it.
    void ApplyCustomisationPreview();
    // Stores the pair for the section, then the preview above.
    void ApplyCustomisationPreview(const SectionUI& section, int variantIndex, int colorIndex);

    // The composed pixels of a look: the whole texture, or the four frames in preview order.
    Pixels Compose(const Look& look, bool preview) const;

    Pixels GetPixelsForSection(CustomisationSection section, const Look& look) const;
    Pixels GetPreviewPixelsForSection(CustomisationSection section, const Look& look) const;
    // The section's indexes taken from the arrays (0 where an array is absent or too short).
    Pixels GetPixelsFromSavedInfo(CustomisationSection section, const std::vector<int32_t>* formIndexes,
                                  const std::vector<int32_t>* colorIndexes, bool preview) const;
    // Explicit indexes; one outside the section's arrays gives 0, with a logged error.
    Pixels GetPixelsFromSavedInfo(CustomisationSection section, int colorIndex, int formIndex, bool preview) const;

    // Blends layer over base in place, pixel by pixel.
    static void MergeColourArray(Pixels& base, const Pixels& layer);
    // A female look with shirt form 0 wears the trousers section's form 1 in the trousers colour.
    void FemaleAutoAddBraFix(const Look& look, Pixels& pixels, bool preview) const;
    static Pixels ChangePixelColors(const Pixels& sheet, const std::vector<engine::Color>& colors,
                                    const std::vector<int32_t>& pixelIndexes, const std::vector<int32_t>& colorIndexes);
    static Pixels ChangePixelColorsForPreview(const Pixels& preview, const std::vector<engine::Color>& colors,
                                              const std::vector<int32_t>& pixelIndexes,
                                              const std::vector<int32_t>& colorIndexes);
    // Sets every form or colour index of the look that its section does not have to 0, logging each.
    void FitIndexes(Look& look) const;

    std::vector<std::shared_ptr<const CustomisationSectionInfo>> sections;
    std::shared_ptr<const NameList> names;
    std::shared_ptr<engine::Texture2D> customisedCharTexture;
    bool inited = false;
    std::map<CustomisationSection, std::shared_ptr<const CustomisationSectionInfo>> sectionDictionary;

private:
    size_t FullPixelCount() const;
};

}  // namespace BrindleMark::Customisation

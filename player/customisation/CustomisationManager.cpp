/*
 * Builds the character texture by recolouring one sprite sheet per body section and blending the
 * results in a fixed order. Configure loads the assets and Init indexes them by section, which
 * must happen before any section can be drawn. Compose fetches each layer through
 * GetPixelsFromSavedInfo and merges it into one pixel array, and the Apply methods write that
 * array to the texture. The overloads that take a SectionUI first store the choice in the shared
 * PlayerCustomisationSaver, then draw its whole look. A missing asset costs a log line and an
 * empty layer, not a failure.
 */
#include "player/customisation/CustomisationManager.h"

#include <algorithm>

#include "platform/engine/Concat.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Customisation {

namespace {
// Listed from bottom to top: an opaque pixel of a later section hides the earlier ones, so boots
// cover trousers. Skin and eyes are absent because Compose draws them before this list.
constexpr CustomisationSection kBlendOrder[] = {CustomisationSection::Trousers, CustomisationSection::Boots,
                                                CustomisationSection::Shirt, CustomisationSection::Hair};

// The section's number is its position in the array, so Boots (5) needs at least six entries. A
// null or short array gives 0, while a negative stored value is passed on for the caller to check.
int IndexFrom(const std::vector<int32_t>* indexes, CustomisationSection section) {
    const auto at = static_cast<size_t>(section);
    return indexes && at < indexes->size() ? (*indexes)[at] : 0;
}

// Takes the pixels by value, so the sheet the caller holds keeps its own colours.
std::vector<engine::Color> ApplyCache(std::vector<engine::Color> pixels, const std::vector<engine::Color>& colors,
                                      const std::vector<int32_t>& pixelIndexes,
                                      const std::vector<int32_t>& colorIndexes) {
    const size_t pairs = std::min(pixelIndexes.size(), colorIndexes.size());
    for (size_t i = 0; i < pairs; ++i) {
        // A negative index turns into a huge size_t and fails the bound test below, so one
        // comparison covers both ends. The pair 7 and 2 writes colors[2] to pixels[7]; if a pixel
        // is listed twice, the later pair wins.
        const auto pixel = static_cast<size_t>(pixelIndexes[i]);
        const auto colour = static_cast<size_t>(colorIndexes[i]);
        if (pixel < pixels.size() && colour < colors.size()) pixels[pixel] = colors[colour];
    }
    return pixels;
}
}  // namespace

void CustomisationManager::Configure(const engine::ConfigNode& fields) {
    sections.clear();
    for (const std::string& asset : fields.StringList("sections"))
        if (auto info = CustomisationSectionInfo::Load(asset)) sections.push_back(std::move(info));
    // The names and the texture are replaced only when their key is present, so configuring again
    // without them keeps the earlier ones. The section list is always rebuilt.
    if (fields.Has("names")) names = NameList::Load(fields.String("names"));
    if (fields.Has("customisedCharTexture"))
        customisedCharTexture = engine::Texture2D::Load(fields.String("customisedCharTexture"));
    // The map still describes the previous sections at this point; clearing the flag makes the
    // next Awake rebuild it.
    inited = false;
}

void CustomisationManager::Awake() {
    if (!inited) Init();
}

void CustomisationManager::Init() {
    sectionDictionary.clear();
    for (const auto& info : sections) {
        if (!info) continue;
        // emplace does not overwrite, so the first asset listed for a section stays in use.
        if (!sectionDictionary.emplace(info->type, info).second)
            engine::Log::Error("CustomisationManager: a second asset for " + std::string(ToString(info->type)) + " (" +
                               info->name + ") is left out");
    }
    inited = true;
}

// The pointer does not own the asset. It is null for a section without one, and must not be kept
// across a reload, which may release the asset.
const CustomisationSectionInfo* CustomisationManager::GetCustomisationSectionInfo(CustomisationSection section) const {
    const auto it = sectionDictionary.find(section);
    return it != sectionDictionary.end() ? it->second.get() : nullptr;
}

std::string CustomisationManager::GetRandomName(Sex sex) const {
    if (!names) {
        engine::Log::Error("CustomisationManager: no name list to draw a name from");
        return {};
    }
    return names->GetRandomName(sex);
}

size_t CustomisationManager::FullPixelCount() const {
    return customisedCharTexture ? customisedCharTexture->GetPixels().size() : 0;
}

// Only the shared length is blended, so an empty layer from a missing section leaves the base as
// it was.
void CustomisationManager::MergeColourArray(Pixels& base, const Pixels& layer) {
    const size_t count = std::min(base.size(), layer.size());
    for (size_t i = 0; i < count; ++i) {
        const engine::Color& over = layer[i];
        const float a = over.a;
        if (a <= 0) continue;
        engine::Color& under = base[i];
        if (a >= 1) {
            under = over;
            continue;
        }
        // Moves each channel towards the layer by its alpha: with a = 0.25, under 0.4 and over
        // 0.8, the result is 0.4 + 0.25 * 0.4 = 0.5.
        under.r += a * (over.r - under.r);
        under.g += a * (over.g - under.g);
        under.b += a * (over.b - under.b);
        under.a += over.a;
    }
}

CustomisationManager::Pixels CustomisationManager::ChangePixelColors(const Pixels& sheet,
                                                                     const std::vector<engine::Color>& colors,
                                                                     const std::vector<int32_t>& pixelIndexes,
                                                                     const std::vector<int32_t>& colorIndexes) {
    return ApplyCache(sheet, colors, pixelIndexes, colorIndexes);
}

// The indexes here count through the joined preview frames, not through the full sheet, so the two
// kinds of cache cannot be exchanged.
CustomisationManager::Pixels CustomisationManager::ChangePixelColorsForPreview(
    const Pixels& preview, const std::vector<engine::Color>& colors, const std::vector<int32_t>& pixelIndexes,
    const std::vector<int32_t>& colorIndexes) {
    return ApplyCache(preview, colors, pixelIndexes, colorIndexes);
}

CustomisationManager::Pixels CustomisationManager::GetPixelsFromSavedInfo(CustomisationSection section, int colorIndex,
                                                                          int formIndex, bool preview) const {
    const CustomisationSectionInfo* info = GetCustomisationSectionInfo(section);
    if (!info) {
        engine::Log::Error("CustomisationManager: no asset for the section " + std::string(ToString(section)));
        return {};
    }
    if (info->formVariants.empty()) return {};
    if (formIndex < 0 || static_cast<size_t>(formIndex) >= info->formVariants.size()) {
        engine::Log::Error(engine::Concat("CustomisationManager: form ", formIndex, " of ", ToString(section),
                                          " is outside its ", info->formVariants.size(), " forms; form 0 is drawn"));
        // Form 0 exists here because an empty form list has already returned.
        formIndex = 0;
    }
    const Variant& variant = info->formVariants[static_cast<size_t>(formIndex)];
    if (!variant.spritesheet) return {};
    // Static, so the pointer below has a lasting target. With no colours the swap changes nothing
    // and the sheet keeps the colours it was drawn in.
    static const std::vector<engine::Color> kNoColours;
    const std::vector<engine::Color>* colours = &kNoColours;
    if (info->colorSet && !info->colorSet->colorVariants.empty()) {
        const auto& sets = info->colorSet->colorVariants;
        if (colorIndex < 0 || static_cast<size_t>(colorIndex) >= sets.size()) {
            engine::Log::Error(engine::Concat("CustomisationManager: colour ", colorIndex, " of ", ToString(section),
                                              " is outside its ", sets.size(), " colour sets; colour 0 is drawn"));
            colorIndex = 0;
        }
        colours = &sets[static_cast<size_t>(colorIndex)].colors;
    }
    if (preview)
        return ChangePixelColorsForPreview(CustomisationSectionInfo::PreviewPixels(*variant.spritesheet), *colours,
                                           variant.cachedPreviewIndexesToBeSwapped,
                                           variant.cachedPreviewColorIndexesToBeSwapped);
    return ChangePixelColors(variant.spritesheet->GetPixels(), *colours, variant.cachedIndexesToBeSwapped,
                             variant.cachedColorIndexesToBeSwapped);
}

CustomisationManager::Pixels CustomisationManager::GetPixelsFromSavedInfo(CustomisationSection section,
                                                                          const std::vector<int32_t>* formIndexes,
                                                                          const std::vector<int32_t>* colorIndexes,
                                                                          bool preview) const {
    // The overload called here takes colour before form, the reverse of this one. Both are plain
    // integers, so a mix-up would compile.
    return GetPixelsFromSavedInfo(section, IndexFrom(colorIndexes, section), IndexFrom(formIndexes, section), preview);
}

CustomisationManager::Pixels CustomisationManager::GetPixelsForSection(CustomisationSection section,
                                                                       const Look& look) const {
    return GetPixelsFromSavedInfo(section, &look.formIndexes, &look.colorIndexes, false);
}

CustomisationManager::Pixels CustomisationManager::GetPreviewPixelsForSection(CustomisationSection section,
                                                                              const Look& look) const {
    return GetPixelsFromSavedInfo(section, &look.formIndexes, &look.colorIndexes, true);
}

void CustomisationManager::FemaleAutoAddBraFix(const Look& look, Pixels& pixels, bool preview) const {
    if (look.sex != Sex::Female || IndexFrom(&look.formIndexes, CustomisationSection::Shirt) != 0) return;
    const int trousersColour = IndexFrom(&look.colorIndexes, CustomisationSection::Trousers);
    // Form 1 is requested whatever trousers the look has chosen. If the section has a single form,
    // the range check logs an error and form 0 is merged instead.
    MergeColourArray(pixels, GetPixelsFromSavedInfo(CustomisationSection::Trousers, trousersColour, 1, preview));
}

CustomisationManager::Pixels CustomisationManager::Compose(const Look& look, bool preview) const {
    const size_t count = preview ? static_cast<size_t>(CustomisationSectionInfo::PREVIEW_PIXELS) : FullPixelCount();
    const auto layer = [&](CustomisationSection section) {
        return GetPixelsFromSavedInfo(section, &look.formIndexes, &look.colorIndexes, preview);
    };
    Pixels base = layer(CustomisationSection::Skin);
    // Fixes the length of the result, since merging never grows the base. A missing skin becomes a
    // fully clear canvas, and a longer one is cut.
    base.resize(count, engine::Color::clear());
    MergeColourArray(base, layer(CustomisationSection::Eyes));
    // Runs before the loop so that the chosen trousers, boots, shirt and hair can still cover it.
    FemaleAutoAddBraFix(look, base, preview);
    for (const CustomisationSection section : kBlendOrder) MergeColourArray(base, layer(section));
    return base;
}

void CustomisationManager::ApplyCustomisation(const Look& look) {
    if (!customisedCharTexture) {
        engine::Log::Error("CustomisationManager: no character texture to compose the look into");
        return;
    }
    customisedCharTexture->SetPixels(Compose(look, false));
    customisedCharTexture->Apply();
}

void CustomisationManager::ApplyCustomisation(const SectionUI& section, int variantIndex, int colorIndex) {
    PlayerCustomisationSaver* saver = PlayerCustomisationSaver::Instance();
    if (!saver) {
        engine::Log::Error("CustomisationManager: no stored look to change");
        return;
    }
    saver->SaveSection(static_cast<int>(section.type), variantIndex, colorIndex);
    // Reads the whole look back from the saver, so the other sections keep their stored choices.
    ApplyCustomisation(saver->GetSaveCustomisation());
}

void CustomisationManager::ApplyCustomisationPreview() {
    PlayerCustomisationSaver* saver = PlayerCustomisationSaver::Instance();
    if (!saver || !customisedCharTexture) {
        engine::Log::Error("CustomisationManager: a preview needs the stored look and the character texture");
        return;
    }
    // Only the preview frames are overwritten. The rest of the texture keeps its earlier pixels
    // until ApplyCustomisation draws the full look.
    CustomisationSectionInfo::WritePreviewPixels(*customisedCharTexture, Compose(saver->GetSaveCustomisation(), true));
    customisedCharTexture->Apply();
}

void CustomisationManager::ApplyCustomisationPreview(const SectionUI& section, int variantIndex, int colorIndex) {
    // Without a saver nothing is stored, and the call below logs the error.
    if (PlayerCustomisationSaver* saver = PlayerCustomisationSaver::Instance())
        saver->SaveSection(static_cast<int>(section.type), variantIndex, colorIndex);
    ApplyCustomisationPreview();
}

void CustomisationManager::FitIndexes(Look& look) const {
    for (int s = 0; s < SECTION_COUNT; ++s) {
        const auto section = static_cast<CustomisationSection>(s);
        const CustomisationSectionInfo* info = GetCustomisationSectionInfo(section);
        // A section without an asset has nothing to check against, so its indexes stay as stored.
        if (!info) continue;
        const size_t forms = info->formVariants.size();
        const size_t colours = info->colorSet ? info->colorSet->colorVariants.size() : 0;
        const auto fit = [&](std::vector<int32_t>& indexes, size_t count, const char* what) {
            // A missing entry needs no repair, because IndexFrom reads it as 0.
            if (static_cast<size_t>(s) >= indexes.size()) return;
            int32_t& index = indexes[static_cast<size_t>(s)];
            // Zero is accepted even when the count is 0, so a section without colour sets logs
            // nothing. With a count of 3, index 2 stays, while 3 and -1 are reset.
            if (index == 0 || (index > 0 && static_cast<size_t>(index) < count)) return;
            engine::Log::Error(engine::Concat("CustomisationManager: the look's ", what, " ", index, " of ",
                                              ToString(section), " is outside its ", count, "; 0 is used"));
            index = 0;
        };
        fit(look.formIndexes, forms, "form");
        fit(look.colorIndexes, colours, "colour");
    }
}

HOLLOWMERE_REGISTER_COMPONENT(CustomisationManager)

}  // namespace BrindleMark::Customisation

/*
 * Tests how a character's look is composed: each section supplies a sheet for the chosen form,
 * cached pixel positions are recoloured from the chosen colour set, and the layers are blended in
 * a fixed order into one texture. The first tests take the static steps alone, with no manager:
 * blending, colour matching and cache building. Later ones build small sections of a few pixels
 * and run them through a manager, so each expected pixel can be worked out by hand. The last group
 * loads the real assets, whose stored caches must agree with their sheets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Texture2D.h"
#include "player/customisation/CustomisationManager.h"
#include "player/customisation/CustomisationSectionInfo.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

using namespace engine;
using namespace BrindleMark::Customisation;
using Look = CustomisationManager::Look;
using Info = CustomisationSectionInfo;

namespace {

// A sheet, clear but for the given pixels (by index, row by row).
std::shared_ptr<Texture2D> Sheet(int width, int height, const std::vector<std::pair<int, Color>>& pixels) {
    auto sheet = std::make_shared<Texture2D>("sheet", width, height);
    // In a sheet 4 wide, index 5 becomes x 1, y 1.
    for (const auto& [index, colour] : pixels) sheet->SetPixel(index % width, index / width, colour);
    return sheet;
}

// The list of sexes may be shorter than the list of forms; forms without an entry become Any. No
// colour set is given, so tests that recolour must add one, along with its caches.
std::shared_ptr<Info> Section(CustomisationSection type, std::vector<std::shared_ptr<Texture2D>> forms,
                              std::vector<Sex> sexes = {}) {
    auto info = std::make_shared<Info>();
    info->name = std::string(ToString(type));
    info->type = type;
    for (size_t i = 0; i < forms.size(); ++i) {
        Variant variant;
        variant.spritesheet = forms[i];
        variant.sex = i < sexes.size() ? sexes[i] : Sex::Any;
        info->formVariants.push_back(std::move(variant));
    }
    return info;
}

class CustomisationManagerTest : public testsupport::EngineTest {
protected:
    // Sections and texture are put in place before Init, so Init finds the complete set. The
    // texture should match the size of the sheets the test uses.
    CustomisationManager* Manager(std::vector<std::shared_ptr<Info>> infos, int width, int height) {
        auto* manager = GameObject::Create("Customisation")->AddComponent<CustomisationManager>();
        for (auto& info : infos) manager->sections.push_back(info);
        manager->customisedCharTexture = std::make_shared<Texture2D>("Character", width, height);
        manager->Init();
        return manager;
    }
};

}  // namespace

TEST(CustomisationBlendTest, ALayerPixelLeavesReplacesOrBlendsByItsAlpha) {
    struct Case {
        const char* what;
        Color layer;
        Color expected;
    };
    // Halfway between this and the last layer gives red (0.2 + 1) / 2 = 0.6, green (0.4 + 0) / 2 =
    // 0.2 and blue (0.6 + 0.2) / 2 = 0.4. The alphas are added, 1 + 0.5 = 1.5, and are not cut off
    // at 1.
    const Color under(0.2f, 0.4f, 0.6f, 1);
    const Case cases[] = {
        {"alpha 0 leaves the pixel below", Color(1, 1, 1, 0), under},
        {"a negative alpha leaves it too", Color(1, 1, 1, -0.5f), under},
        {"alpha 1 replaces it", Color(1, 0, 0, 1), Color(1, 0, 0, 1)},
        {"alpha above 1 replaces it", Color(0, 1, 0, 1.25f), Color(0, 1, 0, 1.25f)},
        {"alpha 0.5 goes halfway and adds the alphas", Color(1, 0, 0.2f, 0.5f), Color(0.6f, 0.2f, 0.4f, 1.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Color> base{under};
        // The base is changed in place and serves as the lower layer, so it is built afresh for
        // each case.
        CustomisationManager::MergeColourArray(base, {c.layer});
        EXPECT_NEAR(base[0].r, c.expected.r, 1e-6f);
        EXPECT_NEAR(base[0].g, c.expected.g, 1e-6f);
        EXPECT_NEAR(base[0].b, c.expected.b, 1e-6f);
        EXPECT_NEAR(base[0].a, c.expected.a, 1e-6f);
    }
}

TEST(CustomisationCacheTest, ColoursMatchWithinTheirRelativeTolerance) {
    struct Case {
        const char* what;
        Color a, b;
        bool same;
    };
    // The allowed gap grows with the values: at 0.5, a millionth of the value is 5e-7, so 4e-7
    // passes and 1e-6 does not. Near zero that share vanishes, so the last case also needs a small
    // fixed allowance. All four channels count, alpha included.
    const Case cases[] = {
        {"equal", Color(0.5f, 0.25f, 1, 1), Color(0.5f, 0.25f, 1, 1), true},
        {"below a millionth apart", Color(0.5f, 0, 0, 1), Color(0.5f + 4e-7f, 0, 0, 1), true},
        {"above a millionth apart", Color(0.5f, 0, 0, 1), Color(0.5f + 1e-6f, 0, 0, 1), false},
        {"one step of 1/255 apart", Color(0, 0, 0, 1), Color(1 / 255.f, 0, 0, 1), false},
        {"alpha counts", Color(1, 1, 1, 1), Color(1, 1, 1, 0.99f), false},
        {"zero and the smallest float", Color(0, 0, 0, 0), Color(0, 0, 0, 1e-45f), true},
    };
    for (const Case& c : cases) EXPECT_EQ(Info::IsSameColor(c.a, c.b), c.same) << c.what;
}

TEST(CustomisationCacheTest, APixelIsRecordedOncePerMatchingColourInPixelThenColourOrder) {
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
    // The lists start filled to show that results are appended, not replaced.
    std::vector<int32_t> indexes{7}, colours{9};
    // The first list holds the colours to look for, the second the pixels. Pixel 0 is blue and
    // matches colour 1; pixel 1 matches nothing; pixel 2 is red and matches colours 0 and 2, so it
    // is recorded twice. The last argument is added to each position, giving 100, 102 and 102.
    // Both output lists grow together, so entry n of one belongs to entry n of the other.
    Info::FindColorsAndIndexesForTexture({red, blue, red}, {blue, Color::clear(), red}, indexes, colours, 100);
    EXPECT_EQ(indexes, (std::vector<int32_t>{7, 100, 102, 102}));
    EXPECT_EQ(colours, (std::vector<int32_t>{9, 1, 0, 2}));
    Info::FindColorsAndIndexesForTexture({}, {red}, indexes, colours, 0);
    EXPECT_EQ(indexes.size(), 4u) << "no colours, nothing recorded";
}

TEST(CustomisationCacheTest, ThePreviewCacheCountsPixelsInFrameOrderFromTheFourOrigins) {
    const Color base(0.5f, 0.5f, 0.5f, 1);
    Texture2D sheet("sheet", 1124, 1320);
    // One base pixel at a known place of each frame: front, back, right, left.
    sheet.SetPixel(Info::TEXTURE_FRONT_X, Info::TEXTURE_FRONT_Y, base);
    sheet.SetPixel(Info::TEXTURE_BACK_X + 63, Info::TEXTURE_BACK_Y, base);
    sheet.SetPixel(Info::TEXTURE_RIGHT_X, Info::TEXTURE_RIGHT_Y + 1, base);
    sheet.SetPixel(Info::TEXTURE_LEFT_X + 63, Info::TEXTURE_LEFT_Y + 63, base);
    // Lies outside the four frames, so the full cache must contain it and the preview cache must
    // not.
    sheet.SetPixel(0, 0, base);
    const Info::TextureCache preview = Info::MakeTextureCacheForPreview(sheet, {base});
    // Each frame is 64 x 64, so it takes 4096 positions. Back starts at 4096 and its pixel is 63
    // along; right starts at 8192 and its pixel is one row up, 64 on; left starts at 12288 and its
    // last pixel is 4095 on. These are positions in the joined frames, not in the sheet, so the
    // two kinds of cache cannot be exchanged.
    EXPECT_EQ(preview.indexes, (std::vector<int32_t>{0, 4096 + 63, 8192 + 64, 12288 + 4095}));
    const Info::TextureCache full = Info::MakeTextureCache(sheet, {base});
    EXPECT_EQ(full.indexes.size(), 5u);
    EXPECT_EQ(full.indexes.front(), 0);
    // The full cache runs row by row over the whole sheet, at y * 1124 + x. The right frame's
    // pixel therefore comes last here, though its frame is third in the preview.
    EXPECT_EQ(full.indexes.back(), (Info::TEXTURE_RIGHT_Y + 1) * 1124 + Info::TEXTURE_RIGHT_X) << "the highest row";
}

TEST_F(CustomisationManagerTest, SectionsBlendSkinEyesTrousersBootsShirtHairInThatOrder) {
    // The section in slot k of the order paints pixels k..5 opaque in red k: pixel i shows
    // red i only when every later section is blended after every earlier one.
    const CustomisationSection order[] = {CustomisationSection::Skin,     CustomisationSection::Eyes,
                                          CustomisationSection::Trousers, CustomisationSection::Boots,
                                          CustomisationSection::Shirt,    CustomisationSection::Hair};
    std::vector<std::shared_ptr<Info>> infos;
    for (int slot = 0; slot < 6; ++slot) {
        std::vector<std::pair<int, Color>> pixels;
        // Alpha 1 makes each layer replace what lies below. If slot 3 were blended before slot 2,
        // pixel 3 would show 2 instead of 3.
        for (int i = slot; i < 6; ++i) pixels.emplace_back(i, Color(static_cast<float>(slot), 0, 0, 1));
        infos.push_back(Section(order[slot], {Sheet(6, 1, pixels)}));
    }
    CustomisationManager* manager = Manager(infos, 6, 1);
    const std::vector<Color> composed = manager->Compose(Look{}, false);
    // Stops here on a wrong size, since the loop below indexes six pixels without a check.
    ASSERT_EQ(composed.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(composed[static_cast<size_t>(i)].r, static_cast<float>(i)) << "pixel " << i;
}

TEST_F(CustomisationManagerTest, TheBraIsAddedOnlyForAFemaleLookWithShirtZero) {
    // Each of the three pixels answers one question: pixel 0 whether the trousers are drawn, pixel
    // 1 whether the bra is, pixel 2 whether the shirt is. Skin lies under all of them and shows
    // wherever nothing was added.
    const Color skin(0.9f, 0.7f, 0.6f, 1), bra(0.1f, 0.1f, 0.8f, 1), shirt(0, 1, 0, 1), trousers(0.3f, 0.3f, 0.3f, 1);
    auto shirts = Section(CustomisationSection::Shirt, {Sheet(3, 1, {}), Sheet(3, 1, {{2, shirt}})});
    // Trousers form 1 is the bra: it paints pixel 1; form 0 paints pixel 0.
    auto trouserForms =
        Section(CustomisationSection::Trousers, {Sheet(3, 1, {{0, trousers}}), Sheet(3, 1, {{1, bra}})});
    auto skins = Section(CustomisationSection::Skin, {Sheet(3, 1, {{0, skin}, {1, skin}, {2, skin}})});
    CustomisationManager* manager = Manager({skins, shirts, trouserForms}, 3, 1);
    struct Case {
        Sex sex;
        int shirtForm;
        bool bra;
    };
    const Case cases[] = {{Sex::Female, 0, true}, {Sex::Female, 1, false}, {Sex::Male, 0, false}, {Sex::Any, 0, false}};
    LogCapture log;  // Eyes, Boots and Hair have no asset here.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.sex) * 10 + c.shirtForm);
        Look look;
        look.sex = c.sex;
        // The enum value of a section is its place in the look's index arrays.
        look.formIndexes[static_cast<size_t>(CustomisationSection::Shirt)] = c.shirtForm;
        const std::vector<Color> composed = manager->Compose(look, false);
        // The look keeps trousers form 0 throughout, so the bra is drawn in addition to the chosen
        // trousers and does not take their place.
        EXPECT_EQ(composed[0], trousers);
        EXPECT_EQ(composed[1], c.bra ? bra : skin);
        EXPECT_EQ(composed[2], c.shirtForm == 1 ? shirt : skin);
    }
}

TEST_F(CustomisationManagerTest, ColourSetsRecolourTheCachedPixelsAndALaterEntryWins) {
    const Color base0(1, 0, 0, 1), base1(0, 1, 0, 1);
    auto hair = Section(CustomisationSection::Hair, {Sheet(4, 1, {{0, base0}, {1, base1}, {3, base0}})});
    hair->colorSet = ColorSetSwap{{base0, base1},
                                  {{Color::white(), {Color(0.1f, 0.1f, 0.1f, 1), Color(0.2f, 0.2f, 0.2f, 1)}},
                                   {Color::white(), {Color(0.5f, 0.5f, 0.5f, 1), Color(0.6f, 0.6f, 0.6f, 1)}}}};
    Variant& form = hair->formVariants[0];
    // Written by hand so that pixel 3 is listed twice, first for base colour 0 and then for 1.
    // Entries are applied in order, so the second one stays.
    form.cachedIndexesToBeSwapped = {0, 1, 3, 3};
    form.cachedColorIndexesToBeSwapped = {0, 1, 0, 1};
    CustomisationManager* manager = Manager({hair}, 4, 1);
    // The colour index comes before the form index. Colour 1 turns pixel 0 into 0.5 and pixel 1
    // into 0.6; pixel 3 becomes 0.5 and then 0.6, although the sheet holds base colour 0 there.
    // The cache alone decides what is recoloured, and pixel 2, in no entry, stays clear.
    const std::vector<Color> pixels = manager->GetPixelsFromSavedInfo(CustomisationSection::Hair, 1, 0, false);
    EXPECT_EQ(pixels, (std::vector<Color>{Color(0.5f, 0.5f, 0.5f, 1), Color(0.6f, 0.6f, 0.6f, 1), Color::clear(),
                                          Color(0.6f, 0.6f, 0.6f, 1)}));
}

TEST_F(CustomisationManagerTest, IndexesOutsideASectionDrawItsFirstFormAndColourWithALogLine) {
    const Color base(1, 0, 0, 1), first(0.1f, 0.1f, 0.1f, 1), second(0.9f, 0.9f, 0.9f, 1);
    // The forms paint different pixels and the colours differ too, so a fallback to anything but
    // form 0 and colour 0 would show in the result.
    auto hair = Section(CustomisationSection::Hair, {Sheet(2, 1, {{0, base}}), Sheet(2, 1, {{1, base}})});
    hair->colorSet = ColorSetSwap{{base}, {{Color::white(), {first}}, {Color::white(), {second}}}};
    hair->formVariants[0].cachedIndexesToBeSwapped = {0};
    hair->formVariants[0].cachedColorIndexesToBeSwapped = {0};
    CustomisationManager* manager = Manager({hair}, 2, 1);
    // Too large and negative, for the form and then for the colour. One index is wrong in each
    // pair, hence one log line each.
    for (const auto& [form, colour] : std::vector<std::pair<int, int>>{{99, 0}, {-1, 0}, {0, 99}, {0, -1}}) {
        SCOPED_TRACE(std::to_string(form) + "/" + std::to_string(colour));
        LogCapture log;
        EXPECT_EQ(manager->GetPixelsFromSavedInfo(CustomisationSection::Hair, colour, form, false),
                  (std::vector<Color>{first, Color::clear()}));
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    Look look;
    look.formIndexes[1] = 99;
    look.colorIndexes[1] = -1;
    look.formIndexes[0] = 5;  // Skin has no asset: kept.
    LogCapture log;
    // Corrects the look in place. The form and the colour at place 1 are each reset to 0 with a
    // line of their own; the 5 at place 0 stays and adds no line, as there is no section to
    // measure it against.
    manager->FitIndexes(look);
    EXPECT_EQ(look.formIndexes, (std::vector<int32_t>{5, 0, 0, 0, 0, 0}));
    EXPECT_EQ(look.colorIndexes, std::vector<int32_t>(6, 0));
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(CustomisationManagerTest, APreviewWritesOnlyTheFourFramesAtTheirOrigins) {
    // The skin sheet is opaque everywhere; the character texture starts white.
    const Color skin(0.8f, 0.6f, 0.5f, 1);
    auto sheet = std::make_shared<Texture2D>("skin", 1124, 1320, skin);
    CustomisationManager* manager = Manager({Section(CustomisationSection::Skin, {sheet})}, 1124, 1320);
    Texture2D& texture = *manager->customisedCharTexture;
    // White differs from both the skin and a clear pixel, so any write outside the frames can be
    // seen, even one that only clears.
    texture.SetPixels(std::vector<Color>(texture.GetPixels().size(), Color::white()));
    auto* saver = GameObject::Create("Looks")->AddComponent<PlayerCustomisationSaver>();
    (void)saver;
    LogCapture log;
    manager->ApplyCustomisationPreview();

    // The four frames are written together and sent up once; filling the texture above does not
    // count as an upload.
    EXPECT_EQ(texture.uploadCount(), 1);
    for (int frame = 0; frame < Info::PREVIEW_FRAMES; ++frame) {
        const Vector2Int origin = Info::PreviewFrameOrigin(frame);
        SCOPED_TRACE(frame);
        EXPECT_EQ(texture.GetPixel(origin.x, origin.y), skin);
        // Offset 63 is the last pixel inside a frame and 64 the first outside. The white
        // neighbours checked below also rely on no other frame starting right beside this one.
        EXPECT_EQ(texture.GetPixel(origin.x + 63, origin.y + 63), skin);
        EXPECT_EQ(texture.GetPixel(origin.x - 1, origin.y), Color::white());
        EXPECT_EQ(texture.GetPixel(origin.x + 64, origin.y + 63), Color::white());
        EXPECT_EQ(texture.GetPixel(origin.x, origin.y + 64), Color::white());
    }
    EXPECT_EQ(texture.GetPixel(0, 0), Color::white());
}

// The caches are stored with the assets, so after a change to a sheet or its base colours they
// must be rebuilt and stored again, or this comparison fails.
TEST(CustomisationContentTest, TheCheckedInCachesEqualARebuildFromTheSheets) {
    // These tests run without the engine fixture, so each sets the content root itself before
    // anything is loaded.
    Content::SetRoot(testsupport::ContentDir());
    LogCapture log;
    for (const char* asset : {"Skin", "Hair", "Eyes", "Shirt", "Trousers", "Boots"}) {
        SCOPED_TRACE(asset);
        const auto shipped = Info::Load(asset);
        ASSERT_TRUE(shipped);
        // A copy, so that rebuilding replaces the copy's lists and leaves the loaded ones to
        // compare with.
        Info rebuilt = *shipped;
        rebuilt.RebuildCaches();
        // Without this, an asset with no forms would skip the loop and pass unnoticed.
        ASSERT_FALSE(shipped->formVariants.empty());
        for (size_t i = 0; i < shipped->formVariants.size(); ++i) {
            const Variant& a = shipped->formVariants[i];
            const Variant& b = rebuilt.formVariants[i];
            ASSERT_TRUE(a.spritesheet);
            // Two empty lists would compare equal, so an asset whose caches were never filled must
            // be caught here.
            EXPECT_FALSE(a.cachedIndexesToBeSwapped.empty());
            EXPECT_EQ(a.cachedIndexesToBeSwapped, b.cachedIndexesToBeSwapped);
            EXPECT_EQ(a.cachedColorIndexesToBeSwapped, b.cachedColorIndexesToBeSwapped);
            EXPECT_EQ(a.cachedPreviewIndexesToBeSwapped, b.cachedPreviewIndexesToBeSwapped);
            EXPECT_EQ(a.cachedPreviewColorIndexesToBeSwapped, b.cachedPreviewColorIndexesToBeSwapped);
        }
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST(CustomisationContentTest, TheShippedSectionsOfferWhatTheScreenNeeds) {
    Content::SetRoot(testsupport::ContentDir());
    const auto hair = Info::Load("Hair");
    const auto shirt = Info::Load("Shirt");
    ASSERT_TRUE(hair && shirt);
    // Forms marked Any do not count: the hair must have at least one form marked for each sex.
    std::vector<Sex> sexes;
    for (const Variant& v : hair->formVariants) sexes.push_back(v.sex);
    EXPECT_NE(std::find(sexes.begin(), sexes.end(), Sex::Male), sexes.end());
    EXPECT_NE(std::find(sexes.begin(), sexes.end(), Sex::Female), sexes.end());
    ASSERT_TRUE(shirt->colorSet);
    // An exact number, so adding or removing a shirt colour in the asset means changing it here
    // too.
    EXPECT_EQ(shirt->colorSet->colorVariants.size(), 40u);
}

TEST(NameListTest, ARandomNameComesFromTheListOfTheSexAndAnyDrawsFromBoth) {
    Content::SetRoot(testsupport::ContentDir());
    BrindleMark::Customisation::NameList names;
    // One name in each list makes the result certain for a given sex, and tells for Any which list
    // was drawn from. The entries are text keys; what comes back is the catalog's text.
    names.maleNames = {"Name_Male_1"};
    names.femaleNames = {"Name_Female_1"};
    const std::string male = BrindleMark::TextCatalog::Manager::GetText("Name_Male_1");
    const std::string female = BrindleMark::TextCatalog::Manager::GetText("Name_Female_1");
    // If both keys gave the same text, the count below would say nothing.
    ASSERT_NE(male, female);
    EXPECT_EQ(names.GetRandomName(Sex::Male), male);
    EXPECT_EQ(names.GetRandomName(Sex::Female), female);
    int males = 0;
    // With even chances about 100 of 200 draws are male. The spread is about 7, so the limits of
    // 50 and 150 are some seven spreads away and chance will hardly ever break them.
    for (int i = 0; i < 200; ++i) males += names.GetRandomName(Sex::Any) == male ? 1 : 0;
    EXPECT_GT(males, 50);
    EXPECT_LT(males, 150);
    // Begins after the draws, so the single line counted belongs to the empty list.
    LogCapture log;
    // The male list still holds a name, but it is not borrowed for a female one.
    names.femaleNames.clear();
    EXPECT_EQ(names.GetRandomName(Sex::Female), "");
    EXPECT_EQ(log.Lines().size(), 1u);
}

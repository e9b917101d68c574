// Prepares the character customisation content.
//   CustomisationCacheBuilder draw CONTENT_DIR     draws the sample section sheets and writes the
//                                                  six section assets with their caches
//   CustomisationCacheBuilder caches CONTENT_DIR   rebuilds the caches of every section asset
//                                                  under Data/Customisation from its sheets
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Content.h"
#include "platform/render/Texture2D.h"
#include "player/customisation/CustomisationSectionInfo.h"

using BrindleMark::Customisation::ColorSet;
using BrindleMark::Customisation::ColorSetSwap;
using BrindleMark::Customisation::CustomisationSection;
using BrindleMark::Customisation::CustomisationSectionInfo;
using BrindleMark::Customisation::Variant;
using engine::Color;
using engine::Texture2D;
namespace fs = std::filesystem;

namespace {

// Every section sheet and the character texture are created with these dimensions, so a pixel
// position means the same place in all of them.
constexpr int kSheetWidth = 1124;
constexpr int kSheetHeight = 1320;
constexpr const char* kCharacterTexture = "CustomisedCharacter";
constexpr const char* kIconSheet = "CustomisationIcons";

// A rectangle of a frame (x, y from the frame's bottom left, inclusive ends) in base colour `colour`.
struct Box {
    // Both ends count, so x0 24 to x1 39 covers 16 pixels. colour is an index into the section's
    // base list and is not range-checked when drawn, so it must stay below that list's size.
    int x0, y0, x1, y1, colour;
};
// The boxes of one form for each of the four frames: front, back, right, left.
struct Drawing {
    // A frame may have no boxes at all, as the back view of the eyes does; nothing is painted
    // there.
    std::vector<Box> front, back, right, left;
};

// Maps 0 to 255 onto 0 to 1, opaque unless an alpha is given.
Color Byte(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

// Converts hue, saturation and value to RGB. The hue wraps at 1 and is split into six sectors; f
// is the position within the sector, p the lowest channel, q a falling one and t a rising one. Hue
// 0.5 with saturation 0.6 and value 0.85 gives h = 3, sector 3 and f = 0, so p = 0.34 and q =
// 0.85, which ends as bytes 87, 217, 217.
Color Hue(float hue, float saturation, float value) {
    const float h = std::fmod(hue, 1.f) * 6;
    const int sector = static_cast<int>(h);
    const float f = h - static_cast<float>(sector);
    const float p = value * (1 - saturation), q = value * (1 - saturation * f), t = value * (1 - saturation * (1 - f));
    // These initial values are already the answer for sector 0, which is why the switch has no
    // case for it.
    float r = value, g = t, b = p;
    switch (sector) {
        case 1:
            r = q, g = value, b = p;
            break;
        case 2:
            r = p, g = value, b = t;
            break;
        case 3:
            r = p, g = q, b = value;
            break;
        case 4:
            r = t, g = p, b = value;
            break;
        case 5:
            r = value, g = p, b = q;
            break;
        default:
            break;
    }
    // Authored colours are whole bytes.
    return Byte(static_cast<int>(std::lround(r * 255)), static_cast<int>(std::lround(g * 255)),
                static_cast<int>(std::lround(b * 255)));
}

// Paints each frame's boxes in list order, so a later box covers an earlier one where they
// overlap. Box coordinates are relative to the frame; the frame origin from
// CustomisationSectionInfo moves them to their place on the sheet.
std::shared_ptr<Texture2D> Draw(const std::string& name, const Drawing& drawing, const std::vector<Color>& base) {
    auto sheet = std::make_shared<Texture2D>(name, kSheetWidth, kSheetHeight);
    // The position in this array is the frame number, so the order front, back, right, left must
    // match the numbering used by PreviewFrameOrigin, and PREVIEW_FRAMES must not exceed four.
    const std::vector<Box>* frames[] = {&drawing.front, &drawing.back, &drawing.right, &drawing.left};
    for (int frame = 0; frame < CustomisationSectionInfo::PREVIEW_FRAMES; ++frame) {
        const engine::Vector2Int origin = CustomisationSectionInfo::PreviewFrameOrigin(frame);
        for (const Box& box : *frames[frame])
            for (int y = box.y0; y <= box.y1; ++y)
                for (int x = box.x0; x <= box.x1; ++x)
                    sheet->SetPixel(origin.x + x, origin.y + y, base[static_cast<size_t>(box.colour)]);
    }
    return sheet;
}

// For forms that look alike from all four sides; each frame gets its own copy of the boxes.
Drawing Same(const std::vector<Box>& boxes) {
    return {boxes, boxes, boxes, boxes};
}

// One form of a section. The sheet name serves as the texture's name, its file name and the last
// part of the icon path, so it has to be unique across all sections or one sheet would overwrite
// another.
struct FormPlan {
    std::string sheet;
    Sex sex;
    Drawing drawing;
};

// Everything DrawAll needs to write one section asset; asset becomes the file name.
struct SectionPlan {
    std::string asset;
    CustomisationSection type;
    // The colours the sheets are painted with. Boxes refer to them by index.
    std::vector<Color> base;
    // Each set lists its colours in the order of base and has as many of them. A set must not be
    // empty, because DrawAll reads its first colour.
    std::vector<std::vector<Color>> sets;
    std::vector<FormPlan> forms;
};

// Colour sets of `count` hues, each a main colour and its shade.
std::vector<std::vector<Color>> HueSets(int count, float saturation, float value, float shade) {
    // Hues are spaced i / count apart and stop short of 1, which would wrap round to the first hue
    // again. With a count of 8 they run 0, 0.125 and so on up to 0.875. The shade keeps hue and
    // saturation and only lowers the value.
    std::vector<std::vector<Color>> sets;
    for (int i = 0; i < count; ++i) {
        const float hue = static_cast<float>(i) / static_cast<float>(count);
        sets.push_back({Hue(hue, saturation, value), Hue(hue, saturation, value * shade)});
    }
    return sets;
}

// The sample content as plain data. Box lists rely on paint order: the short hair first fills rows
// 52 to 57 in the main colour, then repaints rows 56 and 57 in the shade.
std::vector<SectionPlan> Plans() {
    std::vector<SectionPlan> plans;
    const std::vector<Box> body = {{24, 40, 39, 55, 0}, {22, 14, 41, 39, 0}, {18, 22, 21, 38, 1},
                                   {42, 22, 45, 38, 1}, {25, 4, 30, 13, 0},  {33, 4, 38, 13, 0}};
    // The side view is narrower than the front and shows a single arm and leg, so it serves for
    // both the right and the left frame.
    const std::vector<Box> side = {{27, 40, 36, 55, 0}, {26, 14, 37, 39, 0}, {29, 22, 33, 38, 1}, {28, 4, 35, 13, 0}};
    plans.push_back({"Skin",
                     CustomisationSection::Skin,
                     {Byte(255, 0, 128), Byte(200, 0, 100)},
                     {{Byte(255, 224, 196), Byte(230, 190, 160)},
                      {Byte(234, 192, 150), Byte(205, 160, 120)},
                      {Byte(198, 140, 96), Byte(170, 112, 72)},
                      {Byte(141, 85, 54), Byte(112, 64, 40)},
                      {Byte(92, 56, 36), Byte(70, 40, 26)},
                      {Byte(180, 210, 160), Byte(150, 180, 130)}},
                     {{"CustomisationSkin", Sex::Any, {body, body, side, side}}}});
    // One base colour only, so the boxes here can use no index but 0. Front shows both eyes, each
    // side view only one, placed within the narrower head.
    plans.push_back(
        {"Eyes",
         CustomisationSection::Eyes,
         {Byte(0, 255, 128)},
         {{Byte(60, 40, 20)}, {Byte(40, 90, 200)}, {Byte(40, 140, 60)}, {Byte(100, 100, 100)}, {Byte(150, 60, 160)}},
         {{"CustomisationEyes",
           Sex::Any,
           {{{28, 46, 29, 47, 0}, {34, 46, 35, 47, 0}}, {}, {{34, 46, 35, 47, 0}}, {{28, 46, 29, 47, 0}}}}}});
    plans.push_back({"Shirt",
                     CustomisationSection::Shirt,
                     {Byte(128, 0, 255), Byte(100, 0, 200)},
                     HueSets(40, 0.6f, 0.85f, 0.75f),
                     {{"CustomisationShirtVest", Sex::Any, Same({{22, 26, 41, 39, 0}})},
                      {"CustomisationShirtLong", Sex::Any, Same({{18, 14, 45, 37, 0}, {22, 38, 41, 39, 1}})}}});
    plans.push_back({"Trousers",
                     CustomisationSection::Trousers,
                     {Byte(255, 128, 0), Byte(200, 100, 0)},
                     HueSets(8, 0.5f, 0.6f, 0.7f),
                     {{"CustomisationTrousers", Sex::Any, Same({{24, 4, 39, 18, 0}, {24, 19, 39, 20, 1}})},
                      {"CustomisationTrousersBra", Sex::Any, Same({{24, 30, 39, 34, 0}})}}});
    plans.push_back(
        {"Boots",
         CustomisationSection::Boots,
         {Byte(0, 128, 255), Byte(0, 100, 200)},
         HueSets(6, 0.5f, 0.5f, 0.6f),
         {{"CustomisationBoots", Sex::Any, Same({{24, 3, 31, 6, 0}, {32, 3, 39, 6, 0}, {24, 2, 39, 2, 1}})}}});
    plans.push_back({"Hair",
                     CustomisationSection::Hair,
                     {Byte(255, 255, 0), Byte(200, 200, 0)},
                     {{Byte(30, 20, 10), Byte(20, 12, 6)},
                      {Byte(110, 70, 30), Byte(85, 52, 20)},
                      {Byte(230, 200, 120), Byte(200, 170, 90)},
                      {Byte(180, 60, 30), Byte(140, 44, 20)},
                      {Byte(200, 200, 200), Byte(160, 160, 160)},
                      {Byte(90, 60, 160), Byte(70, 44, 130)},
                      {Byte(40, 150, 140), Byte(28, 120, 110)},
                      {Byte(240, 120, 170), Byte(210, 90, 140)}},
                     {{"CustomisationHairShort", Sex::Male, Same({{23, 52, 40, 57, 0}, {23, 56, 40, 57, 1}})},
                      {"CustomisationHairLong",
                       Sex::Female,
                       {{{21, 52, 42, 57, 0}, {21, 36, 24, 51, 1}, {39, 36, 42, 51, 1}},
                        {{21, 36, 42, 57, 0}},
                        {{25, 36, 38, 57, 0}},
                        {{25, 36, 38, 57, 0}}}},
                      {"CustomisationHairCrest", Sex::Any, Same({{29, 54, 34, 60, 0}})}}});
    return plans;
}

// Creates missing parent folders and replaces an existing file. Binary mode keeps the line ending
// a single newline on every platform. A stream failure is reported and returned as false, whereas
// a folder that cannot be created throws.
bool Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text << '\n';
    if (!out) std::cerr << "could not write " << file << '\n';
    return static_cast<bool>(out);
}

int DrawAll(const fs::path& content) {
    const fs::path resources = content / "resources";
    engine::Content::SetRoot(content.string());
    // The character texture is written with no pixel set, at the size of the section sheets.
    bool ok = Write(resources / "Textures" / (std::string(kCharacterTexture) + ".json"),
                    Texture2D(kCharacterTexture, kSheetWidth, kSheetHeight).ToJson());
    for (const SectionPlan& plan : Plans()) {
        CustomisationSectionInfo info;
        info.type = plan.type;
        ColorSetSwap swap;
        swap.baseColors = plan.base;
        // The first colour of a set is passed separately as well as within the full list.
        for (const std::vector<Color>& colours : plan.sets) swap.colorVariants.push_back(ColorSet{colours[0], colours});
        info.colorSet = std::move(swap);
        for (const FormPlan& form : plan.forms) {
            auto sheet = Draw(form.sheet, form.drawing, plan.base);
            // Write stands before && so that it runs even after an earlier failure; the other way
            // round, one failed file would skip all the later ones.
            ok = Write(resources / "Textures" / (form.sheet + ".json"), sheet->ToJson()) && ok;
            Variant variant;
            variant.spritesheet = sheet;
            variant.spritesheetName = form.sheet;
            variant.iconPath = std::string(kIconSheet) + "/" + form.sheet;
            variant.sex = form.sex;
            info.formVariants.push_back(std::move(variant));
        }
        // Comes after the colours and all forms are in place and before ToJson, so that the
        // written asset carries caches for the complete section.
        info.RebuildCaches();
        ok = Write(resources / CustomisationSectionInfo::RESOURCE_FOLDER / (plan.asset + ".json"), info.ToJson()) && ok;
    }
    return ok ? 0 : 1;
}

int RebuildAll(const fs::path& content) {
    engine::Content::SetRoot(content.string());
    bool ok = true;
    const fs::path folder = content / "resources" / CustomisationSectionInfo::RESOURCE_FOLDER;
    // Looks only at the folder itself, not at subfolders, and throws if the folder does not exist.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator keep this line from being read as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto info = CustomisationSectionInfo::FromJson(text, entry.path().string());
        // An asset that does not parse is left untouched on disk and makes the exit code 1, while
        // the others are still rebuilt.
        if (!info) {
            ok = false;
            continue;
        }
        info->RebuildCaches();
        ok = Write(entry.path(), info->ToJson()) && ok;
    }
    return ok ? 0 : 1;
}

}  // namespace

// Exit code 0 means everything was written, 1 that at least one file failed and 2 that the
// arguments were wrong.
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "draw") return DrawAll(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "caches") return RebuildAll(argv[2]);
    std::cerr << "usage: CustomisationCacheBuilder draw|caches CONTENT_DIR\n";
    return 2;
}

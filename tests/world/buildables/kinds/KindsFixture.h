/*
 * Builds the world the kind tests run in: a generated sprite sheet, object templates, extra items
 * and categories, and a small text table, all registered before the farm scene is entered. The
 * pieces are tied together by name: an item names its template, and the template names its item,
 * its child objects and its sprites, so a rename has to be made in each place. Tests place items
 * through Place, which runs a frame before handing the object back.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../BuildablesFixture.h"
#include "core/messages/MessagesQueue.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/translation/DeviceLanguage.h"
#include "platform/translation/TranslationTable.h"
#include "player/Player.h"

namespace kindstest {

// The sixteen fence sprites, as the piece class names its fields.
inline const std::vector<std::string>& FenceSpriteNames() {
    // Each name is a sprite in the sheet and a key in the fence template, and tests expect some of
    // them as results, so the spelling has to agree everywhere.
    static const std::vector<std::string> names = {
        "noConnections",          "upConnection",           "downConnection",           "leftConnection",
        "rightConnection",        "upDownConnections",      "leftRightConnections",     "upLeftConnections",
        "upRightConnections",     "downLeftConnections",    "downRightConnections",     "upDownLeftConnections",
        "upDownRightConnections", "upLeftRightConnections", "downLeftRightConnections", "upDownLeftRightConnections"};
    return names;
}

// Lays the sprites in one row of 16 by 16 cells. The sixteen fence names start at x 0 to 240, so
// gateOpened starts at 256 and marker, the last, at 336.
inline std::string SpriteSheet() {
    // A copy, because the extra names must not end up in the shared list from which the fence
    // template takes its keys.
    std::vector<std::string> names = FenceSpriteNames();
    for (const char* extra : {"gateOpened", "gateClosed", "birdFood", "pigFood", "cowFood", "marker"})
        names.push_back(extra);
    nlohmann::json sheet = {{"pixelsPerUnit", 16}, {"sprites", nlohmann::json::array()}};
    int x = 0;
    for (const auto& name : names) {
        sheet["sprites"].push_back({{"name", name}, {"rect", {x, 0, 16, 16}}});
        x += 16;
    }
    return sheet.dump();
}

inline std::string FenceTemplate() {
    nlohmann::json piece = {{"type", "BuildableChangingDependingOnNeighbors"},
                            {"buildableType", "WoodenFence"},
                            {"itemDefinition", "Wooden Fence"},
                            {"itemPurpose", "BuildableCanBeChangedDependingOnNeighbours"},
                            {"specialTypeWithWhichThisHasConnection", "WoodenDoor"}};
    for (const auto& name : FenceSpriteNames()) piece[name] = "TestKinds/" + name;
    // The doubled braces matter: nlohmann turns a list of key and value pairs into an object,
    // while a lone pair of strings would become an array.
    return nlohmann::json{{"name", "T_Fence"},
                          {"components", {{{"type", "GenerateGUID"}}, {{"type", "SpriteRenderer"}}, piece}}}
        .dump();
}

// A gate whose end pieces start shown, so that a redraw (or its absence) is visible.
inline std::string GateTemplate(const std::string& name, const std::string& fenceKind) {
    // References use child names, with a dot for the gate's own object. LeftEnd and RightEnd each
    // serve twice, as renderer and as collider. Opened starts disabled and Closed enabled, which
    // fits a gate that starts closed.
    return R"({"name": ")" + name + R"(", "components": [{"type": "GenerateGUID"}, {"type": "SpriteRenderer"},
      {"type": "DoorBuildableItem", "buildableType": "WoodenDoor", "itemDefinition": "Wooden Door",
       "itemPurpose": "BuildableCanBeChangedDependingOnNeighbours", "specialTypeWithWhichThisHasConnection": ")" +
           fenceKind + R"(",
       "doorOpened": "TestKinds/gateOpened", "doorClosed": "TestKinds/gateClosed", "doorSpriteRenderer": ".",
       "spriteRendererWhenLeftNeighborFence": "LeftEnd", "spriteRendererWhenRightNeighborFence": "RightEnd",
       "openedDoorCollider": "Opened", "closedDoorCollider": "Closed",
       "colliderWhenLeftNeighborFence": "LeftEnd", "colliderWhenRightNeighborFence": "RightEnd"},
      {"type": "DoorInfoSaver"}],
     "children": [
      {"name": "Opened", "components": [{"type": "BoxCollider2D", "enabled": false}]},
      {"name": "Closed", "components": [{"type": "BoxCollider2D"}]},
      {"name": "LeftEnd", "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D"}]},
      {"name": "RightEnd", "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D"}]}]})";
}

inline const char* kStorageTemplate = R"({"name": "T_Storage", "components": [{"type": "GenerateGUID"},
    {"type": "InvInventory", "collections": [{"name": "Main"}]},
    {"type": "StorageBuildableItem", "buildableType": "SturdyChest", "itemDefinition": "Sturdy Chest",
     "countOfSlotsInStorage": 12},
    {"type": "StorageInventorySaver"}]})";

inline const char* kLockedChestTemplate = R"({"name": "T_LockedChest", "components": [{"type": "GenerateGUID"},
    {"type": "InvInventory"}, {"type": "InvLockedChest", "locked": true},
    {"type": "LockedChestBuildableItem", "buildableType": "LockedChest", "itemDefinition": "Locked Chest"},
    {"type": "LockedChestInventorySaver"}]})";

// There is a single slot, and the restriction component limits what goes in. The Food child draws
// the contents, with one sprite for each of three feeds.
inline const char* kTroughTemplate = R"({"name": "T_Trough", "components": [{"type": "GenerateGUID"},
    {"type": "InvInventory", "collections": [{"name": "Main"}]},
    {"type": "AllowToStoreOnlyEatableByAnimalItemRestrictionOnInventory"},
    {"type": "AnimalTroughBuildableItem", "buildableType": "AnimalTrough", "itemDefinition": "Trough",
     "countOfSlotsInStorage": 1, "foodSpriteRenderer": "Food",
     "birdFood": "TestKinds/birdFood", "pigFood": "TestKinds/pigFood", "cowFood": "TestKinds/cowFood"},
    {"type": "StorageInventorySaver"}],
   "children": [{"name": "Food", "components": [{"type": "SpriteRenderer"}]}]})";

// The notes sit on the Keys child, not on the buildable itself, and start as C4, so a test can
// tell changed notes from the template's.
inline const char* kInstrumentTemplate = R"({"name": "T_Instrument", "components": [{"type": "GenerateGUID"},
    {"type": "MusicInstrumentBuildableItem", "buildableType": "FootPiano", "itemDefinition": "Piano"},
    {"type": "MusicInstrumentNotesSaver"}],
   "children": [{"name": "Keys", "components": [{"type": "MusicalInstrument", "savedNotes": "C4"}]}]})";

// The texts the kinds show, under their real key numbers.
inline const char* kTexts = R"({"defaultLanguage": 10, "allText": [
    {"ID": "cantChopLockedChest", "enumID": 323, "translations": [{"language": 10, "word": "A locked chest can't be destroyed."}]},
    {"ID": "Message_StorageCantDestoryObjectInside", "enumID": 1623, "translations": [{"language": 10, "word": "One inside: "}]},
    {"ID": "Message_StorageCantDestoryObjectsInside", "enumID": 1624, "translations": [{"language": 10, "word": "Several inside: "}]},
    {"ID": "Message_TroughFoodRestriction", "enumID": 161, "translations": [{"language": 10, "word": "Only animal feed goes into the trough."}]},
    {"ID": "I_Wheat", "enumID": 431, "translations": [{"language": 10, "word": "Golden wheat"}]},
    {"ID": "I_Bread", "enumID": 445, "translations": [{"language": 10, "word": "Fresh bread"}]},
    {"ID": "I_Hay", "enumID": 417, "translations": [{"language": 10, "word": "Hay"}]}
]})";

// The buildables fixture with the kinds' templates, their items and texts, in the farm scene.
class KindsTest : public buildablestest::BuildablesTest {
protected:
    // The order matters: the base fixture first, then items and content, then the manager's
    // registry, and the scene last, so that objects built on entering find their definitions.
    void SetUp() override {
        BuildablesTest::SetUp();
        auto db = nlohmann::json::parse(buildablestest::kDatabase);
        // Leaves out the attributes key when none are given. Food and Fodder get a stack of 5;
        // other categories get no stack entry.
        const auto item = [&](int id, const char* name, const char* category, nlohmann::json attributes = nullptr) {
            nlohmann::json entry = {{"id", id}, {"name", name}, {"category", category}};
            if (!attributes.is_null()) entry["attributes"] = std::move(attributes);
            if (std::string(category) == "Food" || std::string(category) == "Fodder") entry["stack"] = 5;
            db["items"].push_back(std::move(entry));
        };
        // For example, 4, 1 and T_Trough give a Size whose IntPair is 4 and 1, and a BuildableItem
        // whose Template is T_Trough.
        const auto placeable = [](int w, int h, const char* templateName) {
            return nlohmann::json{{"Size", {{"IntPair", {w, h}}}}, {"BuildableItem", {{"Template", templateName}}}};
        };
        db["categories"].push_back({{"id", 20}, {"name", "EatableByAnimals"}});
        // Fodder has EatableByAnimals as a parent and Food doesn't, which separates Hay, meant for
        // the trough, from Bread.
        db["categories"].push_back({{"id", 21}, {"name", "Fodder"}, {"parents", {"EatableByAnimals"}}});
        db["categories"].push_back({{"id", 22}, {"name", "Food"}});
        item(201, "Wooden Door", "Buildable", placeable(1, 1, "T_Gate"));
        item(202, "Sturdy Chest", "Furniture", placeable(1, 1, "T_Storage"));
        item(203, "Locked Chest", "Furniture", placeable(1, 1, "T_LockedChest"));
        item(204, "Trough", "Furniture", placeable(4, 1, "T_Trough"));
        item(205, "Piano", "Furniture", placeable(4, 2, "T_Instrument"));
        // Each id is 300 plus the number of items so far, which grows with each push, so these ids
        // don't repeat. They stay below Bread's 400 while the list holds fewer than 100 items.
        for (const char* food :
             {"Hay", "Sweet Hay bale", "Bird food", "Bird food with Hay", "Bird food mix", "Pig slop", "Wheat", "hay"})
            item(300 + static_cast<int>(db["items"].size()), food, "Fodder");
        item(400, "Bread", "Food");
        engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadFromText(db.dump(), "kinds test items"));

        using engine::Content;
        Content::RegisterResource("Sprites/TestKinds.json", SpriteSheet());
        Content::RegisterTemplate("T_Fence", FenceTemplate());
        Content::RegisterTemplate("T_Gate", GateTemplate("T_Gate", "WoodenFence"));
        Content::RegisterTemplate("T_LoneGate", GateTemplate("T_LoneGate", "None"));
        Content::RegisterTemplate("T_Storage", kStorageTemplate);
        Content::RegisterTemplate("T_LockedChest", kLockedChestTemplate);
        Content::RegisterTemplate("T_Trough", kTroughTemplate);
        Content::RegisterTemplate("T_Instrument", kInstrumentTemplate);
        Content::RegisterResource(std::string(engine::TranslationTable::kAssetName), kTexts);
        auto& texts = engine::TranslationTable::Instance();
        // Drops texts loaded earlier, so that the table registered above is used; the fixed
        // English source keeps results independent of the machine.
        texts.Unload();
        texts.SetDeviceLanguageSource([] { return engine::DeviceLanguage::kEnglish; });
        manager->BuildRegistry();
        EnterScene("Scene1_Farm");
    }

    // The translation table is shared between tests, so its texts and language source are cleared
    // here or they would reach the next one.
    void TearDown() override {
        auto& texts = engine::TranslationTable::Instance();
        texts.Unload();
        texts.SetDeviceLanguageSource(nullptr);
        BuildablesTest::TearDown();
    }

    // Null when placement fails or the object isn't a T. The frame lets the new object and its
    // neighbours update before the test looks.
    template <class T>
    T* Place(const std::string& itemName, int x, int y) {
        auto* placed = dynamic_cast<T*>(PlaceAt(itemName, x, y));
        Tick();
        return placed;
    }

    // A player whose message log the test reads.
    BrindleMark::MessagesQueue* MakePlayerLog() {
        engine::GameObject* o = engine::GameObject::Create("Player");
        auto* player = o->AddComponent<Player>();
        auto* log = o->AddComponent<BrindleMark::MessagesQueue>();
        player->messageQueue = log;
        return log;
    }

    // Gives (none) for a null renderer or one without a sprite, so a failed comparison shows text
    // instead of crashing.
    static std::string SpriteName(const engine::SpriteRenderer* renderer) {
        return renderer && renderer->sprite() ? renderer->sprite()->name() : std::string("(none)");
    }
};

}  // namespace kindstest

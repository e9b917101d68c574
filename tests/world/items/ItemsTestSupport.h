/*
 * Supplies the item world that the item tests share: a small JSON database, a sprite sheet, object
 * templates and a readable listing of the items lying in the loaded scenes. RegisterItemContent
 * has to run before a test creates item infos or instantiates these templates. It fills the global
 * item registry, which the fixtures reset in their teardown. The template names in the manager's
 * component JSON must match the names registered here.
 */
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemObject.h"
#include "platform/inventory/InvRegistry.h"

namespace itemstest {

// A few items of every kind the scene items tell apart.
inline constexpr const char* kDatabase = R"({
  "categories": [
    {"id": 1, "name": "Reapable"},
    {"id": 2, "name": "Pickaxe Respondent Item"},
    {"id": 3, "name": "Ores", "parents": ["Pickaxe Respondent Item"]},
    {"id": 4, "name": "Resources"},
    {"id": 5, "name": "Crops"}
  ],
  "items": [
    {"id": 101, "name": "Wood", "category": "Resources", "stack": 10},
    {"id": 102, "name": "Weed", "category": "Reapable"},
    {"id": 103, "name": "Stone", "category": "Pickaxe Respondent Item",
     "attributes": {"ItemSize": {"Enum": "Middle"},
                    "OreVeinInfo": {"Record": {"hitPoints": 3, "crops": [
                        {"itemDefenition": "Wood", "minAmount": 1, "maxAmount": 3, "probabilityToYieldEachItem": 1},
                        {"itemDefenition": "Nowhere", "minAmount": 2, "maxAmount": 2, "probabilityToYieldEachItem": 0}]}}}},
    {"id": 104, "name": "Copper Ore", "category": "Ores", "attributes": {"ItemSize": {"Enum": "Big"}}},
    {"id": 105, "name": "Pebble", "category": "Pickaxe Respondent Item"},
    {"id": 106, "name": "Parsnip", "category": "Crops",
     "attributes": {"SeasonSprites": {"SpriteList": ["ItemSeasons/spring", "ItemSeasons/summer",
                                                     "ItemSeasons/autumn", "ItemSeasons/winter"]}}}
  ]
})";

// The sprite names are the part after the slash in the Parsnip's SeasonSprites entries, so
// renaming one here means renaming it there too.
inline constexpr const char* kSeasonSheet = R"({"pixelsPerUnit": 16, "sprites": [
  {"name": "spring", "rect": [0, 0, 16, 16]}, {"name": "summer", "rect": [16, 0, 16, 16]},
  {"name": "autumn", "rect": [32, 0, 16, 16]}, {"name": "winter", "rect": [48, 0, 16, 16]}]})";

// A world item: the item object, its pickup, a body that scatters and a trigger to be seen by.
inline std::string ItemTemplate(const std::string& extra = {}) {
    // The extra text lands inside the components array, right after the collider. It must
    // therefore begin with a comma and hold whole component objects, and an empty string leaves
    // the four basic ones.
    return R"({"name": "Item", "components": [{"type": "InvItemObject"}, {"type": "InvItemPickup"},
      {"type": "Rigidbody2D", "linearDrag": 5}, {"type": "CircleCollider2D", "isTrigger": true, "radius": 0.25})" +
           extra + "]}";
}

// Installs the database, sprites and the templates the managers are configured with.
inline void RegisterItemContent() {
    // Tests lean on gaps in this database: Pebble has neither a size nor a vein record, Copper Ore
    // is a pickaxe item only through its parent category, and Stone lists a crop called Nowhere
    // that matches no item.
    engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadFromText(kDatabase, "test items"));
    engine::Content::RegisterResource("Sprites/ItemSeasons", kSeasonSheet);
    // The templates all carry the inner name "Item", yet tests expect clones named after the
    // registered key, such as "SceneItem(Clone)". That is how a listing shows which template was
    // used.
    engine::Content::RegisterTemplate("Item", ItemTemplate());
    engine::Content::RegisterTemplate("SceneItem", ItemTemplate());
    engine::Content::RegisterTemplate("SceneItemReapable", ItemTemplate());
    for (const char* size : {"Small", "Middle", "Big"})
        engine::Content::RegisterTemplate(std::string("SceneItemPickaxe") + size,
                                          ItemTemplate(R"(, {"type": "OreHitPoints"})"));
}

// This is a single component object without a trailing comma, ready to be spliced into the
// components array of a scene.
inline constexpr const char* kSceneItemsManagerComponent =
    R"({"type": "SceneItemsManager", "itemPrefab": "SceneItem", "reapablePrefab": "SceneItemReapable",
        "itemPickaxeRespondentSmall": "SceneItemPickaxeSmall", "itemPickaxeRespondentMiddle": "SceneItemPickaxeMiddle",
        "itemPickaxeRespondentBig": "SceneItemPickaxeBig"})";

// What lies in the loaded scenes: "name amount @x,y,z [template]", in the engine's stable order.
inline std::vector<std::string> LyingItems() {
    std::vector<std::string> out;
    for (const engine::InvItemObject* o : engine::FindObjectsOfType<engine::InvItemObject>()) {
        // An object destroyed earlier in the frame can still be found until the frame ends, so
        // without this check it would be listed as lying there.
        if (o->gameObject().IsDestroyPending()) continue;
        const auto p = o->transform().position();
        char where[96];
        // The %g format drops trailing zeros and keeps six significant digits, so 3.5, -2.25, 0.75
        // prints as "@3.5,-2.25,0.75". Three such numbers fit the buffer easily, even in exponent
        // form.
        std::snprintf(where, sizeof where, "@%g,%g,%g", p.x, p.y, p.z);
        out.push_back((o->GetItem() ? o->GetItem()->name() : std::string("<none>")) + " " +
                      std::to_string(o->Amount()) + " " + where + " [" + o->gameObject().name() + "]");
    }
    return out;
}

}  // namespace itemstest

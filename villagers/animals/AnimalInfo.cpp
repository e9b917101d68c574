/*
 * Turns the JSON of species and animal houses into shared objects and answers random picks from
 * their pools. Load goes through a cache per asset kind, which gets a parsing callback; for a
 * species that is FromJson, then Read, which in turn loads the house by name. A text that is no
 * JSON object yields null, while a bad name inside a valid object is logged and a default or a
 * shorter list is used. Items and name texts stay as keys until they are asked for.
 */
#include "villagers/animals/AnimalInfo.h"

#include <nlohmann/json.hpp>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/NamedAssets.h"
#include "platform/engine/Random.h"
#include "platform/inventory/InvRegistry.h"

namespace {

// The cache is a local static, built on the first call, so it does not depend on the order in
// which other files' globals are set up.
engine::NamedAssets<AnimalInfo>& Species() {
    static engine::NamedAssets<AnimalInfo> cache(AnimalInfo::RESOURCE_FOLDER, "AnimalInfo: no species");
    return cache;
}

engine::NamedAssets<AnimalHouseInfo>& Houses() {
    static engine::NamedAssets<AnimalHouseInfo> cache(AnimalHouseInfo::RESOURCE_FOLDER,
                                                      "AnimalHouseInfo: no animal house");
    return cache;
}

std::shared_ptr<AnimalHouseInfo> ReadHouse(const nlohmann::json& document, const std::string& where) {
    auto house = std::make_shared<AnimalHouseInfo>();
    const engine::ConfigNode node(&document, nullptr, where);
    const std::string scene = node.String("homeScene");
    // An absent scene keeps the struct's default without a log line; only a name that fails to
    // parse is reported.
    if (!scene.empty()) {
        if (const auto parsed = TryParseSceneName(scene))
            house->homeScene = *parsed;
        else
            engine::Log::Error(where + ": homeScene \"" + scene + "\" names no scene");
    }
    house->exitFromInsideOfBuildingTile = node.Vec2Int("exitFromInsideOfBuildingTile");
    // The current value is passed as the fallback, so a house without this key keeps the offset
    // (0, -1).
    house->exitFromOutsideOfBuildingTile =
        node.Vec2Int("exitFromOutsideOfBuildingTile", house->exitFromOutsideOfBuildingTile);
    return house;
}

AnimalInfo::Product ReadProduct(const engine::ConfigNode& node) {
    AnimalInfo::Product product;
    product.itemStandart = node.String("itemStandart");
    product.minAmount = node.Int("minAmount");
    product.maxAmount = node.Int("maxAmount");
    return product;
}

// Unknown names are logged and left out, so the result can be shorter than the list in the data,
// or empty; RandomOf copes with both.
std::vector<SoundName> ReadSounds(const engine::ConfigNode& node, const std::string& key, const std::string& where) {
    std::vector<SoundName> sounds;
    for (const std::string& text : node.StringList(key)) {
        if (const auto sound = TryParseSoundName(text))
            sounds.push_back(*sound);
        else
            engine::Log::Error(where + "." + key + ": \"" + text + "\" names no sound");
    }
    return sounds;
}

SoundName ReadSound(const engine::ConfigNode& node, const std::string& key, const std::string& where) {
    const std::string text = node.String(key);
    // An empty text means that no sound was wanted, so it is not logged, unlike a name that fails
    // to parse.
    if (text.empty()) return SoundName::None;
    if (const auto sound = TryParseSoundName(text)) return *sound;
    engine::Log::Error(where + "." + key + ": \"" + text + "\" names no sound");
    return SoundName::None;
}

SoundName RandomOf(const std::vector<SoundName>& sounds) {
    // The check must come before the draw: an empty list has no valid index. For three sounds the
    // range below gives 0, 1 or 2.
    if (sounds.empty()) return SoundName::None;
    return sounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sounds.size())))];
}

}  // namespace

std::shared_ptr<const AnimalHouseInfo> AnimalHouseInfo::Load(const std::string& name) {
    return Houses().Load(name,
                         [](const std::string& text, const std::string& path) -> std::shared_ptr<AnimalHouseInfo> {
                             // The false argument turns exceptions off: broken text gives a
                             // discarded value, which is no object, so the test below catches
                             // syntax errors and wrong top-level types alike.
                             const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
                             if (!document.is_object()) {
                                 engine::Log::Error(path + ": an animal house must be a JSON object");
                                 return nullptr;
                             }
                             return ReadHouse(document, path);
                         });
}

// The name is looked up on each call, so a species can be read before the item database is filled.
// Null when no item is named.
const engine::InvItemDefinition* AnimalInfo::Product::ItemStandart() const {
    return itemStandart.empty() ? nullptr : engine::InvRegistry::GetItemDefinition(std::string_view(itemStandart));
}

SoundName AnimalInfo::GetHitSound(Sex sex) const {
    return RandomOf(sex == Sex::Male ? getHitSoundsMale : getHitSoundsFemale);
}

SoundName AnimalInfo::GetDeathSound(Sex sex) const {
    return RandomOf(sex == Sex::Male ? getDeathSoundsMale : getDeathSoundsFemale);
}

std::string AnimalInfo::GetRandomName(Sex sex) const {
    // Sex::Any draws from the male names here, whereas the sound getters above give it the female
    // lists.
    const std::vector<std::string>& pool = sex == Sex::Female ? namesFemale : namesMale;
    if (pool.empty()) return {};
    const std::string& key = pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
    return BrindleMark::TextCatalog::Manager::GetText(key);
}

// Expects a freshly made object: an unknown type leaves the field as it was, which is Chicken only
// by default, and the death items are added to those already there.
void AnimalInfo::Read(const engine::ConfigNode& node, const std::string& where) {
    const std::string typeText = node.String("type");
    if (const auto parsed = TryParseAnimalType(typeText))
        type = *parsed;
    else
        engine::Log::Error(where + ": type \"" + typeText + "\" names no species; Chicken is used");
    const std::string house = node.String("houseInfo");
    // The house is copied into the species; when it cannot be loaded, the default house stays in
    // place.
    if (!house.empty())
        if (const auto loaded = AnimalHouseInfo::Load(house)) houseInfo = *loaded;
    babyPrefab = node.String("babyPrefab");
    adultMale = node.String("adultMale");
    adultFemale = node.String("adultFemale");
    daysToGrowUp = node.Int("daysToGrowUp");
    health = node.Int("health");
    maxSpeed = node.Float("maxSpeed");
    minSpeed = node.Float("minSpeed");
    maxHealth = node.Int("maxHealth");
    daysToProduceItem = node.Int("daysToProduceItem");
    // A species without this key keeps an empty product, whose HasItem is false.
    if (node.Has("producibleItem")) producibleItem = ReadProduct(node.Child("producibleItem"));
    daysToProduceItemOnClick = node.Int("daysToProduceItemOnClick");
    if (node.Has("producibleItemOnClick")) producibleItemOnClick = ReadProduct(node.Child("producibleItemOnClick"));
    notReadyToProduceItemMessage = node.String("notReadyToProduceItemMessage");
    tooYoungToProduceMessage = node.String("tooYoungToProduceMessage");
    wrongSexMessage = node.String("wrongSexMessage");
    for (const engine::ConfigNode& entry : node.List("onDeathItems")) onDeathItems.push_back(ReadProduct(entry));
    namesFemale = node.StringList("namesFemale");
    namesMale = node.StringList("namesMale");
    foodDefinition = node.String("foodDefinition");
    getHitSoundsMale = ReadSounds(node, "getHitSoundsMale", where);
    getHitSoundsFemale = ReadSounds(node, "getHitSoundsFemale", where);
    getDeathSoundsMale = ReadSounds(node, "getDeathSoundsMale", where);
    getDeathSoundsFemale = ReadSounds(node, "getDeathSoundsFemale", where);
    interactionSoundMale = ReadSound(node, "interactionSoundMale", where);
    interactionSoundFemale = ReadSound(node, "interactionSoundFemale", where);
}

std::shared_ptr<AnimalInfo> AnimalInfo::FromJson(const std::string& text, const std::string& where) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error(where + ": a species must be a JSON object");
        return nullptr;
    }
    auto info = std::make_shared<AnimalInfo>();
    // The node points into the local document, which outlives this call; Read copies what it
    // needs, so nothing refers to the document afterwards.
    info->Read(engine::ConfigNode(&document, nullptr, where), where);
    return info;
}

std::shared_ptr<const AnimalInfo> AnimalInfo::Load(const std::string& name) {
    return Species().Load(name, [&](const std::string& text, const std::string& path) {
        std::shared_ptr<AnimalInfo> info = FromJson(text, path);
        // The JSON does not supply the asset's name, so it is set here; an object made by FromJson
        // alone has an empty one.
        if (info) info->name = name;
        return info;
    });
}

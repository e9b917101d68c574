#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/SoundName.h"
#include "core/scenes/SceneName.h"
#include "platform/engine/Math.h"
#include "villagers/animals/AnimalKinds.h"

namespace engine {
class ConfigNode;
class InvItemDefinition;
}  // namespace engine

// One kind of animal house: its interior and the cells where animals pass its door.
// Stored under "Data/AnimalHouses/": {"homeScene": "Building_Coop",
//   "exitFromInsideOfBuildingTile": [x, y], "exitFromOutsideOfBuildingTile": [x, y]}.
struct AnimalHouseInfo {
    static constexpr const char* RESOURCE_FOLDER = "Data/AnimalHouses/";

    SceneName homeScene = SceneName::Building_Coop;
    // The interior cell where animals enter and leave.
    engine::Vector2Int exitFromInsideOfBuildingTile{};
    // From the house's cell to the outdoor cell in front of its animal door.
    engine::Vector2Int exitFromOutsideOfBuildingTile{0, -1};

    // The asset loaded once and shared; null (logged) when missing or broken.
    static std::shared_ptr<const AnimalHouseInfo> Load(const std::string& name);
};

// The data of one species, stored under "Data/Species/":
//   {"type": "Cow", "houseInfo": "SmallCoop", "babyPrefab": "Calf", "adultMale": "Bull",
//    "adultFemale": "Cow", "daysToGrowUp": 5, "health": 3, "maxSpeed": 1.2, "minSpeed": 0.6,
//    "maxHealth": 3, "daysToProduceItem": 1, "producibleItem": {"itemStandart": "Egg",
//    "minAmount": 1, "maxAmount": 2}, "daysToProduceItemOnClick": 1, "producibleItemOnClick": {...},
//    "notReadyToProduceItemMessage": "<WordIDs key>", "tooYoungToProduceMessage": "...",
//    "wrongSexMessage": "...", "onDeathItems": [{...}], "namesFemale": ["<WordIDs key>"],
//    "namesMale": [...], "foodDefinition": "Hay", "getHitSoundsMale": ["CowGetHit"], ...,
//    "interactionSoundMale": "CowInteraction", "interactionSoundFemale": "CowInteraction"}
class AnimalInfo {
public:
    static constexpr int MAX_MOOD = 10;
    static constexpr const char* RESOURCE_FOLDER = "Data/Species/";

    struct Product {
        int32_t maxAmount = 0;
        int32_t minAmount = 0;
        // The item's definition name; resolved in the item database when read.
        std::string itemStandart;

        const engine::InvItemDefinition* ItemStandart() const;
        bool HasItem() const { return ItemStandart() != nullptr; }
    };

    std::string name;
    AnimalType type = AnimalType::Chicken;
    AnimalHouseInfo houseInfo;
    // Object templates of the body, each carrying an Animal.
    std::string babyPrefab, adultMale, adultFemale;
    int32_t daysToGrowUp = 0;
    int32_t health = 0;
    float maxSpeed = 0, minSpeed = 0;
    int32_t maxHealth = 0;
    int32_t daysToProduceItem = 0;
    Product producibleItem;
    int32_t daysToProduceItemOnClick = 0;
    Product producibleItemOnClick;
    // Text keys of the bucket's refusals.
    std::string notReadyToProduceItemMessage, tooYoungToProduceMessage, wrongSexMessage;
    std::vector<Product> onDeathItems;
    // Text keys of the name pools.
    std::vector<std::string> namesFemale, namesMale;
    std::string foodDefinition;
    std::vector<SoundName> getHitSoundsMale, getHitSoundsFemale, getDeathSoundsMale, getDeathSoundsFemale;
    SoundName interactionSoundMale = SoundName::None;
    SoundName interactionSoundFemale = SoundName::None;

    // A random sound of the sex's array (the female one for any sex but Male); None when empty.
    SoundName GetHitSound(Sex sex) const;
    SoundName GetDeathSound(Sex sex) const;
    // The male sound for Male, the female one for any other value.
    SoundName GetInteractionSound(Sex sex) const {
        return sex == Sex::Male ? interactionSoundMale : interactionSoundFemale;
    }
    // The localized text of a random key of the female pool for Female, else of the male one;
    // empty for an empty pool.
    std::string GetRandomName(Sex sex) const;
    // Products are always of standard quality, so the quality is not asked for.
    static const engine::InvItemDefinition* GetItemDefinition(const Product& product) { return product.ItemStandart(); }

    void Read(const engine::ConfigNode& node, const std::string& where);
    // Null (logged) when the text is no JSON object.
    static std::shared_ptr<AnimalInfo> FromJson(const std::string& text, const std::string& where);
    // The asset "Data/Species/<name>", loaded once and shared; null (logged) when missing or broken.
    static std::shared_ptr<const AnimalInfo> Load(const std::string& name);
};

#pragma once

#include <memory>
#include <string>

#include "core/events/Event.h"
#include "core/types/ItemQuality.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "villagers/animals/AnimalInfo.h"
#include "villagers/animals/AnimalRecordData.h"

namespace engine {
class GameObject;
}
class Animal;
class BuildingCoop;

// The live record of one farm animal in a loaded scene; it spawns the animal's body where the
// player is. `record` holds the saved fields (its name, mood, sex, position, moments).
// Content fields: "animalInfo" (a species name under "Data/Species/").
class AnimalEntry : public engine::Component {
public:
    static constexpr int kPlacementTries = 30;

    AnimalRecordData record;
    std::shared_ptr<const AnimalInfo> animalInfo;
    int32_t health = 0;
    // Its house, when the record came out of one in this scene.
    engine::Ref<BuildingCoop> building;
    // The house's key, kept so that the record still matches its house by key.
    std::string buildingKey;
    engine::Ref<Animal> animal;
    engine::Ref<engine::GameObject> animalGO;
    // Males per female among the records of its last mood pass.
    float sexDistribution = 0;
    bool playerAndAnimalInBuilding = false;
    // Raised when a product was given.
    Event<> ProductStateUpdate;

    bool Adult() const { return adult; }

    // Makes the body when the animal is on the player's side of its house's door.
    void Spawn(bool spawnOnRandomPos);
    void SetAnimalPosition(engine::GameObject& body, bool spawnOnRandomPos);
    // The stored position becomes the body's cell; nothing without a body.
    void RefreshAnimalPosition();
    void SetAnimalEntryAndAnimalPositionAtOutside(const BuildingCoop& coop);
    // Moves the body to the cell's centre; the stored position stays.
    void SetAnimalPositionOnGrid(int32_t x, int32_t y);
    // Removes the body, then the record's own object.
    void DestroyAnimal();

    // --- Mood and products ---
    void InitialiseAnimalStatsAndProducts(float sexDistribution);
    static int32_t SexDistributionPenalty(float sexDistribution, int32_t mood);
    static int32_t YouthPenalty(int32_t mood, const std::optional<TimeInfo>& birthDate);
    int32_t HarvestPenalty(int32_t mood, const std::optional<TimeInfo>& lastHarvestDate, Sex sex, bool isAdult) const;
    static int32_t WalkOutsidePenalty(int32_t mood, const std::optional<TimeInfo>& timeOutside);
    static int32_t StarvationPenalty(int32_t mood, const std::optional<TimeInfo>& lastMeal);
    // The daily product, dropped only with the player and the adult female inside together.
    void SetAnimalProducts(bool playerAndAnimalInBuilding, bool isAdult);
    // The bucket's product: an empty text when given (or when the species has none), else why not.
    std::string SetAnimalProductsOnClick();
    bool HasProductOnClick() const;
    void InstantiateProduct(const AnimalInfo::Product& product);
    // Min, plus one for each of the max - min draws the mood and the player's skill win.
    int32_t GetQuantityDependingOnAnimalMoodAndSkill(int32_t min, int32_t max) const;
    static ItemQuality GetQualityDependingOnAnimalMood() { return ItemQuality::Standart; }
    static ItemQuality GetQualityDependingOnAnimalMood(int32_t) { return ItemQuality::Standart; }

    // Whole days from the moment to now, hours ignored; an absent moment counts as the zero one.
    static int32_t DaysSince(const std::optional<TimeInfo>& moment);

    void Configure(const engine::ConfigNode& fields) override;

    // For tests and the house: what the body's spawn decided.
    void SetAdult(bool value) { adult = value; }

private:
    bool adult = false;
};

#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine::ui {
class Image;
class InputField;
class TextLabel;
}  // namespace engine::ui
class TimeInfo;
class AnimalEntry;

// The animal data screen: age, sex, an editable name, a mood gauge and a text on products and
// on why the mood is what it is, for one live record. Renaming takes effect while typing.
// Content fields: "animalName" (path of the name's input field), "age", "sex", "description"
// (paths of labels), "mood" (path of the gauge's image).
class AnimalDataMenuHandler : public engine::Component {
public:
    static constexpr const char* ANIMAL_NAME = "ANIMALNAME";
    // Names hold at most this many characters.
    static constexpr int kMaxNameLength = 21;

    engine::Ref<engine::ui::InputField> animalName;
    engine::Ref<engine::ui::TextLabel> age, sex, description;
    engine::Ref<engine::ui::Image> mood;

    void SetAnimalData(AnimalEntry& animalEntry);
    AnimalEntry* animalEntry() const { return animalEntry_.get(); }

    // The name field's validation hook: the character, or U+0000 to refuse it.
    static char32_t ValidateNameInput(const std::string& text, int charIndex, char32_t addedChar);
    // The newborn text names the sex.
    void SetAge(const TimeInfo& birthDate, bool female);
    static std::string GetLocalizedAge(int32_t years, int32_t days, bool female);
    static std::string GetLocalizedSex(const AnimalEntry& entry);
    static std::string SetDescription(const AnimalEntry& entry);
    static std::string GetMilkProductionInfoForCows(const AnimalEntry& entry);

    static std::string GetDescriptionLocalizedAboutSexDistributionPenalty(const AnimalEntry& entry);
    static std::string GetDescriptionLocalizedAboutYouthPenalty(const AnimalEntry& entry, int32_t moodChange);
    static std::string GetDescriptionLocalizedAboutCollectingProductsFromAnimal(const AnimalEntry& entry);
    static std::string GetDescriptionLocalizedAboutWalkOutside(const AnimalEntry& entry);
    static std::string GetDescriptionLocalizedAboutStarvationPenalty(const AnimalEntry& entry);
    static std::string GetDescriptionLocalizedHappy(const AnimalEntry& entry);

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnNameChanged(const std::string& text);

    engine::Ref<AnimalEntry> animalEntry_;
};

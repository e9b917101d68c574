/*
 * Fills a screen with one animal's data and writes the typed name back to its record.
 * SetAnimalData is the entry point: it takes an AnimalEntry, sets each widget that is present and
 * then keeps a reference to the entry. From then on the input field's change listener, installed
 * in Awake, sends each edit to OnNameChanged. The texts come from static helpers that read the
 * entry and pick a catalog key, mostly by sex. The mood reasons are worked out afresh through
 * AnimalEntry's own penalty methods, since the record stores just the resulting mood.
 */
#include "villagers/animals/AnimalDataMenuHandler.h"

#include <string_view>

#include "core/text/TextCatalogManager.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"
#include "villagers/animals/AnimalEntry.h"
#include "world/time/SceneTimeManager.h"
#include "world/time/TimeManager.h"

using BrindleMark::WordIDs;
namespace TextCatalog = BrindleMark::TextCatalog;

namespace {

// The punctuation a name may not hold; "|" would split the animal's saved record.
constexpr std::u32string_view kRefused = U"!#$%&'()*+,-./:;<=>?@[\\]^_{|}~";

std::string Text(WordIDs key) {
    return TextCatalog::Manager::GetText(key);
}

bool IsFemale(const AnimalEntry& entry) {
    return entry.record.sex == Sex::Female;
}

// Strips spaces at both ends and leaves other whitespace alone. For "  Bella " first is 2 and the
// last letter is at 6, so 5 characters are kept. Text made of spaces alone gives an empty string.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The search resumes after the inserted text, so a name that itself contains the placeholder is
// not expanded again and the loop ends.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Without a TimeManager the current time is a default TimeInfo, so ages can still be computed.
TimeInfo Now() {
    const TimeManager* time = TimeManager::Instance();
    return time ? time->TimeInfo().Clone() : TimeInfo{};
}

}  // namespace

void AnimalDataMenuHandler::Configure(const engine::ConfigNode& fields) {
    fields.Reference("animalName", animalName);
    fields.Reference("age", age);
    fields.Reference("sex", sex);
    fields.Reference("description", description);
    fields.Reference("mood", mood);
}

void AnimalDataMenuHandler::Awake() {
    engine::ui::InputField* field = animalName.get();
    if (!field) return;
    // Drops listeners already on the field, so that one edit does not reach several handlers.
    field->onValueChanged.RemoveAllListeners();
    field->onValidateInput = &AnimalDataMenuHandler::ValidateNameInput;
    // OnDestroy clears the validator but leaves this listener on the field. The listener therefore
    // holds a Ref and tests it before each call, where a bare pointer could dangle.
    const engine::Ref<AnimalDataMenuHandler> self(this);
    field->onValueChanged.AddListener([self](const std::string& text) {
        if (self) self->OnNameChanged(text);
    });
}

void AnimalDataMenuHandler::OnDestroy() {
    if (engine::ui::InputField* field = animalName.get()) field->onValidateInput = nullptr;
}

// Runs on every edit, so the record holds the trimmed text at each keystroke, and clearing the
// field leaves an empty name. With no entry attached the edit is dropped.
void AnimalDataMenuHandler::OnNameChanged(const std::string& text) {
    AnimalEntry* entry = animalEntry_.get();
    if (!entry) return;
    entry->record.name = Trimmed(text);
    engine::Log::Info("Animal renamed: " + entry->record.name);
}

char32_t AnimalDataMenuHandler::ValidateNameInput(const std::string& /*text*/, int charIndex, char32_t addedChar) {
    // charIndex counts from 0, so indexes 0 to 20 pass and a 22nd character is refused.
    if (charIndex >= kMaxNameLength) return U'\0';
    if (kRefused.find(addedChar) != std::u32string_view::npos) return U'\0';
    return addedChar;
}

// The entry is kept by reference and later edits write to it. Widgets that were not configured are
// skipped one by one, so a partly wired screen still shows the rest.
void AnimalDataMenuHandler::SetAnimalData(AnimalEntry& entry) {
    // Detaches the animal shown before. If it stayed attached, setting the name field below could
    // write the new animal's name into the old animal's record.
    animalEntry_ = nullptr;
    SetAge(entry.record.birthDate.value_or(TimeInfo{}), IsFemale(entry));
    if (engine::ui::TextLabel* label = sex.get()) label->SetText(GetLocalizedSex(entry));
    // The name is shown before the record is attached, so showing it renames nothing.
    if (engine::ui::InputField* field = animalName.get()) field->SetText(entry.record.name);
    // The casts keep the fraction: integer division would give 0 for any mood below the maximum.
    if (engine::ui::Image* gauge = mood.get())
        gauge->SetFillAmount(static_cast<float>(entry.record.mood) / static_cast<float>(AnimalInfo::MAX_MOOD));
    const std::string text = SetDescription(entry);
    if (engine::ui::TextLabel* label = description.get()) label->SetText(text);
    // Attached last, once all widgets are filled; from here on typing renames this animal.
    animalEntry_ = &entry;
    engine::Log::Info("Animal data: " + entry.record.name + ", " + GetLocalizedSex(entry) + ", mood " +
                      std::to_string(entry.record.mood) + "; " + text);
}

void AnimalDataMenuHandler::SetAge(const TimeInfo& birthDate, bool female) {
    engine::ui::TextLabel* label = age.get();
    if (!label) return;
    const auto [years, days] = SceneTimeManager::GetTimeDifferenceYearsAndDays(Now(), birthDate);
    label->SetText(GetLocalizedAge(years, days, female));
}

// A part that is zero or less is left out, so 0 years and 5 days show the days alone. When both
// parts are left out, as on the day of birth, the newborn text for the sex is used.
std::string AnimalDataMenuHandler::GetLocalizedAge(int32_t years, int32_t days, bool female) {
    std::string text;
    if (years > 0) text += std::to_string(years) + " " + Text(WordIDs::Time_YearsAbbreviation);
    if (days > 0) text += std::to_string(days) + " " + Text(WordIDs::Time_DaysAbbreviation);
    if (years <= 0 && days <= 0)
        text = Text(female ? WordIDs::AnimalInfo_Newborn_Female : WordIDs::AnimalInfo_Newborn_Male);
    return text;
}

std::string AnimalDataMenuHandler::GetLocalizedSex(const AnimalEntry& entry) {
    return Text(IsFemale(entry) ? WordIDs::AnimalInfo_Female : WordIDs::AnimalInfo_Male);
}

// Empty for other species and for young males. A young female cow gets the hint to grow older, an
// adult bull the text that bulls give no milk, and an adult female the ready or not ready text, as
// HasProductOnClick decides.
std::string AnimalDataMenuHandler::GetMilkProductionInfoForCows(const AnimalEntry& entry) {
    if (entry.record.type != AnimalType::Cow) return {};
    if (entry.Adult())
        return entry.record.sex != Sex::Male ? Text(entry.HasProductOnClick() ? WordIDs::AnimalInfo_Cow_ReadyMilk
                                                                              : WordIDs::AnimalInfo_Cow_NotReadyMilk)
                                             : Text(WordIDs::AnimalInfo_Cow_BullsWontProduceMilk);
    return entry.record.sex == Sex::Male ? std::string() : Text(WordIDs::AnimalInfo_Cow_GrowOlderToMilk);
}

std::string AnimalDataMenuHandler::GetDescriptionLocalizedAboutSexDistributionPenalty(const AnimalEntry& entry) {
    return Text(IsFemale(entry) ? WordIDs::MessageAnimalInfo_NotComfortable_Female
                                : WordIDs::MessageAnimalInfo_NotComfortable_Male);
}

std::string AnimalDataMenuHandler::GetDescriptionLocalizedAboutYouthPenalty(const AnimalEntry& entry,
                                                                            int32_t moodChange) {
    // moodChange is what YouthPenalty takes from a mood of 0. An animal 5 days old gives -1 and
    // the milder text; one 3 days old gives -2 and the other text.
    if (moodChange == -1)
        return Text(IsFemale(entry) ? WordIDs::MessageAnimalInfo_YouthPenaltyGoodMood_Female
                                    : WordIDs::MessageAnimalInfo_YouthPenaltyGoodMood_Male);
    return Text(IsFemale(entry) ? WordIDs::MessageAnimalInfo_YouthPenaltyBadMood_Female
                                : WordIDs::MessageAnimalInfo_YouthPenaltyBadMood_Male);
}

// The entry is ignored and one female text serves, because HarvestPenalty lowers the mood of adult
// females only.
std::string AnimalDataMenuHandler::GetDescriptionLocalizedAboutCollectingProductsFromAnimal(const AnimalEntry&) {
    return Text(WordIDs::MessageAnimalInfo_CollectingProductsFromAnimal_Female);
}

std::string AnimalDataMenuHandler::GetDescriptionLocalizedAboutWalkOutside(const AnimalEntry& entry) {
    return Text(IsFemale(entry) ? WordIDs::MessageAnimalInfo_WalkOutsidePenalty_Female
                                : WordIDs::MessageAnimalInfo_WalkOutsidePenalty_Male);
}

std::string AnimalDataMenuHandler::GetDescriptionLocalizedAboutStarvationPenalty(const AnimalEntry& entry) {
    return Text(IsFemale(entry) ? WordIDs::MessageAnimalInfo_StarvationPenalty_Female
                                : WordIDs::MessageAnimalInfo_StarvationPenalty_Male);
}

std::string AnimalDataMenuHandler::GetDescriptionLocalizedHappy(const AnimalEntry& entry) {
    return Text(IsFemale(entry) ? WordIDs::MessageAnimalInfo_Happy_Female : WordIDs::MessageAnimalInfo_Happy_Male);
}

// Builds the text line by line: the milk line if there is one, then at most two reasons for a
// lowered mood, or the happy text if there are none. The order of the tests is the priority, so
// later reasons are dropped once two are found.
std::string AnimalDataMenuHandler::SetDescription(const AnimalEntry& entry) {
    // The milk line does not go through append and so does not count as a reason; a cow can show
    // three lines.
    std::string text = GetMilkProductionInfoForCows(entry);
    int reasons = 0;
    const auto append = [&](const std::string& reason) {
        if (!text.empty()) text += "\n";
        text += reason;
        ++reasons;
    };
    // Each penalty is applied to a mood of 0, so each test stands alone.
    const AnimalRecordData& record = entry.record;
    // These bounds match the range in which SexDistributionPenalty takes nothing off; change both
    // together.
    if (entry.sexDistribution < 0.33f || entry.sexDistribution > 0.66f)
        append(GetDescriptionLocalizedAboutSexDistributionPenalty(entry));
    if (reasons < 2)
        if (const int32_t youth = AnimalEntry::YouthPenalty(0, record.birthDate); youth < 0)
            append(GetDescriptionLocalizedAboutYouthPenalty(entry, youth));
    if (reasons < 2 && entry.HarvestPenalty(0, record.lastHarvestDate, record.sex, entry.Adult()) < 0)
        append(GetDescriptionLocalizedAboutCollectingProductsFromAnimal(entry));
    if (reasons < 2 && AnimalEntry::WalkOutsidePenalty(0, record.timeWhenWasOutside) < 0)
        append(GetDescriptionLocalizedAboutWalkOutside(entry));
    if (reasons < 2 && AnimalEntry::StarvationPenalty(0, record.timeLastMeal) < 0)
        append(GetDescriptionLocalizedAboutStarvationPenalty(entry));
    if (reasons == 0) append(GetDescriptionLocalizedHappy(entry));
    // Done after all lines are joined, so one pass fills the name into each of them.
    ReplaceAll(text, ANIMAL_NAME, record.name);
    std::erase(text, '\r');
    return text;
}

HOLLOWMERE_REGISTER_COMPONENT(AnimalDataMenuHandler)

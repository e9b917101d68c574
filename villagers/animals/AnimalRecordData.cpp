/*
 * Writes an animal's saved fields as one line of text separated by '|' and reads such a line back.
 * ToText and Parse depend on the same field order, so a change to one needs the same change in the
 * other. Too few fields reject the whole record, while a single unreadable field mostly falls back
 * to a default.
 */
#include "villagers/animals/AnimalRecordData.h"

#include <cctype>
#include <charconv>
#include <vector>

#include "core/utils/FormatExtensions.h"
#include "platform/engine/Log.h"

namespace {

// Empty parts are kept, so "a||b" gives three and an empty text gives one; field positions
// therefore stay fixed. The parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Ignores case, so the "True" that ToText writes is accepted; any other text counts as false.
bool ReadBool(std::string_view text) {
    if (text.size() != 4) return false;
    const char* word = "true";
    for (size_t i = 0; i < 4; ++i)
        if (static_cast<char>(std::tolower(static_cast<unsigned char>(text[i]))) != word[i]) return false;
    return true;
}

// An absent moment is written as a word, which ReadMoment turns back into an absent one.
std::string Moment(const std::optional<TimeInfo>& time) {
    return time ? time->ToString() : "null";
}

std::optional<TimeInfo> ReadMoment(std::string_view text) {
    if (text == "null") return std::nullopt;
    return TimeInfo::TryParse(text);
}

// Reads up to three numbers, with or without brackets: "(1.50, 2.00)" gives 1.5, 2 and 0.
engine::Vector3 ReadPosition(std::string_view text) {
    if (!text.empty() && text.front() == '(') text.remove_prefix(1);
    if (!text.empty() && text.back() == ')') text.remove_suffix(1);
    float values[3] = {0, 0, 0};
    const std::vector<std::string_view> parts = Split(text, ',');
    for (size_t i = 0; i < parts.size() && i < 3; ++i) {
        // std::from_chars does not skip leading spaces, so " 2.00" would fail without the trim. On
        // failure the value stays 0.
        const std::string_view part = Trim(parts[i]);
        std::from_chars(part.data(), part.data() + part.size(), values[i]);
    }
    return {values[0], values[1], values[2]};
}

}  // namespace

std::string AnimalRecordData::ToText() const {
    std::string text;
    text.reserve(200);
    text += guid + "|";
    text += FormatExtensions::Vector3ToFixed2(position) + "|";
    // The names are written, not the enum numbers, so renaming one in the tables affects records
    // already saved.
    text += std::string(::ToString(type)) + "|" + std::string(::ToString(sex)) + "|";
    text += Moment(birthDate) + "|" + (inBuilding ? "True" : "False") + "|";
    text += Moment(timeInfoChangedScene) + "|" + Moment(lastHarvestDate) + "|";
    text += std::string(haveEaten ? "True" : "False") + "|" + name + "|" + std::to_string(mood) + "|";
    text += Moment(timeWhenWasOutside) + "|" + Moment(timeLastMeal);
    return text;
}

std::optional<AnimalRecordData> AnimalRecordData::Parse(std::string_view text) {
    const std::vector<std::string_view> fields = Split(text, '|');
    // Fields beyond the expected count are ignored; only a shorter record is refused, which also
    // keeps the indexes below in range.
    if (fields.size() < FIELD_COUNT) {
        engine::Log::Error("AnimalsManager: an animal record of " + std::to_string(fields.size()) +
                           " fields instead of 13 is skipped: \"" + std::string(text.substr(0, 120)) + "\"");
        return std::nullopt;
    }
    AnimalRecordData record;
    record.guid = std::string(fields[0]);
    record.position = ReadPosition(fields[1]);
    // An unknown species or sex does not lose the record: it becomes a Chicken or a Male.
    record.type = TryParseAnimalType(fields[2]).value_or(AnimalType::Chicken);
    record.sex = TryParseSex(fields[3]).value_or(Sex::Male);
    record.birthDate = ReadMoment(fields[4]);
    record.inBuilding = ReadBool(fields[5]);
    record.timeInfoChangedScene = ReadMoment(fields[6]);
    record.lastHarvestDate = ReadMoment(fields[7]);
    record.haveEaten = ReadBool(fields[8]);
    record.name = std::string(fields[9]);
    // An unreadable number leaves the mood at the default of a new record.
    std::from_chars(fields[10].data(), fields[10].data() + fields[10].size(), record.mood);
    record.timeWhenWasOutside = ReadMoment(fields[11]);
    record.timeLastMeal = ReadMoment(fields[12]);
    return record;
}

/*
 * Turns the work of a timed crafting machine into six text lines and back. GetSaveData passes the
 * machine to WriteLines; LoadData splits the saved text, has ParseLines fill a local Restored and
 * hands the result to SetState in one call. A parse error returns before SetState, so no half-read
 * state reaches the machine. WriteLines and ParseLines must keep the same line order, since a line
 * is known only by its position.
 */
#include "world/buildables/savers/DelayedCraftingSaver.h"

#include <charconv>
#include <optional>
#include <vector>

#include "core/text/TextCatalogManager.h"
#include "items/crafting/CraftingTransformerBuildableInteractable.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvCraftingRecipe.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"

using Machine = CraftingTransformerBuildableInteractable;
using State = Machine::CraftingState;

namespace {

// Marks an absent value in the text; a recipe whose name were this very word would be read back as
// none.
constexpr std::string_view kNull = "NULL";
#ifdef _WIN32
// The writer follows the platform's line ending; SplitLines drops every carriage return, so text
// written with either ending loads on both.
constexpr std::string_view kLineBreak = "\r\n";
#else
constexpr std::string_view kLineBreak = "\n";
#endif

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower;
}

std::optional<int32_t> ParseInt(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit a number, so the end check refuses
    // text such as "12x"; overflow comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<State> ParseState(std::string_view text) {
    if (const auto number = ParseInt(text)) {
        // The range check comes before the cast, so "2" becomes the state numbered 2 while "0" and
        // "4" are refused.
        if (*number >= 1 && *number <= 3) return static_cast<State>(*number);
        return std::nullopt;
    }
    // State names are accepted as well, in upper or lower case, although WriteLines writes the
    // number.
    const std::string lower = ToLowerAscii(text);
    if (lower == "preparingtocraft") return State::PreparingToCraft;
    if (lower == "incrafting") return State::InCrafting;
    if (lower == "crafteditem") return State::CraftedItem;
    return std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string lower = ToLowerAscii(text);
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != '\r') clean.push_back(c);
    std::vector<std::string> lines;
    size_t start = 0;
    // start may equal the length, so text ending in a line break yields one more, empty line. The
    // six lines of WriteLines, each ended by a break, therefore come back as seven.
    while (start <= clean.size()) {
        const size_t end = clean.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(clean.substr(start));
            break;
        }
        lines.push_back(clean.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

struct Restored {
    std::optional<TimeInfo> fuelExpireTime;
    State state = State::PreparingToCraft;
    bool hasItem = false;
    std::optional<std::string> recipeName;
    engine::InvItemAmount itemAmount;
    std::optional<TimeInfo> craftedTime;
};

// Empty error text on success.
std::string ParseLines(const std::vector<std::string>& lines, Restored& out) {
    // Extra lines are ignored; empty text splits into one line and fails here.
    if (lines.size() < 6) return "expected six lines, found " + std::to_string(lines.size());
    // NULL succeeds and leaves the time unset; false means only that the text is no time.
    auto parseTime = [](const std::string& line, std::optional<TimeInfo>& time) {
        if (line == kNull) return true;
        time = TimeInfo::TryParse(line);
        return time.has_value();
    };
    if (!parseTime(lines[0], out.fuelExpireTime)) return "line 1 is no time: '" + lines[0] + "'";
    const auto state = ParseState(lines[1]);
    if (!state) return "line 2 is no crafting state: '" + lines[1] + "'";
    out.state = *state;
    const auto hasItem = ParseBool(lines[2]);
    if (!hasItem) return "line 3 is no flag: '" + lines[2] + "'";
    out.hasItem = *hasItem;
    if (lines[3] != kNull) out.recipeName = lines[3];
    if (lines[4] != kNull) {
        const size_t bar = lines[4].find('|');
        // "3|Plank" has the bar at 1, so the amount is "3" and the name "Plank". Without a bar,
        // find gives npos and the whole line is taken as the amount.
        const auto amount = ParseInt(std::string_view(lines[4]).substr(0, bar));
        if (!amount) return "line 5 has no amount: '" + lines[4] + "'";
        // An amount of 0 leaves itemAmount at its default and skips the name lookup.
        if (*amount != 0) {
            const std::string name = bar == std::string::npos ? std::string() : lines[4].substr(bar + 1);
            const engine::InvItemDefinition* definition = engine::InvRegistry::GetItemDefinition(name);
            if (!definition) return "line 5 names no known item: '" + name + "'";
            out.itemAmount =
                engine::InvItemAmount(engine::InvRegistry::CreateItemInfo(*definition, *amount).Item(), *amount);
        }
    }
    if (!parseTime(lines[5], out.craftedTime)) return "line 6 is no time: '" + lines[5] + "'";
    return {};
}

}  // namespace

std::string DelayedCraftingSaver::WriteLines(const Machine& machine) {
    std::string text;
    auto line = [&text](const std::string& content) {
        text += content;
        text += kLineBreak;
    };
    line(machine.fuelExpireTime ? machine.fuelExpireTime->ToString() : std::string(kNull));
    line(std::to_string(static_cast<int32_t>(machine.state)));
    line(machine.hasItemForProduction ? "True" : "False");
    line(machine.recipeForProduction ? machine.recipeForProduction->name() : std::string(kNull));
    const engine::InvItemAmount& product = machine.itemAmountToCraft;
    line(product.item ? std::to_string(product.amount) + "|" + product.item->name() : std::string(kNull));
    // The finish time is written only while crafting runs; in other states the line holds NULL and
    // loads as no time.
    line(machine.state == State::InCrafting ? machine.timeWhenItemWillBeCrafted.ToString() : std::string(kNull));
    return text;
}

DelayedCraftingSaver::SaveData DelayedCraftingSaver::GetSaveData() const {
    return SaveData{crafting ? WriteLines(*crafting) : std::string()};
}

void DelayedCraftingSaver::LoadData(const SaveData& deserializedData) {
    if (!crafting) return;
    Restored restored;
    const std::string error = ParseLines(SplitLines(deserializedData.saveString), restored);
    if (!error.empty()) {
        engine::Log::Warning("DelayedCraftingSaver on " + gameObject().name() + ": " + error +
                             "; the machine keeps its state");
        return;
    }
    crafting->SetState(restored.fuelExpireTime, restored.state, restored.hasItem, restored.recipeName,
                       restored.itemAmount, restored.craftedTime);
}

bool DelayedCraftingSaver::CanBeChopped() const {
    // Only a machine still preparing may be removed; work under way or a finished item blocks it.
    return !crafting || crafting->state == State::PreparingToCraft;
}

std::string DelayedCraftingSaver::CantBeUsedByToolMessage() const {
    return BrindleMark::TextCatalog::Manager::GetText(
        std::string_view("Message_DelayedCraftingSaverCantBeUsedByToolMessage"));
}

void DelayedCraftingSaver::Configure(const engine::ConfigNode& fields) {
    fields.Reference("crafting", crafting);
}

void DelayedCraftingSaver::Awake() {
    BuildableInfoSaver::Awake();
    if (!crafting) crafting = GetComponent<Machine>();
}

HOLLOWMERE_REGISTER_COMPONENT(DelayedCraftingSaver)

/*
 * Turns tool names into shared Tool objects. Find looks among the loaded tools, then among the
 * names that failed, and only then calls Load, which parses the file, picks the factory by "type"
 * and fills in the settings. Factories arrive through RegisterKind from static initializers in the
 * tools' own sources, and a kind has to be registered before an asset naming it is looked up. A
 * failed name stays failed until Register or Clear.
 */
#include "player/tools/ToolLibrary.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "player/tools/Tool.h"

namespace {

float ReadFloat(const nlohmann::json& doc, const char* key, float fallback, const std::string& where) {
    const auto found = doc.find(key);
    if (found == doc.end()) return fallback;
    if (found->is_number()) return found->get<float>();
    engine::Log::Error("Tool asset '" + where + "': \"" + key + "\" is not a number; " + std::to_string(fallback) +
                       " is used");
    return fallback;
}

engine::Vector3 ReadVector3(const nlohmann::json& doc, const char* key, const std::string& where) {
    const auto found = doc.find(key);
    if (found == doc.end()) return {};
    // Two or three numbers are accepted; a pair gets z 0, so [1, 2] becomes (1, 2, 0).
    if (found->is_array() && found->size() >= 2 && found->size() <= 3) {
        bool numbers = true;
        for (const auto& e : *found) numbers = numbers && e.is_number();
        if (numbers)
            return {(*found)[0].get<float>(), (*found)[1].get<float>(),
                    found->size() == 3 ? (*found)[2].get<float>() : 0.0f};
    }
    engine::Log::Error("Tool asset '" + where + "': \"" + key + "\" is not a point; the origin is used");
    return {};
}

void ReadEffect(const nlohmann::json& doc, ToolEffectInfo& effect, const std::string& where) {
    const auto found = doc.find("toolEffectInfo");
    if (found == doc.end()) return;
    if (!found->is_object()) {
        engine::Log::Error("Tool asset '" + where + "': \"toolEffectInfo\" is not a record; no effect");
        return;
    }
    const auto name = found->find("effect");
    // A missing or non-string name leaves the effect name as it was, without a log entry, and the
    // other fields are still read.
    if (name != found->end() && name->is_string()) effect.effect = name->get<std::string>();
    effect.offsetFromCharacterPivot = ReadVector3(*found, "offsetFromCharacterPivot", where);
    effect.timeDelay = ReadFloat(*found, "timeDelay", 0, where);
    effect.ttl = ReadFloat(*found, "ttl", 0, where);
}

}  // namespace

std::map<std::string, std::shared_ptr<Tool>, std::less<>>& ToolLibrary::Assets() {
    static std::map<std::string, std::shared_ptr<Tool>, std::less<>> assets;
    return assets;
}

std::set<std::string, std::less<>>& ToolLibrary::Unavailable() {
    static std::set<std::string, std::less<>> names;
    return names;
}

// Held as a local static, built on the first call: RegisterKind runs during static initialization
// of other sources, when a namespace-scope map here might not be constructed yet.
std::map<std::string, ToolLibrary::Factory, std::less<>>& ToolLibrary::Kinds() {
    static std::map<std::string, Factory, std::less<>> kinds;
    return kinds;
}

bool ToolLibrary::RegisterKind(const std::string& kind, Factory factory) {
    // A second registration under the same kind replaces the first.
    Kinds()[kind] = std::move(factory);
    return true;
}

bool ToolLibrary::HasKind(std::string_view kind) {
    return Kinds().count(kind) != 0;
}

std::shared_ptr<Tool> ToolLibrary::Find(std::string_view assetName) {
    if (assetName.empty()) return nullptr;
    if (const auto it = Assets().find(assetName); it != Assets().end()) return it->second;
    // A name that failed before returns at once, so its file isn't read and its error isn't logged
    // on every use.
    if (Unavailable().count(assetName)) return nullptr;
    const std::string name(assetName);
    std::shared_ptr<Tool> tool = Load(name);
    if (tool)
        Assets()[name] = tool;
    else
        Unavailable().insert(name);
    return tool;
}

// Stores nothing itself: caching is Find's part, and each direct call reads the file and runs the
// factory again.
std::shared_ptr<Tool> ToolLibrary::Load(const std::string& assetName) {
    const std::string path = kResourceFolder + assetName;
    const auto text = engine::Content::LoadText(path);
    if (!text) {
        engine::Log::Error("Tool asset '" + path + "' not found");
        return nullptr;
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // ends in the "type" error below.
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    const auto type = doc.is_object() ? doc.find("type") : doc.end();
    if (!doc.is_object() || type == doc.end() || !type->is_string()) {
        engine::Log::Error("Tool asset '" + path + "' is not a tool: it needs a \"type\"");
        return nullptr;
    }
    const auto kind = Kinds().find(type->get<std::string>());
    if (kind == Kinds().end()) {
        engine::Log::Error("Tool asset '" + path + "' is of the kind \"" + type->get<std::string>() +
                           "\", which the game does not have yet; items naming it have no tool");
        return nullptr;
    }
    std::shared_ptr<Tool> tool = kind->second();
    if (!tool) return nullptr;
    tool->useToolAnimationPause = ReadFloat(doc, "useToolAnimationPause", 0, path);
    tool->afterUseToolAnimationPause = ReadFloat(doc, "afterUseToolAnimationPause", 0, path);
    // Read as a float and cut toward zero, so 2.9 costs 2.
    tool->consumeAmountEnergyOnUseTool = static_cast<int32_t>(ReadFloat(doc, "consumeAmountEnergyOnUseTool", 0, path));
    tool->joystickDistanceModifierForSizeOne = ReadFloat(doc, "joystickDistanceModifierForSizeOne", 1, path);
    ReadEffect(doc, tool->toolEffectInfo, path);
    // The kind reads its own settings last, when the common fields are already set.
    tool->ReadSettings(doc, path);
    return tool;
}

void ToolLibrary::Register(const std::string& assetName, std::shared_ptr<Tool> tool) {
    // Removing the failure mark lets a name that failed become usable. A null tool drops the
    // asset, so the next Find reads the file again.
    Unavailable().erase(assetName);
    if (tool)
        Assets()[assetName] = std::move(tool);
    else
        Assets().erase(assetName);
}

void ToolLibrary::Clear() {
    // Kinds are kept: they register during static initialization, and without them no file could
    // be loaded again.
    Assets().clear();
    Unavailable().clear();
}

size_t ToolLibrary::size() {
    return Assets().size();
}

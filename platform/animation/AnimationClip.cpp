/*
 * Finds animation clips by path and keeps parsed JSON sheets in a cache for the whole process.
 * AnimationClips::Find splits the path and asks LoadSheet for the sheet, which parses only when
 * the content version and the text have both changed. Bad entries are logged and left out, so one
 * of them does not cost the rest of the sheet. Clips are shared and immutable, so a holder keeps
 * its clip alive after the sheet is parsed again.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

struct ClipSheet {
    uint64_t contentVersion = 0;
    std::shared_ptr<const std::string> text;
    std::vector<ClipRef> clips;
    bool readable = false;
};

std::unordered_map<std::string, ClipSheet>& SheetCache() {
    static std::unordered_map<std::string, ClipSheet> cache;
    return cache;
}

// A missing, non-numeric or non-finite value becomes 0, so callers need no checks of their own.
float FiniteNumber(const nlohmann::json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number()) return 0;
    const float value = it->get<float>();
    return std::isfinite(value) ? value : 0;
}

std::vector<AnimationEvent> ReadEvents(const nlohmann::json& entry, const std::string& where) {
    std::vector<AnimationEvent> events;
    const auto list = entry.find("events");
    if (list == entry.end()) return events;
    if (!list->is_array()) {
        Log::Error(where + ": \"events\" should be a list");
        return events;
    }
    for (const auto& e : *list) {
        if (!e.is_object() || !e.contains("function") || !e["function"].is_string()) {
            Log::Error(where + ": an event needs a \"function\"");
            continue;
        }
        AnimationEvent event;
        // Negative times are moved to the start: -0.5 becomes 0.
        event.time = std::max(0.0f, FiniteNumber(e, "time"));
        event.functionName = e["function"].get<std::string>();
        // Only JSON integers are taken. A value written as 2.0 is a floating-point number to the
        // parser and leaves intParameter at its default.
        if (const auto it = e.find("int"); it != e.end() && it->is_number_integer())
            event.intParameter = it->get<int>();
        event.floatParameter = FiniteNumber(e, "float");
        if (const auto it = e.find("string"); it != e.end() && it->is_string())
            event.stringParameter = it->get<std::string>();
        events.push_back(std::move(event));
    }
    // The stable sort keeps the sheet's order for equal times: events at 0.5, 0.2 and 0.5 come out
    // as 0.2, then the two at 0.5 as listed.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return events;
}

// Returns a pointer into the cache, or null for a missing or unreadable sheet. The map does not
// move its elements when it grows, so the pointer survives loading other sheets, but a later
// reload of this sheet replaces its contents.
const ClipSheet* LoadSheet(const std::string& sheetName) {
    ClipSheet& cached = SheetCache()[sheetName];
    const uint64_t version = Content::Version();
    if (cached.text && cached.contentVersion == version) return cached.readable ? &cached : nullptr;

    const std::shared_ptr<const std::string> text = Content::LoadSharedText("Animations/" + sheetName);
    if (!text) {
        Log::Error("Clip sheet '" + sheetName + "' not found");
        return nullptr;
    }
    // The version changed but the text did not, so the parsed clips are kept. Clip references
    // handed out earlier stay identical to those found from now on.
    if (cached.text && (cached.text == text || *cached.text == *text)) {
        cached.contentVersion = version;
        cached.text = text;
        return cached.readable ? &cached : nullptr;
    }

    // Stored as unreadable before parsing, so a malformed sheet is remembered too: further lookups
    // return null without parsing or logging it again until the content changes.
    cached = {version, text, {}, false};
    // With exceptions turned off, a syntax error gives a discarded value, which the next test
    // catches.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("clips") || !doc["clips"].is_array()) {
        Log::Error("Clip sheet '" + sheetName + "' should be a JSON object with a list \"clips\"");
        return nullptr;
    }
    for (const auto& entry : doc["clips"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            Log::Error("Clip sheet '" + sheetName + "': a clip entry needs a \"name\"");
            continue;
        }
        const std::string name = sheetName + "/" + entry["name"].get<std::string>();
        const bool duplicate = std::any_of(cached.clips.begin(), cached.clips.end(),
                                           [&name](const ClipRef& c) { return c->name() == name; });
        if (duplicate) {
            Log::Error("Clip sheet '" + sheetName + "': the clip '" + name + "' is named twice; the first one counts");
            continue;
        }
        const bool loop = entry.contains("loop") && entry["loop"].is_boolean() && entry["loop"].get<bool>();
        cached.clips.push_back(std::make_shared<const AnimationClip>(
            name, std::max(0.0f, FiniteNumber(entry, "length")), loop, ReadEvents(entry, "Clip '" + name + "'")));
    }
    cached.readable = true;
    return &cached;
}

}  // namespace

// The comparison also turns a NaN length into 0, because NaN > 0 is false.
AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<AnimationEvent> events)
    : name_(std::move(name)), length_(length > 0 ? length : 0), loop_(loop), events_(std::move(events)) {}

ClipRef AnimationClips::Find(const std::string& path) {
    if (path.empty()) return nullptr;
    // Splits at the last slash, so the sheet name may contain folders: "UI/Menu/Open" is the clip
    // "Open" in the sheet "UI/Menu". An empty path returns null silently, while "Open", "/Open"
    // and "UI/" are logged as malformed.
    const auto slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == path.size()) {
        Log::Error("Clip '" + path + "' should be named as \"Sheet/Clip\"");
        return nullptr;
    }
    const ClipSheet* sheet = LoadSheet(path.substr(0, slash));
    if (!sheet) return nullptr;
    for (const ClipRef& clip : sheet->clips)
        if (clip->name() == path) return clip;
    Log::Error("Clip '" + path.substr(slash + 1) + "' not found in sheet '" + path.substr(0, slash) + "'");
    return nullptr;
}

}  // namespace engine

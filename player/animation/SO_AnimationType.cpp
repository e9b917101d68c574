/*
 * Reads clip registrations from JSON resources and keeps them in a cache shared by all callers.
 * Load checks the cache against the content version, parses the text when needed and hands each
 * entry to Read, which yields a complete registration or null. Bad entries are dropped one by one,
 * so the rest of a list still loads.
 */
#include "player/animation/SO_AnimationType.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace {

using Registrations = std::vector<std::shared_ptr<const SO_AnimationType>>;

// The flag tells an entry just created by the lookup from one already loaded, whatever number the
// content version has.
struct CachedRegistrations {
    bool read = false;
    uint64_t contentVersion = 0;
    Registrations registrations;
};

// A missing key and a value that is not a string both give empty text, which no name parser
// accepts, so Read needs no separate check for them.
std::string Text(const nlohmann::json& entry, const char* key) {
    const auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::shared_ptr<const SO_AnimationType> Read(const nlohmann::json& entry, const std::string& where) {
    if (!entry.is_object()) {
        engine::Log::Error(where + ": a registration should be a JSON object");
        return nullptr;
    }
    const auto name = TryParseAnimationName(Text(entry, "animationName"));
    const auto part = TryParseCharacterPartAnimator(Text(entry, "characterPart"));
    const auto variant = TryParsePartVariantType(Text(entry, "partVariantType"));
    // All three names are needed, because together they form the key by which the clip is found.
    if (!name || !part || !variant) {
        engine::Log::Error(where +
                           ": a registration needs a known \"animationName\", \"characterPart\" and "
                           "\"partVariantType\": " +
                           entry.dump());
        return nullptr;
    }
    auto registration = std::make_shared<SO_AnimationType>();
    // The clip is resolved while loading, so a registration that gets out of here has one.
    registration->animationClip = engine::AnimationClips::Find(Text(entry, "animationClip"));
    if (!registration->animationClip) {
        engine::Log::Error(where + ": the registration " + SO_AnimationType::GetKey(*part, *variant, *name) +
                           " has no clip");
        return nullptr;
    }
    registration->animationName = *name;
    registration->characterPart = *part;
    registration->partVariantType = *variant;
    return registration;
}

}  // namespace

std::string SO_AnimationType::GetKey(CharacterPartAnimator part, PartVariantType variant, AnimationName name) {
    std::string key(ToString(part));
    key.append(ToString(variant)).append(ToString(name));
    return key;
}

std::vector<std::shared_ptr<const SO_AnimationType>> SO_AnimationType::Load(const std::string& name) {
    // Lives as long as the program and is keyed by resource name, so several components naming the
    // same resource share its registrations.
    static std::map<std::string, CachedRegistrations> cache;
    CachedRegistrations& cached = cache[name];
    const uint64_t version = engine::Content::Version();
    if (cached.read && cached.contentVersion == version) return cached.registrations;
    // Marked as read before loading, so a missing or broken resource is remembered as an empty
    // list: the error is logged once per content version and later calls return nothing without
    // reading again.
    cached = {true, version, {}};

    const std::string path = std::string(RESOURCE_FOLDER) + name;
    const auto text = engine::Content::LoadSharedText(path);
    if (!text) {
        engine::Log::Error("SO_AnimationType: no registrations \"" + name + "\" under " + RESOURCE_FOLDER);
        return {};
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next
    // check catches along with a bare number or string.
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded() || (!document.is_object() && !document.is_array())) {
        engine::Log::Error(path + ": registrations should be a JSON object or a list of them");
        return {};
    }
    if (document.is_object()) {
        if (auto registration = Read(document, path)) cached.registrations.push_back(std::move(registration));
    } else {
        // Keeps the order of the list, which decides the winner among duplicates in
        // AnimationOverrides.
        for (const auto& entry : document)
            if (auto registration = Read(entry, path)) cached.registrations.push_back(std::move(registration));
    }
    // The caller gets its own list of shared pointers, so registrations it holds outlive a later
    // reload of the cache.
    return cached.registrations;
}

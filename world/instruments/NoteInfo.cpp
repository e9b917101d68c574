/*
 * Turns a JSON resource into a read-only note, or logs the reason and returns null.
 */
#include "world/instruments/NoteInfo.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

bool NoteInfo::IsValidText(const std::string& text) {
    // The lambda takes unsigned char because std::isspace is undefined for negative values, which
    // bytes of a non-ASCII name can have in a plain char.
    return !text.empty() &&
           std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::shared_ptr<const NoteInfo> NoteInfo::Load(const std::string& resourcePath) {
    const auto text = engine::Content::LoadText(resourcePath);
    if (!text) {
        engine::Log::Error("Note '" + resourcePath + "' not found");
        return nullptr;
    }
    // With exceptions off, a parse error gives a discarded value that is not an object, so broken
    // JSON ends in the branch below.
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("text") || !doc["text"].is_string()) {
        engine::Log::Error("Note '" + resourcePath + "' is not a note: it needs a text");
        return nullptr;
    }
    auto note = std::make_shared<NoteInfo>();
    note->text = doc["text"].get<std::string>();
    if (!IsValidText(note->text)) {
        engine::Log::Error("Note '" + resourcePath + "' has the name '" + note->text +
                           "'; a note name must be non-empty and hold no blank");
        return nullptr;
    }
    // The sound is optional; a note without one is still valid.
    if (doc.contains("sound") && doc["sound"].is_string())
        note->sound = engine::AudioClips::Find(doc["sound"].get<std::string>());
    return note;
}

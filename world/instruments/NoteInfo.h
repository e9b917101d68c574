#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

// One note an instrument can sound, authored as a resource:
// {"text": the note's name, "sound": a clip name in Audio/Clips}.
class NoteInfo {
public:
    // Recorded lines join names with single blanks, so a name holds none.
    std::string text;
    engine::AudioClipRef sound;

    // Null, with a logged error, when the resource is missing, malformed, or names the note
    // with an empty text or one holding whitespace.
    static std::shared_ptr<const NoteInfo> Load(const std::string& resourcePath);
    static bool IsValidText(const std::string& text);
};

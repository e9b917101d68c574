#include "core/audio/SoundName.h"

#include <array>
#include <charconv>
#include <utility>

namespace {

constexpr std::pair<SoundName, std::string_view> kSounds[] = {
#define HOLLOWMERE_SOUND(name, value) {SoundName::name, #name},
#include "core/audio/SoundName.inc"
#undef HOLLOWMERE_SOUND
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string_view SoundNameToString(SoundName sound) {
    for (const auto& [value, name] : kSounds)
        if (value == sound) return name;
    return {};
}

bool IsSoundNameMember(SoundName sound) {
    return !SoundNameToString(sound).empty();
}

std::optional<SoundName> TryParseSoundName(std::string_view text) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
        const auto sound = static_cast<SoundName>(number);
        if (IsSoundNameMember(sound)) return sound;
        return std::nullopt;
    }
    for (const auto& [value, name] : kSounds)
        if (SameIgnoringCase(name, text)) return value;
    return std::nullopt;
}

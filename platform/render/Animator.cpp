#include "platform/render/Animator.h"

#include <cstdint>

#include "platform/engine/Content.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(Animator)

namespace {

template <class M, class V>
V Lookup(const M& map, int id, V fallback) {
    const auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetTrigger(int id) {
    triggers_[id] = true;
    if (history_.size() == kMaxHistory) history_.erase(history_.begin());
    history_.push_back(id);
}

void Animator::ResetTrigger(int id) {
    triggers_[id] = false;
}

bool Animator::IsTriggerSet(int id) const {
    return Lookup(triggers_, id, false);
}

bool Animator::GetBool(int id) const {
    return Lookup(bools_, id, false);
}

float Animator::GetFloat(int id) const {
    return Lookup(floats_, id, 0.0f);
}

int Animator::GetInteger(int id) const {
    return Lookup(ints_, id, 0);
}

}  // namespace engine
